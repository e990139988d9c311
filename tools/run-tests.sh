#!/usr/bin/env bash
# Builds and runs every test: a debug build, an address+undefined sanitizer build and a thread
# sanitizer build, each through its CMake workflow preset; then the whole game on every path
# (tools/game_paths.sh, on the debug build) and the short fuzz, monkey and soak
# runs (tools/run-harnesses.sh, which needs tools/install-deps.sh --fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in debug asan tsan; do
  echo "== $preset"
  cmake --workflow --preset "$preset"
done
echo "== game paths (debug)"
tools/game_paths.sh --binary build/debug/tinkerlane
tools/run-harnesses.sh short
