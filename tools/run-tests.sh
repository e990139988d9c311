#!/usr/bin/env bash
# Builds and runs every test: a debug build, an address+undefined sanitizer build (clang, so the
# tests build with both compilers; it counts the lines run, and tools/coverage.sh prints the
# figure) and a thread sanitizer build, each through its workflow preset. The C++ files changed
# since main (tools/changed-cpp.sh; the last commit on main itself) must be as .clang-format has
# them (tools/format.sh --check, first) and clear of clang-tidy's findings (tools/tidy.sh, on the
# debug build's compile commands);
# then the whole game on every path (tools/game_paths.sh, on the debug build) and the short fuzz,
# monkey and soak runs (tools/run-harnesses.sh, which needs tools/install-deps.sh --fuzz). The
# release build the README plays is built first, so a warning only its optimiser sees stops the run
# too, and packed as a Debian package that is checked, installed, played and removed
# (tools/test-package.sh: root or sudo, and lintian from tools/install-deps.sh); then the libcxx build (clang
# and libc++, also from --fuzz), whose whole games must write the release build's traces byte for
# byte (tools/same_traces.sh). Last the web build (tools/install-deps.sh --web) and its tests in
# node and Chromium against the release build (tests/web/run.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"  # the test presets leave it to ctest
echo "== format (the C++ files changed since main)"
tools/format.sh --check
echo "== release (build)"
cmake --workflow --preset release
echo "== Debian package (of the release build)"
tools/test-package.sh
echo "== libcxx (build), and its traces against the release build's"
cmake --workflow --preset libcxx
tools/same_traces.sh build/release/tinkerlane build/libcxx/tinkerlane
for preset in debug asan tsan; do
  echo "== $preset"
  # The coverage figure counts these tests alone, not the harnesses' games of a run before.
  if [ "$preset" = asan ] && [ -d build/asan ]; then find build/asan -name '*.gcda' -delete; fi
  cmake --workflow --preset "$preset"
  case "$preset" in
    debug) echo "== clang-tidy (the C++ files changed since main)"; tools/tidy.sh ;;
    asan) tools/coverage.sh build/asan ;;
  esac
done
echo "== game paths (debug)"
tools/game_paths.sh --binary build/debug/tinkerlane
tools/run-harnesses.sh short
echo "== web (build), and its tests against the release build"
cmake --workflow --preset web
tests/web/run.sh
