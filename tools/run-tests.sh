#!/usr/bin/env bash
# Builds and runs every test: a debug build, an address+undefined sanitizer build and a thread
# sanitizer build, each through its CMake workflow preset; then the short fuzz, monkey and soak
# runs (tools/run-harnesses.sh, which needs tools/install-deps.sh --fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in debug asan tsan; do
  echo "== $preset"
  cmake --workflow --preset "$preset"
done
tools/run-harnesses.sh short
