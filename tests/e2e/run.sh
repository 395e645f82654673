#!/usr/bin/env bash
# Plays the real game under Xvfb as a person would, with the mouse and the keyboard (xdotool):
#   sign in as a named player, solve the first word ("cats") in row 1, press "End Session", find
#   the stored 100 points, "Play Again", lose the second game to the countdown, "New Player",
#   then File > Quit by its access keys; a fresh start ends when it is sent SIGTERM; a start
#   without the picture files still plays, and File > Quit from the open game window ends cleanly;
#   a start without any Resources folder plays a game and stores its score; and the game, run
#   under strace with and without a session bus, executes no program but itself, and without a
#   display says so in one line.
# It checks the score database with sqlite3 and the screen by its pixels, and keeps screenshots of
# every step in BUILD_DIR/e2e-screenshots/. The game runs from a copy of its folder layout with a
# fresh score database, so the build's own db4.sqlite is never touched.
#
# Losing to the countdown: the countdown takes one guess every ten seconds, so waiting out the 99
# guesses would take over a quarter of an hour. The countdown starts afresh at every new word and
# stands still while a solved word is cleared away, so the test spends the guesses another way
# first: eight words each lose six rows and are solved in the seventh (7 guesses each, 56 in all),
# each within the first seconds of its countdown, and the fourteen presses of the hint button go
# in the pause after the first of them, when they reveal nothing (42). That leaves one guess: the
# next countdown expiry takes it, and the one after that ends the game.
#
# Usage: tests/e2e/run.sh BUILD_DIR
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
# What cannot be tested here passes as skipped on a developer's machine, but fails under CI=true.
skip() {
  [ "${CI:-}" = true ] && { echo "e2e: FAILED: $* (under CI=true nothing may be skipped)"; exit 1; }
  echo "e2e: skipped: $*"
  exit 0
}
build=$(cd "$root" && cd "${1:-build}" 2>/dev/null && pwd) || skip "no build folder ${1:-build}"
exe="$build/bin/verbalune"

log() { printf 'e2e: %s\n' "$*"; }

if [ ! -x "$exe" ]; then
  skip "$exe is missing (the game is not built)"
fi
for tool in Xvfb xdotool import sqlite3; do
  command -v "$tool" >/dev/null || { log "FAILED: $tool is missing (scripts/deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d /tmp/verbalune-e2e.XXXXXX)
shots="$build/e2e-screenshots"
rm -rf "$shots"
mkdir -p "$shots" "$work/bin"
xvfb_pid=""
game_pid=""

# Ends a process of ours: politely, then for sure.
end_process() {
  local pid=$1
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
cleanup() {
  [ -n "$game_pid" ] && end_process "$game_pid"
  [ -n "$xvfb_pid" ] && end_process "$xvfb_pid"
  rm -rf "$work"
  return 0
}
trap cleanup EXIT
trap 'exit 130' INT TERM   # so that the cleanup runs when the run is stopped

# The layout the game expects: bin/verbalune, bin/db4.sqlite, Resources/ beside bin/. The program
# is copied, not linked, because it finds its folder from its own file.
cp "$exe" "$work/bin/verbalune"
ln -s "$build/Resources" "$work/Resources"
# A fresh score database from the shipped schema.
make_db() {
  if [ -f "$root/resources/db4.sql" ]; then
    sqlite3 "$1" < "$root/resources/db4.sql"
  else
    sqlite3 "$1" "CREATE TABLE Scores (Idx INTEGER, Name TEXT, Score INTEGER, Date TEXT);"
  fi
}
db="$work/bin/db4.sqlite"
make_db "$db"

# A display of our own: Xvfb picks a free number and writes it to fd 3. It must not reset when its
# last client goes (a game that ends between two steps): a game starting during the reset would
# find no display.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { log "FAILED: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
log "display $DISPLAY"

# ---- helpers ---------------------------------------------------------------------------------

step=0
shoot() {
  step=$((step + 1))
  import -window root "$(printf '%s/%02d-%s.png' "$shots" "$step" "$1")"
}
fail() {
  log "FAILED: $*"
  shoot failure || true
  log "game output:"; cat "$work/game.log" || true
  exit 1
}
# "r g b" of a pixel of the screen.
pixel() {
  import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null | tail -n1 |
    sed -E 's/^[^(]*\(([0-9.]+),([0-9.]+),([0-9.]+).*/\1 \2 \3/' | awk '{printf "%d %d %d\n", $1, $2, $3}'
}
# Polls `cmd` every 0.1 s until it succeeds; fails after `seconds`.
wait_for() {
  local seconds=$1 what=$2; shift 2
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null && fail "the game ended while waiting for $what"
    [ $SECONDS -ge $end ] && fail "no $what within ${seconds}s"
    sleep 0.1
  done
}

title="Verbalune created by Marrowfen"
windows() { xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | sort || true; }
window=""
# One window of the game is on the screen and it is not `$1`.
one_new_window() {
  local list; list=$(windows)
  [ -n "$list" ] && [ "$(wc -l <<<"$list")" -eq 1 ] && [ "$list" != "$1" ]
}
# Waits for the next window and takes its content area's origin (below the menu bar).
next_window() {
  wait_for 20 "$2" one_new_window "$window"
  window=$(windows)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  cx=$X
  cy=$((Y + HEIGHT - 768))
  log "$2: window $window, content at $cx,$cy"
}
click() { xdotool mousemove --sync $((cx + $1)) $((cy + $2)) click 1; }
type_text() { xdotool type --delay 40 "$1"; }
color_at() { pixel $((cx + $1)) $((cy + $2)); }
is_white() {
  local r g b; read -r r g b < <(color_at "$1" "$2")
  [ "$r" -ge 240 ] && [ "$g" -ge 240 ] && [ "$b" -ge 240 ]
}
is_green() {
  local r g b; read -r r g b < <(color_at "$1" "$2")
  [ "$r" -le 60 ] && [ "$g" -ge 200 ] && [ "$b" -le 60 ]
}
# The window's own green (0, 100, 0): nothing drawn there.
is_background() {
  local r g b; read -r r g b < <(color_at "$1" "$2")
  [ "$r" -le 30 ] && [ "$g" -ge 80 ] && [ "$g" -le 120 ] && [ "$b" -le 30 ]
}

# Letter box n (1 to 28): a point inside its frame, clear of the letter.
box_x() { echo $((35 + 55 * (($1 - 1) % 4) + 6)); }
box_y() { echo $((270 + 55 * (($1 - 1) / 4) + 6)); }
box_white() { is_white "$(box_x "$1")" "$(box_y "$1")"; }
box_green() { is_green "$(box_x "$1")" "$(box_y "$1")"; }
box_hidden() { is_background "$(box_x "$1")" "$(box_y "$1")"; }
# Some of the window's yellow text inside the rectangle (the background has no red at all).
has_text() {
  local red
  red=$(import -window root -crop "$3x$4+$((cx + $1))+$((cy + $2))" +repage miff:- 2>/dev/null |
    convert miff:- -channel R -separate -format '%[fx:maxima]' info: 2>/dev/null)
  awk -v v="$red" 'BEGIN { exit !(v > 0.5) }'
}
row_green() { local row=$1 col; for col in 1 2 3 4; do box_green $((4 * (row - 1) + col)) || return 1; done; }
new_word_shown() { box_hidden 25 && box_white 1; }

# A row of the score board's list shows the selection's colour (Date column, past its text).
list_row_selected() { ! is_white 700 $((234 + 16 * $1)) && ! is_background 700 $((234 + 16 * $1)); }
scores() { sqlite3 -separator '|' "$db" "SELECT Name, Score FROM Scores ORDER BY Idx"; }
end_session=(382 697)
hint=(142 697)
play_again=(160 697)
new_player=(438 697)

# File > Quit by the access keys (a screenshot of the open menu when $1 names one); the game must
# end with status 0.
quit_by_file_menu() {
  local before status=0
  before=$(color_at 30 12)
  xdotool key alt+f
  menu_open() { [ "$(color_at 30 12)" != "$before" ]; }
  wait_for 3 "the File menu" menu_open
  [ -n "$1" ] && shoot "$1"
  xdotool key q
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit"
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game quit with status $status"
}

# The first words of the built-in list, by index.
words=(bear cats dogs mole colt dove crow calf wasp goat hawk wolf wild lion mule nest pony lamb seal tame bean bush corn crop herb lime mint oats okra palm pine plum pear peas rain rice ripe rose sage vine)

# ---- sign in -----------------------------------------------------------------------------------

"$work/bin/verbalune" >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 50); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid" || true
    game_pid=""
    if grep -qi "presenter is not built" "$work/game.log"; then
      skip "the game was built without the desktop presenter"
    fi
    fail "the game ended at start-up"
  fi
  [ -n "$(windows)" ] && break
  sleep 0.1
done
next_window "" "sign-in window"
shoot sign-in
player="E2E Tester"
click 147 222                   # the name field
type_text "$player"
xdotool key Return              # the default button, OK

# ---- game 1: "cats" in row 1, then End Session ----------------------------------------------------

next_window "$window" "game window"
wait_for 5 "row 1" box_white 1
shoot game-first-row
click "$(box_x 1)" "$(box_y 1)"
type_text "cats"
wait_for 3 "a green row 1" row_green 1
shoot solved-in-row-1
click "${end_session[@]}"       # in the pause after the solution, before the next word comes
next_window "$window" "score board"
shoot score-board-100
[ "$(scores)" = "$player|100" ] || fail "stored scores are '$(scores)', not '$player|100'"
wait_for 3 "the stored score selected on the board" list_row_selected 0
log "stored: $(scores)"

# ---- game 2: lost to the countdown --------------------------------------------------------------

click "${play_again[@]}"
next_window "$window" "second game window"
wait_for 5 "row 1 of the second game" box_white 1
click "$(box_x 1)" "$(box_y 1)"
previous=1                      # "cats": End Session came before the next word was chosen

for word in 1 2 3 4 5 6 7 8; do
  [ "$word" -gt 1 ] && wait_for 15 "word $word" new_word_shown
  started=$SECONDS
  # The next word is one or two entries on, by the clock's second at the choice: a probe row, which
  # is neither word, tells the two apart by the colour of one box.
  a=${words[previous + 1]}
  b=${words[previous + 2]}
  k=0
  while [ "${a:k:1}" = "${b:k:1}" ]; do k=$((k + 1)); done
  filler=""
  for f in z q x j k v w y f h b g p u; do
    case "$a$b" in *"$f"*) ;; *) filler=$f; break ;; esac
  done
  probe=""
  for i in 0 1 2 3; do [ "$i" -eq "$k" ] && probe+=${a:k:1} || probe+=$filler; done
  type_text "$probe"
  wait_for 3 "row 2 of word $word" box_white 5
  if box_green $((k + 1)); then current=$((previous + 1)); else current=$((previous + 2)); fi
  answer=${words[current]}
  log "word $word: '$answer' (probe '$probe')"
  # Rows 2 to 6 wrong, row 7 right.
  wrong=""
  for f in z q x j k v w y; do case "$answer" in *"$f"*) ;; *) wrong="$f$f$f$f"; break ;; esac; done
  type_text "$wrong$wrong$wrong$wrong$wrong$answer"
  wait_for 3 "word $word solved in row 7" row_green 7
  [ $((SECONDS - started)) -lt 9 ] || fail "word $word took longer than its countdown"
  if [ "$word" -eq 1 ]; then
    shoot solved-in-row-7
    # The pause: the solved row is full, so the presses only cost guesses.
    xdotool mousemove --sync $((cx + hint[0])) $((cy + hint[1])) click --repeat 14 --delay 80 1
    wait_for 3 "the hint button to hide itself" is_background "${hint[@]}"
  fi
  previous=$current
done

wait_for 15 "the ninth word" new_word_shown
revealed=$SECONDS
shoot one-guess-left
# The first expiry leaves no guess and play goes on; the second starts the game-over sequence,
# which hides the rows from the bottom up and then shows "Game Over".
wait_for 40 "the game-over sequence" box_hidden 1
lost_after=$((SECONDS - revealed))
log "game over ${lost_after}s after the last word came"
[ "$lost_after" -ge 19 ] || fail "the game ended before two countdowns had passed"
wait_for 3 "Game Over" has_text 265 375 513 60
shoot game-over
next_window "$window" "score board after the countdown"
shoot score-board-after-countdown
expected="$player|100
$player|40"
[ "$(scores)" = "$expected" ] || fail "stored scores are '$(scores)'"
wait_for 3 "the new score selected below the better one" list_row_selected 1
list_row_selected 0 && fail "the earlier score is selected too"
log "stored: $(scores | tr '\n' ';')"

# ---- New Player, then File > Quit -----------------------------------------------------------------

click "${new_player[@]}"
next_window "$window" "sign-in window again"
shoot sign-in-again
quit_by_file_menu "file-menu"

# The game of $game_pid ends on SIGTERM, within three seconds.
end_on_sigterm() {
  kill -TERM "$game_pid"
  for _ in $(seq 30); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$game_pid" 2>/dev/null && fail "$1 did not end on SIGTERM"
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}

# From a new start's sign-in window: signs in as $1, then solves "cats" in row 1 ($2 names the
# start in the messages).
sign_in_and_solve_cats() {
  window=""
  next_window "" "sign-in window $2"
  click 147 222
  type_text "$1"
  xdotool key Return
  next_window "$window" "game window $2"
  wait_for 5 "row 1 $2" box_white 1
  click "$(box_x 1)" "$(box_y 1)"
  type_text "cats"
  wait_for 3 "a green row 1 $2" row_green 1
}

# ---- the session ends the program ---------------------------------------------------------------

"$work/bin/verbalune" >"$work/game.log" 2>&1 &
game_pid=$!
window=""
next_window "" "sign-in window of a new start"
end_on_sigterm "the game"

# ---- no picture files: the canvases stay empty and the game still plays ---------------------------

rm "$work/Resources"
mkdir "$work/Resources"
cp "$build"/Resources/*.mp3 "$build"/Resources/*.wav "$work/Resources/"
"$work/bin/verbalune" >"$work/game.log" 2>&1 &
game_pid=$!
sign_in_and_solve_cats "No Files" "without pictures"
shoot no-pictures
quit_by_file_menu ""

# ---- no Resources folder at all: every sound plays as silence, the pictures stay empty ------------
# A copy of the program with a fresh score database and nothing beside bin/: the player signs in,
# solves "cats", ends the session and the score is stored. Standard error names each sound file
# that was asked for, once.
start_without_resources() {
  local bare="$work/bare" bare_db
  mkdir -p "$bare/bin"
  cp "$exe" "$bare/bin/verbalune"
  bare_db="$bare/bin/db4.sqlite"
  make_db "$bare_db"
  "$bare/bin/verbalune" >"$work/game.log" 2>&1 &
  game_pid=$!
  sign_in_and_solve_cats "No Resources" "without Resources"
  shoot no-resources
  click "${end_session[@]}"
  next_window "$window" "score board without Resources"
  shoot no-resources-score-board
  local stored
  stored=$(sqlite3 -separator '|' "$bare_db" "SELECT Name, Score FROM Scores ORDER BY Idx")
  [ "$stored" = "No Resources|100" ] || fail "without Resources the stored scores are '$stored'"
  local file count
  for file in Chimes.mp3 TypeNameOK.mp3 Click.mp3; do
    count=$(grep -c "^Sound \"$bare/Resources/$file\" cannot be loaded" "$work/game.log" || true)
    [ "$count" -eq 1 ] || fail "standard error names $file $count times, not once"
  done
  end_on_sigterm "the game without Resources"
  log "without Resources: stored $stored"
}
start_without_resources

# ---- start-up: nothing but the game is executed; without a display it says so -------------------
# The game starts under strace, which follows every process and thread that it makes, once with a
# session bus of its own, as a player's desktop has one, and once without: the only program that
# is executed is the game itself. (Without a bus, the bus library that Qt's accessibility uses
# tries to run its launcher, dbus-launch; where that is not installed, every try fails, and a
# failed try executes nothing.) Without a display the game says so in one line and ends with 1.
check_start_up() {
  command -v strace >/dev/null || fail "strace is missing (scripts/deps.sh installs it)"
  command -v dbus-daemon >/dev/null || fail "dbus-daemon is missing (scripts/deps.sh installs it)"
  local bus_pid="" address="" trace ran pid status out
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
  bus_pid=$!
  trap 'kill "$bus_pid" 2>/dev/null; cleanup' EXIT   # the bus goes too, whatever happens
  for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.05; done
  address=$(head -n1 "$work/bus")
  [ -n "$address" ] || fail "the session bus did not start"
  for bus in with without; do
    trace="$work/exec-$bus-bus.log"
    if [ "$bus" = with ]; then
      DBUS_SESSION_BUS_ADDRESS="$address" strace -f -qq -e trace=execve,execveat -o "$trace" \
        "$work/bin/verbalune" >"$work/game.log" 2>&1 &
    else
      env -u DBUS_SESSION_BUS_ADDRESS strace -f -qq -e trace=execve,execveat -o "$trace" \
        "$work/bin/verbalune" >"$work/game.log" 2>&1 &
    fi
    game_pid=$!   # strace, which ends with the game
    window=""
    next_window "" "sign-in window under strace, $bus a session bus"
    pid=$(awk 'NR == 1 { print $1 }' "$trace")
    kill -TERM "$pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    ran=$(grep -E '^[0-9]+ +execve(at)?\(.* = 0$' "$trace" || true)
    [ "$(wc -l <<<"$ran")" -eq 1 ] && grep -q "execve(\"$work/bin/verbalune\"" <<<"$ran" ||
      { cat "$trace"; fail "$bus a session bus, not only the game was executed: $ran"; }
    log "$bus a session bus: only the game was executed ($(grep -c ' = -1 ' "$trace" || true) failed tries)"
  done
  kill "$bus_pid" 2>/dev/null; wait "$bus_pid" 2>/dev/null || true
  trap cleanup EXIT

  for display in ":4093" ""; do
    status=0
    out=$(env DISPLAY="$display" "$work/bin/verbalune" 2>&1) || status=$?
    [ "$status" -eq 1 ] || fail "with DISPLAY='$display' the game ended with $status, not 1: $out"
    [ "$(wc -l <<<"$out")" -eq 1 ] && [[ "$out" == "verbalune: cannot open the display"* ]] ||
      fail "with DISPLAY='$display' the game said: $out"
    log "DISPLAY='$display': $out"
  done
}
check_start_up

log "passed; screenshots in $shots"
echo "1 passed, 0 failed"
