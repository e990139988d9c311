#!/usr/bin/env bash
# The fuzz, monkey and soak harnesses, short (CI: about a minute each) or long (before a release):
#   tools/run-harnesses.sh [short|long]
# The monkeys (headless, and in a window under Xvfb) run in the address+undefined sanitizer build
# and the soak in the debug build, which tools/run-tests.sh makes; the fuzzers are built here with
# the fuzz preset (clang). JOBS bounds the compilers of a build (default: every core). A fault
# ends the run with a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-short}"
jobs="${JOBS:-$(nproc)}"
case "$mode" in
  short)
    scene_fuzz=(-max_total_time=30)
    input_fuzz=(-max_total_time=30)
    monkey=(--events 60000)
    window_monkey=(--events 600 --events-per-round 150)
    soak=(--playthroughs 80 --warm-up 5 --max-growth-mb 8) ;;
  long)
    scene_fuzz=(-jobs=2 -workers=2 -runs=5000000)
    input_fuzz=(-max_total_time=3600)
    monkey=(--events 1000000)
    window_monkey=(--events 1000000 --events-per-round 2000)
    soak=(--playthroughs 1000 --warm-up 20 --max-growth-mb 8) ;;
  *) echo "usage: tools/run-harnesses.sh [short|long]" >&2; exit 2 ;;
esac

for preset in debug asan; do
  [ -d "build/$preset" ] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" --target monkey soak
done
cmake --build --preset asan -j "$jobs" --target window_monkey
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"

# Both fuzzers at once, each from the game's own files and every kept regression; a crash is
# saved in build/fuzz/crashes/ (keep it in fuzz/regressions/ with a row in fuzz/regressions_test.cpp).
fuzz() {
  local target="$1" kept="$2" seeds="$3"; shift 3
  rm -rf "build/fuzz/crashes/$target"
  mkdir -p "build/fuzz/corpus/$target" "build/fuzz/crashes/$target"
  cp $seeds "build/fuzz/corpus/$target/"
  echo "== fuzz $target $*"
  (cd build/fuzz && "fuzz/${target}_fuzzer" -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="crashes/$target/" \
     "$@" "corpus/$target" "../../fuzz/regressions/$kept" >"$target.log" 2>&1)
  tail -n 12 "build/fuzz/$target.log"
  if [ -n "$(ls -A "build/fuzz/crashes/$target")" ]; then
    echo "fuzz $target: crashes in build/fuzz/crashes/$target (and build/fuzz/fuzz-*.log)" >&2
    return 1
  fi
}
fuzz scene_file scene "content/scenes/*.json" -max_len=16384 -dict=../../fuzz/scene.dict "${scene_fuzz[@]}" &
scene_run=$!
fuzz input_timeline input "fuzz/seeds/input/*.json" -max_len=4096 "${input_fuzz[@]}" &
input_run=$!
wait "$scene_run"
wait "$input_run"

echo "== monkey ${monkey[*]}"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  build/asan/tests/harness/monkey --seed "${SEED:-1}" "${monkey[@]}"
echo "== window monkey ${window_monkey[*]}"
if ! command -v xvfb-run > /dev/null; then
  echo "run-harnesses: the window monkey needs xvfb-run (tools/install-deps.sh --fuzz installs xvfb)" >&2
  exit 1
fi
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  xvfb-run -a -s "-screen 0 1280x800x24" build/asan/tests/harness/window_monkey --seed "${SEED:-1}" "${window_monkey[@]}"
echo "== soak ${soak[*]}"
build/debug/tests/harness/soak --seed "${SEED:-1}" "${soak[@]}"
