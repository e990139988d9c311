#!/usr/bin/env bash
# The trace comparison fails loudly, and says where: a runner that plays another game, one that
# stops early and one that fails each get their line for each seed and fail the run, while the
# same game twice passes. Run by ctest: same_traces_test.sh TINKERLANE
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

output=$("$root/tools/same_traces.sh" --seeds 2 "$game" "$game")
code=$?
echo "$output"
[ $code -eq 0 ] || fail "the same game twice did not pass"
grep -qx "same traces: seeds 1 to 2, 1 runner(s) against $game: all 2 the same" <<< "$output" || fail "no summary"

# Worked out here from traces of our own: the first line where each stands apart from the whole game.
for seed in 1 2; do
  "$game" --headless --autoplay --strict --seed $seed --loops 1 --trace "$work/whole-$seed.jsonl" &&
    "$game" --headless --autoplay --strict --seed $seed --loops 1 --ad-fill 0 --trace "$work/unfilled-$seed.jsonl" &&
    "$game" --headless --autoplay --strict --seed $seed --loops 1 --exit-on-scene 3 --trace "$work/early-$seed.jsonl" ||
    fail "a run of the game failed"
done
first_apart() {
  awk 'NR == FNR { line[NR] = $0; n = NR; next }
       !(FNR in line) || line[FNR] != $0 { print FNR; found = 1; exit }
       END { if (!found && FNR < n) print FNR + 1 }' "$1" "$2"
}

output=$("$root/tools/same_traces.sh" --seeds 2 "$game" "$game --ad-fill 0" "$game --exit-on-scene 3" "$game --scene 99")
code=$?
echo "$output"
[ $code -eq 1 ] || fail "differing traces passed (exit $code)"
for seed in 1 2; do
  unfilled=$(first_apart "$work/whole-$seed.jsonl" "$work/unfilled-$seed.jsonl")
  early=$(( $(wc -l < "$work/early-$seed.jsonl") + 1 ))
  grep -qF "seed $seed: $game --ad-fill 0 differs from $game first at line $unfilled (frame" <<< "$output" ||
    fail "seed $seed: no line for the other game at line $unfilled"
  grep -qF "seed $seed: $game --exit-on-scene 3 differs from $game first at line $early (the end here, frame" <<< "$output" ||
    fail "seed $seed: no line for the early end at line $early"
  grep -qF "seed $seed: $game --scene 99 failed (exit 2): tinkerlane: error: --scene:" <<< "$output" ||
    fail "seed $seed: no line for the failed run"
done
grep -qx "same traces: seeds 1 to 2, 3 runner(s) against $game: 6 of 6 differ or failed" <<< "$output" || fail "no summary"
