#!/usr/bin/env bash
# Regenerates every sound and picture in resources/ from scratch.
#
# The sounds are synthesised with sox (and the spoken prompt with espeak-ng), then encoded with
# lame; the pictures are drawn by tools/draw_resources.cpp, built here from tools/ on its own so
# the normal build never needs the drawing tool or the synthesis packages. Every step is
# deterministic (sox runs with its fixed random seed), so running it again with the same package
# versions reproduces the committed files byte for byte.
#
# Usage: tools/make_resources.sh [all|sounds|pictures]     (default: all)
#        BUILD_TOOLS=/tmp/bt tools/make_resources.sh      (build tree of the drawing tool;
#                                                         default: build-tools/ at the top)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
out="$root/resources"
build_tools="${BUILD_TOOLS:-$root/build-tools}"
what="${1:-all}"
case "$what" in
    all | sounds | pictures) ;;
    *)
        echo "usage: $0 [all|sounds|pictures]" >&2
        exit 2
        ;;
esac

# --- what regenerating needs ------------------------------------------------------------------
packages=(sox lame espeak-ng cmake ninja-build g++ qt6-base-dev libgl-dev fonts-liberation)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq >/dev/null
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# --- sound helpers ------------------------------------------------------------------------------
# -R seeds sox's noise and dither generators with a fixed number, so every run is the same.
sox() { command sox -R "$@"; }
RATE=44100
# Intermediate files are 32-bit float so that mixing never clips before the final normalisation.
FMT=(-r "$RATE" -c 1 -e floating-point -b 32)

# calc EXPR: floating-point arithmetic without depending on bc.
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# note OUT WAVE FREQ START LEN TAU GAIN [EXTRA EFFECTS...]
# One partial: a 4 ms attack and an exponential decay of 100 dB over TAU seconds (sox's "l" fade
# is exactly exponential). A partial that would still sound after LEN seconds is cut there with a
# short release so it never ends in a step. Then it is scaled by GAIN and delayed by START.
note() {
    local o=$1 wave=$2 f=$3 start=$4 len=$5 tau=$6 gain=$7
    shift 7
    local cut=()
    if [ "$(calc "($tau > $len) ? 1 : 0")" = 1.000000 ]; then
        cut=(trim 0 "$len" fade h 0 "$len" 0.03)
    fi
    sox -n "${FMT[@]}" "$o" synth "$tau" "$wave" "$f" \
        fade h 0.004 fade l 0 "$tau" "$tau" "${cut[@]}" "$@" vol "$gain" pad "$start@0"
}

# room IN OUT LEN RELEASE "REVERB ARGS": adds a little room, cuts to LEN seconds with a smooth
# RELEASE and normalises to -1 dB. Two passes, since sox misjudges lengths after a reverb.
room() {
    local in=$1 o=$2 len=$3 release=$4
    # shellcheck disable=SC2086 # the reverb arguments are meant to split
    sox "$in" "$work/room.wav" pad 0 0.5 gain -6 reverb $5
    sox "$work/room.wav" "$o" trim 0 "$len" fade h 0 "$len" "$release" norm -1
}

# mix OUT IN... : sums the inputs, each scaled by 1/N so the sum cannot clip (sox clips at full
# scale even in float files); every sound is normalised at its end anyway.
mix() {
    local o=$1
    shift
    sox -m "$@" "$o"
}

# bell OUT FREQ START LEN GAIN: a struck metal bar, its upper partials dying faster.
bell() {
    local o=$1 f=$2 start=$3 len=$4 gain=$5
    note "$work/b1.wav" sine "$f" "$start" "$len" 3.0 1.0
    note "$work/b2.wav" sine "$(calc "$f*2.0")" "$start" "$len" 1.6 0.22
    note "$work/b3.wav" sine "$(calc "$f*2.76")" "$start" "$len" 0.9 0.30
    note "$work/b4.wav" sine "$(calc "$f*5.40")" "$start" "$len" 0.45 0.12
    mix "$work/bell.wav" "$work/b1.wav" "$work/b2.wav" "$work/b3.wav" "$work/b4.wav"
    sox "$work/bell.wav" "$o" vol "$gain"
}

# brass OUT FREQ START LEN GAIN RELEASE: a soft brass voice: a low-passed sawtooth over a sine,
# with a slower attack, a gentle decay and a RELEASE-second fade at its end.
brass() {
    local o=$1 f=$2 start=$3 len=$4 gain=$5 release=$6
    sox -n "${FMT[@]}" "$work/s1.wav" synth "$len" sawtooth "$f" lowpass -2 1800 lowpass 3500 \
        fade h 0.025 fade l 0 8 8 trim 0 "$len" fade q 0 "$len" "$release" vol 0.6
    sox -n "${FMT[@]}" "$work/s2.wav" synth "$len" sine "$f" \
        fade h 0.015 fade l 0 6 6 trim 0 "$len" fade q 0 "$len" "$release" vol 0.5
    mix "$work/brass.wav" "$work/s1.wav" "$work/s2.wav"
    sox "$work/brass.wav" "$o" vol "$gain" pad "$start@0"
}

# mp3 IN OUT RATE KBPS: dithers down to 16-bit mono at RATE and encodes at a constant bit rate.
mp3() {
    local in=$1 o=$2 rate=$3 kbps=$4
    sox "$in" -r "$rate" -b 16 -e signed-integer "$work/enc.wav" dither -s
    lame --quiet --noreplaygain -m m -q 2 --cbr -b "$kbps" "$work/enc.wav" "$o"
}

make_sounds() {
    # --- Click: a short soft wooden tick --------------------------------------------------------
    note "$work/c1.wav" sine 1250 0 0.030 0.09 1.0
    note "$work/c2.wav" sine 2900 0 0.030 0.04 0.35
    sox -n "${FMT[@]}" "$work/c3.wav" synth 0.030 pinknoise highpass 1200 lowpass 6000 \
        fade h 0.001 fade l 0 0.05 0.05 trim 0 0.030 fade h 0 0.030 0.006 vol 0.5
    mix "$work/click.wav" "$work/c1.wav" "$work/c2.wav" "$work/c3.wav"
    sox "$work/click.wav" "$work/click_n.wav" fade h 0.001 0.030 0.008 norm -6
    mp3 "$work/click_n.wav" "$out/Click.mp3" 44100 64

    # --- Chimes: a two-note bell chime, high then low -------------------------------------------
    bell "$work/ch1.wav" 1318.51 0 1.05 1.0
    bell "$work/ch2.wav" 1046.50 0.20 0.85 1.0
    mix "$work/chimes.wav" "$work/ch1.wav" "$work/ch2.wav"
    room "$work/chimes.wav" "$work/chimes_r.wav" 1.05 0.25 "25 50 60 100 10"
    mp3 "$work/chimes_r.wav" "$out/Chimes.mp3" 44100 80

    # --- Tada: a short pick-up chord and a bright held chord with a sparkle on top --------------
    parts=()
    i=0
    for f in 392.00 493.88 587.33; do # G4 B4 D5, the pick-up
        brass "$work/t$i.wav" "$f" 0 0.16 0.8 0.05
        parts+=("$work/t$i.wav")
        i=$((i + 1))
    done
    for f in 523.25 659.26 783.99 1046.50; do # C5 E5 G5 C6, the answer
        brass "$work/t$i.wav" "$f" 0.19 1.31 1.0 0.3
        parts+=("$work/t$i.wav")
        i=$((i + 1))
    done
    bell "$work/tb.wav" 2093.00 0.19 1.31 0.35 # C7 sparkle
    parts+=("$work/tb.wav")
    mix "$work/tada.wav" "${parts[@]}"
    room "$work/tada.wav" "$work/tada_r.wav" 1.5 0.3 "20 50 70 100 8"
    mp3 "$work/tada_r.wav" "$out/Tada.mp3" 44100 80

    # --- LevelTwo: a rising arpeggio that rings out on its top note -----------------------------
    parts=()
    i=0
    start=0
    for f in 523.25 659.26 783.99 1046.50 1318.51; do # C5 E5 G5 C6 E6
        len=$(calc "1.2 - $start")
        note "$work/l$i.wav" triangle "$f" "$start" "$len" 1.6 0.55
        note "$work/m$i.wav" sine "$(calc "$f*2")" "$start" "$len" 0.8 0.25
        parts+=("$work/l$i.wav" "$work/m$i.wav")
        i=$((i + 1))
        start=$(calc "$start + 0.085")
    done
    bell "$work/lb.wav" 2093.00 0.34 0.86 0.45 # C7 on the last step
    parts+=("$work/lb.wav")
    mix "$work/level.wav" "${parts[@]}"
    room "$work/level.wav" "$work/level_r.wav" 1.2 0.25 "20 50 60 100 8"
    mp3 "$work/level_r.wav" "$out/LevelTwo.mp3" 44100 80

    # --- NoSound: a low, soft, slightly beating buzz (kept as WAV) ------------------------------
    sox -n "${FMT[@]}" "$work/n1.wav" synth 0.3 sawtooth 110 lowpass -2 500 lowpass 900
    sox -n "${FMT[@]}" "$work/n2.wav" synth 0.3 sawtooth 116.5 lowpass -2 500 lowpass 900
    mix "$work/nosound.wav" "$work/n1.wav" "$work/n2.wav"
    sox "$work/nosound.wav" -r 22050 -b 16 -e signed-integer "$out/NoSound.wav" \
        fade h 0.02 0.3 0.09 norm -8 dither -s

    # --- TypeNameOK: the spoken prompt ----------------------------------------------------------
    espeak-ng -v en-us+f3 -s 150 -p 55 -a 120 -w "$work/voice.wav" \
        "Hi there! Please type your name, then press OK."
    # Trim espeak's leading silence, take out rumble and hiss, even the level out, and leave a short
    # quiet lead-in and tail so the prompt starts and stops cleanly.
    sox "$work/voice.wav" -e floating-point -b 32 "$work/voice_t.wav" \
        silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
    sox "$work/voice_t.wav" "$work/voice_f.wav" \
        highpass 90 lowpass 7500 gain -6 compand 0.01,0.25 6:-60,-60,-30,-14,0,-4 -3 \
        fade h 0.01 0 0.05 pad 0.05 0.15 norm -1
    mp3 "$work/voice_f.wav" "$out/TypeNameOK.mp3" 22050 48
}

# --- pictures -----------------------------------------------------------------------------------
make_pictures() {
    cmake -S "$here" -B "$build_tools" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build_tools" --target draw_resources -j8 >/dev/null
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" "$build_tools/draw_resources" "$out"
}

[ "$what" = pictures ] || make_sounds
[ "$what" = sounds ] || make_pictures

echo "Resources written to $out:"
ls -l "$out"
