#!/usr/bin/env bash
# The path table catches a broken name: in a copy of the scenes the frame station's "meter" is
# misspelt, which play passes over quietly (the station stalls); the table must fail on it and say
# where. Run by ctest: game_paths_test.sh TINKERLANE
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$root"/content/scenes/*.json "$copy"/
sed -i 's/^\( *\)"name": "meter",$/\1"name": "metre",/' "$copy/frame_station.json"  # the object, not its sprite
output=$("$root/tools/game_paths.sh" --binary "$1" --scenes "$copy" --only tyre1 --seeds 1)
code=$?
echo "$output"
[ $code -ne 0 ] || { echo "the path table passed a broken scene"; exit 1; }
grep -q "tyre1 .*FAILED (seed 1, exit 4): .*Scene_01.showMeter on 'Scene_01' ended: no object named 'meter'" <<< "$output" ||
  { echo "the failing line does not say what ended where"; exit 1; }
