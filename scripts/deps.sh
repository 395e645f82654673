#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when they are missing.
# Safe to run again: it does nothing once everything is there.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang clang-format clang-tidy pkg-config python3
  qt6-base-dev libgl-dev libpng-dev
  libsdl2-mixer-dev
  libsqlite3-dev sqlite3
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  xvfb xauth xdotool x11-utils imagemagick
  strace dbus-daemon
)
# strace: the end-to-end run checks that nothing but the game is executed. dbus-daemon: a session
# bus for that run and for the desktop benchmark (dbus-run-session), as a player's desktop has
# one. Not dbus-x11: without a bus, its dbus-launch would be started by the bus library.
# python3: the build checks which layer includes which (scripts/check_layers.py).
# Only needed to regenerate the shipped sounds: tools/make_resources.sh installs them itself.

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
updated=""

# Installs those of the named packages that are not installed yet.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ -z "$updated" ]; then
    $SUDO apt-get update -qq >/dev/null
    updated=1
  fi
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

install_missing "${packages[@]}"
# The sanitizer and fuzzer runtime must be the one of the clang that is installed, whichever
# version that is: its major version names the package.
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-${clang_major}-dev"
