#!/usr/bin/env bash
# Prints the line coverage of src/ by a build's test run, as a whole and per folder (tests,
# benches and fuzzers are not counted). The build must count (TL_COVERAGE, on in the asan preset,
# so CI's address+undefined sanitizer build gives the figure); its counters add up over every run
# since they were zeroed or the build was made, so run it after the tests:
#   cmake --workflow --preset asan && tools/coverage.sh build/asan
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/asan}"
if ! grep -q '^TL_COVERAGE:BOOL=ON$' "$build/CMakeCache.txt" 2> /dev/null; then
  echo "coverage: $build is no build with TL_COVERAGE=ON" >&2
  exit 2
fi
gcov=gcov
if grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' "$build/CMakeCache.txt"; then gcov="llvm-cov-14 gcov"; fi

summary="$build/coverage-summary.json"
gcovr --root . --object-directory "$build" --gcov-executable "$gcov" --filter src/ -j "${JOBS:-4}" \
  --json-summary "$summary" > /dev/null
python3 - "$summary" <<'EOF'
import collections, json, sys

folders = collections.defaultdict(lambda: [0, 0])
for f in json.load(open(sys.argv[1]))["files"]:
    folder = "/".join(f["filename"].split("/")[:2])
    folders[folder][0] += f["line_covered"]
    folders[folder][1] += f["line_total"]
covered = sum(c for c, _ in folders.values())
total = sum(t for _, t in folders.values())
print(f"coverage: {100 * covered / total:.1f}% of {total} lines of src/ run by the tests")
for folder, (c, t) in sorted(folders.items()):
    print(f"  {folder + '/':14} {100 * c / t:5.1f}% of {t:5} lines")
EOF
