#!/usr/bin/env bash
# One seed must play one game whatever built it: plays the whole game headless
# (`--headless --autoplay --strict --seed N --loops 1`) for seeds 1 to N with a reference runner
# and with each other runner, and fails unless every trace is the reference's byte for byte, with
# one line for each seed that differs or fails and a summary line at the end.
#
#   tools/same_traces.sh [--seeds 10] REFERENCE RUNNER...
#
# A runner is the command that starts the game, given as one word and split at its spaces, from
# the top of the source tree: build/release/tinkerlane, build/libcxx/tinkerlane,
# "node --no-experimental-fetch build/web/node/tinkerlane.js".
set -uo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: tools/same_traces.sh [--seeds N] REFERENCE RUNNER..." >&2
  exit 2
}

seeds=10
runners=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds)
      [ $# -ge 2 ] && [[ "$2" =~ ^[1-9][0-9]*$ ]] || { echo "same_traces: --seeds takes a whole number above 0" >&2; exit 2; }
      seeds="$2"; shift 2 ;;
    -*) echo "same_traces: unknown option '$1'" >&2; usage ;;
    *) runners+=("$1"); shift ;;
  esac
done
[ ${#runners[@]} -ge 2 ] || usage
reference="${runners[0]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {  # runner seed trace; the runner's stderr beside the trace
  local -a command
  read -r -a command <<< "$1"
  "${command[@]}" --headless --autoplay --strict --seed "$2" --loops 1 --trace "$3" >/dev/null 2>"$3.err"
}

# Where a trace's line stands: "frame F", or "the end" past its last line.
place() {
  local at
  at=$(sed -n "$2{s/.*\"frame\":\([0-9]*\).*/\1/p;q}" "$1")
  if [ -n "$at" ]; then echo "frame $at"; else echo "the end"; fi
}

# The first line at which two traces part; cmp says "line L" for a difference, and the line it
# reached for a trace that ends first.
first_difference() {
  local said
  said=$(LC_ALL=C cmp -- "$1" "$2" 2>&1)
  case "$said" in
    *"differ: "*) echo "${said##*line }" ;;
    *"after byte "*) echo $(( ${said##*line } + 1 )) ;;
    *) echo 1 ;;
  esac
}

compared=0
differing=0
for seed in $(seq 1 "$seeds"); do
  expected="$work/$seed-0.jsonl"
  play "$reference" "$seed" "$expected"
  code=$?
  if [ $code -ne 0 ]; then
    echo "seed $seed: $reference failed (exit $code): $(tail -n 1 "$expected.err")"
    differing=$((differing + ${#runners[@]} - 1))
    compared=$((compared + ${#runners[@]} - 1))
    continue
  fi
  for ((i = 1; i < ${#runners[@]}; i++)); do
    runner="${runners[$i]}"
    trace="$work/$seed-$i.jsonl"
    compared=$((compared + 1))
    play "$runner" "$seed" "$trace"
    code=$?
    if [ $code -ne 0 ]; then
      echo "seed $seed: $runner failed (exit $code): $(tail -n 1 "$trace.err")"
      differing=$((differing + 1))
    elif ! cmp -s "$expected" "$trace"; then
      line=$(first_difference "$expected" "$trace")
      echo "seed $seed: $runner differs from $reference first at line $line" \
        "($(place "$trace" "$line") here, $(place "$expected" "$line") in the reference)"
      differing=$((differing + 1))
    fi
  done
done

others=$(( ${#runners[@]} - 1 ))
if [ $differing -eq 0 ]; then
  echo "same traces: seeds 1 to $seeds, $others runner(s) against $reference: all $compared the same"
  exit 0
fi
echo "same traces: seeds 1 to $seeds, $others runner(s) against $reference: $differing of $compared differ or failed"
exit 1
