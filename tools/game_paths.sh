#!/usr/bin/env bash
# The whole game, headless, on every path a player can take: each line of tools/game_paths.txt runs
# `tinkerlane --headless --autoplay --strict --loops 2` with its options for each seed, to the end
# of a second loop, and its trace must show the path was taken. A run that stops (a step ended, a
# method or asset missing, a bad scene index: --strict) or never finishes its loops fails the line.
# Then one run is recorded and replayed, and the two traces must be the same byte for byte.
#
#   tools/game_paths.sh [--binary build/debug/tinkerlane] [--scenes DIR] [--only NAME] [--seeds "1 2 3"]
set -uo pipefail
cd "$(dirname "$0")/.."

binary=build/debug/tinkerlane
scenes=()
only=""
seeds="1 2 3"
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary="$2"; shift 2 ;;
    --scenes) scenes=(--scenes "$2"); shift 2 ;;
    --only) only="$2"; shift 2 ;;
    --seeds) seeds="$2"; shift 2 ;;
    *) echo "game_paths: unknown option '$1'" >&2; exit 2 ;;
  esac
done

paths=$(grep -v '^#' tools/game_paths.txt)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
now() { date +%s.%N; }
# Sums of seconds, by awk: a minimal Debian has no bc.
add() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f\n", a + b }'; }
since() { add "$(now)" "-$1"; }
# tinkerlane takes "--flag value"; the table writes "--flag=value" to keep one word a column.
expand() { for word in "$@"; do echo "${word%%=*}"; [ "$word" != "${word#*=}" ] && echo "${word#*=}"; done; }

run() {  # name seed options... ; the trace in $work/name-seed.jsonl
  local name=$1 seed=$2; shift 2
  mapfile -t args < <(expand "$@")
  "$binary" --headless --autoplay --strict --loops 2 --seconds 3000 --seed "$seed" "${scenes[@]}" \
    "${args[@]}" --trace "$work/$name-$seed.jsonl" 2>"$work/$name-$seed.err"
}

failed=0
total_game=0
start_all=$(now)
printf '%-14s %-8s %12s %10s\n' path seeds "game time" "wall time"
while read -r name options pattern; do
  [ -z "$name" ] && continue
  [ -n "$only" ] && [ "$name" != "$only" ] && continue
  start=$(now)
  game=0
  verdict=ok
  for seed in $seeds; do
    run "$name" "$seed" $options
    code=$?
    trace="$work/$name-$seed.jsonl"
    if [ $code -ne 0 ]; then
      verdict="FAILED (seed $seed, exit $code): $(tail -n 1 "$work/$name-$seed.err")"
      break
    fi
    if ! grep -qF "$pattern" "$trace"; then
      verdict="FAILED (seed $seed): the trace never shows $pattern"
      break
    fi
    t=$(tail -n 1 "$trace" | sed -n 's/.*"t":\([0-9.]*\).*/\1/p')
    game=$(add "$game" "${t:-0}")
  done
  wall=$(since "$start")
  total_game=$(add "$total_game" "$game")
  printf '%-14s %-8s %10.1f s %8.1f s  %s\n' "$name" "$(echo $seeds | tr ' ' ,)" "$game" "$wall" "$verdict"
  [ "$verdict" = ok ] || failed=1
done <<< "$paths"

if [ -z "$only" ] && [ $failed -eq 0 ]; then
  first=$(echo $seeds | cut -d' ' -f1)
  "$binary" --headless --autoplay --strict --loops 2 --seconds 3000 --seed "$first" "${scenes[@]}" --ad-fill 0.5 --ad-threads \
    --trace "$work/recorded.jsonl" --record "$work/recording.json" 2>"$work/recorded.err" &&
    "$binary" --headless --strict "${scenes[@]}" --input "$work/recording.json" --trace "$work/replayed.jsonl" \
      2>"$work/replayed.err"
  if [ $? -eq 0 ] && cmp -s "$work/recorded.jsonl" "$work/replayed.jsonl"; then
    echo "replay of a recorded run (seed $first, ads at random from a worker thread): the same trace, $(wc -l < "$work/recorded.jsonl") events"
  else
    echo "replay of a recorded run (seed $first, ads at random from a worker thread): FAILED, the traces differ"
    failed=1
  fi
fi
printf 'game time covered %.1f s, wall time %.1f s\n' "$total_game" "$(since "$start_all")"
exit $failed
