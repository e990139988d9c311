#!/usr/bin/env bash
# Generates every sound clip of the game from sox and espeak-ng into content/sounds/
# (or the folder given as $1): 22050 Hz, mono, 16-bit WAV. Running it twice gives the same bytes:
# sox runs with -R (fixed noise seed) and -D (no dither).
# Needs the Debian packages sox and espeak-ng.
set -euo pipefail

out="${1:-$(cd "$(dirname "$0")/.." && pwd)/content/sounds}"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

RATE=22050
FORMAT=(-r "$RATE" -c 1 -b 16 -e signed-integer)

sx() { sox -R -D -V1 "$@"; }
# gen FILE EFFECT...: synthesises FILE from nothing.
gen() { local file=$1; shift; sx -r "$RATE" -c 1 -n "${FORMAT[@]}" "$file" "$@"; }
# gen2x FILE EFFECT...: the same, but synthesised at twice the rate (sox's pluck needs 44.1 kHz).
gen2x() { local file=$1; shift; sx -r $((2 * RATE)) -c 1 -n "${FORMAT[@]}" "$file" "$@"; }
# mix OUT IN VOLUME [IN VOLUME]...: sums the inputs, each scaled; shorter ones are padded with silence.
mix() {
  local dest=$1; shift
  local args=()
  while [ $# -gt 0 ]; do args+=(-v "$2" "$1"); shift 2; done
  sx -m "${args[@]}" "${FORMAT[@]}" "$dest"
}
# hz MIDI: frequency of a MIDI note number, equal temperament.
hz() { awk -v n="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ ((n - 69) / 12) }'; }
# speak OUT PITCH TEXT: a cheerful voice.
speak() {
  espeak-ng -v en-us+f4 -p "$2" -s 150 -a 160 -w "$tmp/voice.wav" "$3"
  sx "$tmp/voice.wav" "${FORMAT[@]}" "$1"
}
# seamless TAKE SECONDS OUT: a loop of SECONDS from TAKE (at least SECONDS + 0.3 s long), made by
# crossfading the take's tail into its head, so the last sample runs on into the first.
seamless() {
  local x=0.3
  sx "$1" "$tmp/head.wav" trim 0 "$2" fade q "$x"
  sx "$1" "$tmp/tail.wav" trim "$2" "$x" fade q 0 "$x" "$x"
  mix "$3" "$tmp/head.wav" 1 "$tmp/tail.wav" 1
}
# finish IN NAME PEAK_DB: normalises IN to its peak level and writes NAME.wav.
finish() { sx "$1" "${FORMAT[@]}" "$out/$2.wav" gain -n "$3"; }

# pick: a short rising pop.
gen "$tmp/pop.wav" synth 0.09 sine 420-1500 fade q 0.002 0.09 0.07
gen "$tmp/click.wav" synth 0.012 pinknoise highpass 2000 fade q 0.001 0.012 0.01
mix "$tmp/pick.wav" "$tmp/pop.wav" 1 "$tmp/click.wav" 0.4
finish "$tmp/pick.wav" pick -3

# drop: a soft thud.
gen "$tmp/body.wav" synth 0.32 sine 150-45 fade q 0.004 0.32 0.28
gen "$tmp/dull.wav" synth 0.12 brownnoise lowpass 400 fade q 0.002 0.12 0.11
mix "$tmp/drop.wav" "$tmp/body.wav" 1 "$tmp/dull.wav" 0.5
finish "$tmp/drop.wav" drop -3

# chime START_MIDI OUT: four quick rising bell notes of a major chord.
chime() {
  local parts=() i=0 n
  for n in 0 4 7 12; do
    gen "$tmp/bell$i.wav" synth 0.6 sine "$(hz $(($1 + n)))" synth 0.6 sine mix "$(hz $(($1 + n + 12)))" \
      fade q 0.003 0.6 0.55 pad "$(awk -v i=$i 'BEGIN { print i * 0.08 }')"
    parts+=("$tmp/bell$i.wav" 0.3)
    i=$((i + 1))
  done
  mix "$2" "${parts[@]}"
}

# great: a cheer, "Great!" over a rising chime.
speak "$tmp/great_voice.wav" 85 "Great!"
chime 84 "$tmp/great_chime.wav"
mix "$tmp/great.wav" "$tmp/great_voice.wav" 1 "$tmp/great_chime.wav" 0.6
finish "$tmp/great.wav" great -1

# titleSound: a bright jingle, four quick notes up to a ringing chord.
parts=()
i=0
for n in 67 72 76 79; do
  gen2x "$tmp/jingle$i.wav" synth 0.3 pluck "$(hz $n)" fade q 0.002 0.3 0.2 \
    pad "$(awk -v i=$i 'BEGIN { print i * 0.11 }')"
  parts+=("$tmp/jingle$i.wav" 0.5)
  i=$((i + 1))
done
for n in 72 76 79 84; do
  gen2x "$tmp/chord$n.wav" synth 1.1 pluck "$(hz $n)" fade q 0.002 1.1 0.8 pad 0.44
  parts+=("$tmp/chord$n.wav" 0.35)
done
mix "$tmp/title.wav" "${parts[@]}"
finish "$tmp/title.wav" titleSound -2

# car_skid: a squealing tyre with a rough, chattering edge.
gen "$tmp/squeal.wav" synth 1.0 sine 1750-1450 synth 1.0 sine mix 3500-2900 tremolo 27 60
gen "$tmp/scrub.wav" synth 1.0 pinknoise bandpass 3000 1500 tremolo 19 50
mix "$tmp/skid.wav" "$tmp/squeal.wav" 0.6 "$tmp/scrub.wav" 0.5
sx "$tmp/skid.wav" "$tmp/skid_shaped.wav" fade q 0.03 1.0 0.45
finish "$tmp/skid_shaped.wav" car_skid -3

# manArrival: five cartoon tiptoe steps, bip-bop.
steps=()
for i in 0 1 2 3 4; do
  if [ $((i % 2)) -eq 0 ]; then sweep=950-520; else sweep=780-430; fi
  gen "$tmp/tip$i.wav" synth 0.07 triangle "$sweep" fade q 0.002 0.07 0.06 pad 0 0.09
  gen "$tmp/heel$i.wav" synth 0.06 sine 170-90 fade q 0.002 0.06 0.05
  mix "$tmp/step$i.wav" "$tmp/tip$i.wav" 0.8 "$tmp/heel$i.wav" 0.6
  steps+=("$tmp/step$i.wav")
done
sx "${steps[@]}" "$tmp/walk.wav"
finish "$tmp/walk.wav" manArrival -3

# metalSound: a metal clang, inharmonic partials that die away at different speeds.
parts=()
for partial in 440:1.4 1062:1.1 1697:0.8 2413:0.6 3150:0.45; do
  f=${partial%%:*}
  len=${partial##*:}
  gen "$tmp/partial$f.wav" synth "$len" sine "$f" fade l 0.001 "$len" "$len"
  parts+=("$tmp/partial$f.wav" 0.3)
done
gen "$tmp/strike.wav" synth 0.03 pinknoise highpass 1500 fade q 0.001 0.03 0.03
parts+=("$tmp/strike.wav" 0.5)
mix "$tmp/clang.wav" "${parts[@]}"
sx "$tmp/clang.wav" "$tmp/clang_room.wav" reverb 30 50 40
finish "$tmp/clang_room.wav" metalSound -2

# slidingMetal: metal scraping along metal.
gen "$tmp/grind.wav" synth 1.6 pinknoise bandpass 2400 900 tremolo 11 40
gen "$tmp/whine.wav" synth 1.6 sine 1900-1500 synth 1.6 sine mix 2850-2250 tremolo 7 70
mix "$tmp/scrape.wav" "$tmp/grind.wav" 0.7 "$tmp/whine.wav" 0.15
sx "$tmp/scrape.wav" "$tmp/scrape_shaped.wav" fade q 0.15 1.6 0.5
finish "$tmp/scrape_shaped.wav" slidingMetal -4

# The loops below are 2 s long. Their tones and tremolos have whole numbers of cycles in 2 s, and
# their noise is made seamless by crossfading, so each clip can repeat without a click.

# machineSound: a steady machine hum with a slow chug.
gen "$tmp/rumble_take.wav" synth 2.6 brownnoise lowpass 500 trim 0.3
seamless "$tmp/rumble_take.wav" 2 "$tmp/rumble.wav"
# A buzz with enough overtones to be heard on small speakers, and a faint whir above it.
gen "$tmp/hum.wav" synth 2.6 sawtooth 90 synth 2.6 sine mix 60 lowpass 900 trim 0.3 2
gen "$tmp/whir.wav" synth 2 sine 660 synth 2 sine mix 990
mix "$tmp/machine.wav" "$tmp/hum.wav" 0.5 "$tmp/rumble.wav" 0.5 "$tmp/whir.wav" 0.06
sx "$tmp/machine.wav" "$tmp/machine_chug.wav" tremolo 4 35
finish "$tmp/machine_chug.wav" machineSound -4

# weldingSound: the crackle and buzz of an arc weld.
# Hiss whose loudness follows a fast-wandering noise; the expander then silences the quiet moments,
# leaving irregular crackles.
gen "$tmp/crackle_take.wav" synth 2.6 brownnoise highpass 25 lowpass 120 gain -n -1 \
  synth 2.6 pinknoise amod highpass 1500 gain -n -1 \
  compand 0.001,0.01 -80,-80,-24,-64,-12,-10,0,-2 trim 0.3
seamless "$tmp/crackle_take.wav" 2 "$tmp/crackle.wav"
gen "$tmp/arc.wav" synth 2 sawtooth 100 lowpass 1500 trim 0 2
mix "$tmp/weld.wav" "$tmp/crackle.wav" 1 "$tmp/arc.wav" 0.12
finish "$tmp/weld.wav" weldingSound -4

# paintSound: the hiss of a spray gun.
gen "$tmp/hiss_take.wav" synth 2.6 pinknoise highpass 2500 lowpass 9000 trim 0.3
seamless "$tmp/hiss_take.wav" 2 "$tmp/hiss.wav"
sx "$tmp/hiss.wav" "$tmp/hiss_flutter.wav" tremolo 6 12
finish "$tmp/hiss_flutter.wav" paintSound -6

# safeJourney: the farewell.
speak "$tmp/journey.wav" 70 "Have a safe journey!"
finish "$tmp/journey.wav" safeJourney -1

# Answers to a press that has nothing else to do: short and soft, well under the game's own sounds.
# boop: a soft blip, for a button or a part that is not ready yet.
gen "$tmp/boop.wav" synth 0.13 sine 560-380 fade q 0.004 0.13 0.1
finish "$tmp/boop.wav" boop -12
# honk: a toy car's two quick honks.
gen "$tmp/honk1.wav" synth 0.11 square 392 synth 0.11 square mix 494 lowpass 1400 fade q 0.006 0.11 0.04 pad 0 0.05
gen "$tmp/honk2.wav" synth 0.15 square 392 synth 0.15 square mix 494 lowpass 1400 fade q 0.006 0.15 0.08
sx "$tmp/honk1.wav" "$tmp/honk2.wav" "$tmp/honk.wav"
finish "$tmp/honk.wav" honk -10
# hello: the driver saying "Hi!".
speak "$tmp/hello_voice.wav" 75 "Hi!"
sx "$tmp/hello_voice.wav" "$tmp/hello.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
finish "$tmp/hello.wav" hello -9
# boing: a springy rising wobble, for a machine or a prop.
gen "$tmp/boing.wav" synth 0.35 sine 190-460 tremolo 16 45 fade q 0.005 0.35 0.28
finish "$tmp/boing.wav" boing -12

# music: a cheerful loop in C major, 8 bars at 140 beats a minute (13.71 s), melody over an
# oom-pah bass. Every note has a whole number of samples, and the light reverb is taken from the
# second of two passes, so the end runs on into the start.
EIGHTH=4725 # samples of an eighth note at 140 bpm
# Melody, one note per item as MIDI:eighths (0 is a rest).
melody=(
  76:2 79:2 79:1 81:1 79:2   77:2 81:2 81:1 79:1 77:2
  74:2 79:2 83:1 81:1 79:2   76:2 72:2 76:1 79:1 84:2
  84:2 83:1 81:1 76:2 81:2   81:2 79:1 77:1 72:2 77:2
  79:1 81:1 83:1 79:1 86:2 83:2   84:2 79:2 76:2 72:2
)
# Chords per bar as root MIDI of the bass and the three chord notes.
chords=(
  "48 64 67 72" "53 65 69 72" "55 62 67 71" "48 64 67 72"
  "57 64 69 72" "53 65 69 72" "55 62 67 71" "48 64 67 72"
)
# note OUT KIND MIDI EIGHTHS VOLUME: one note of exactly EIGHTHS eighths, silent at its end.
note() {
  if [ "$3" -eq 0 ]; then
    gen "$1" trim 0 "$(($4 * EIGHTH))s"
  else
    local samples=$(($4 * EIGHTH * 2))
    gen2x "$1" synth "${samples}s" "$2" "$(hz "$3")" fade q 0.004 "${samples}s" "$(($4 * 4000))s" vol "$5"
  fi
}
mel=()
i=0
for item in "${melody[@]}"; do
  note "$tmp/mel$i.wav" triangle "${item%%:*}" "${item##*:}" 0.5
  mel+=("$tmp/mel$i.wav")
  i=$((i + 1))
done
sx "${mel[@]}" "$tmp/melody.wav"
acc=()
i=0
for chord in "${chords[@]}"; do
  read -r root a b c <<<"$chord"
  # Beat by beat: bass root, chord, bass fifth, chord; each beat two eighths.
  note "$tmp/acc${i}_1.wav" pluck "$root" 2 0.9
  for n in "$a" "$b" "$c"; do note "$tmp/ch${i}_$n.wav" pluck "$n" 2 0.3; done
  mix "$tmp/acc${i}_2.wav" "$tmp/ch${i}_$a.wav" 1 "$tmp/ch${i}_$b.wav" 1 "$tmp/ch${i}_$c.wav" 1
  note "$tmp/acc${i}_3.wav" pluck $((root + 7)) 2 0.9
  acc+=("$tmp/acc${i}_1.wav" "$tmp/acc${i}_2.wav" "$tmp/acc${i}_3.wav" "$tmp/acc${i}_2.wav")
  i=$((i + 1))
done
sx "${acc[@]}" "$tmp/accompaniment.wav"
hat=()
for i in $(seq 1 64); do
  if [ $((i % 2)) -eq 0 ]; then
    gen "$tmp/hat$i.wav" synth "${EIGHTH}s" pinknoise highpass 6000 fade q 0.001 "${EIGHTH}s" 1200s vol 0.25
  else
    gen "$tmp/hat$i.wav" trim 0 "${EIGHTH}s"
  fi
  hat+=("$tmp/hat$i.wav")
done
sx "${hat[@]}" "$tmp/hats.wav"
mix "$tmp/band.wav" "$tmp/melody.wav" 1 "$tmp/accompaniment.wav" 1 "$tmp/hats.wav" 1
loop_samples=$((64 * EIGHTH))
sx "$tmp/band.wav" "$tmp/band.wav" "$tmp/twice.wav"
sx "$tmp/twice.wav" "$tmp/twice_room.wav" reverb 25 50 50 trim "${loop_samples}s" "${loop_samples}s"
finish "$tmp/twice_room.wav" music -6
