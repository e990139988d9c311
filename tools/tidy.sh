#!/usr/bin/env bash
# clang-tidy-14 with the root's .clang-tidy over the C++ files changed since BASE (as
# tools/changed-cpp.sh picks them: by default since the merge base with main), or over every file
# with --all; fails on any finding, with a count per check. It reads the debug build's compile
# commands (BUILD_DIR names another build), configuring that build first if it has none. A header
# is checked as a file of its own, so a finding is reported once, in the file that holds it, and an
# unchanged header's findings do not fail a change that includes it. Source files no build here
# compiles (the browser's, libFuzzer's mains) are left out. JOBS clang-tidys run at once (default:
# one a core).
#   tools/tidy.sh [--all | BASE]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build/debug}"
jobs="${JOBS:-$(nproc)}"

if [ "${1:-}" = --all ]; then
  files=$(git ls-files -- '*.cpp' '*.hpp' '*.h')
else
  files=$(tools/changed-cpp.sh "$@")
fi
if [ -z "$files" ]; then
  echo "tidy: no C++ file changed"
  exit 0
fi

if [ ! -f "$build/compile_commands.json" ]; then
  cmake --preset debug > /dev/null
fi
compiled=$(grep -o '"file": *"[^"]*"' "$build/compile_commands.json" | sed 's/.*"\([^"]*\)"$/\1/')
checked=()
while read -r f; do
  case "$f" in
    *.cpp) grep -qxF "$PWD/$f" <<< "$compiled" && checked+=("$f") ;;
    *) checked+=("$f") ;;
  esac
done <<< "$files"
if [ ${#checked[@]} -eq 0 ]; then
  echo "tidy: no changed C++ file is built here"
  exit 0
fi

out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
printf '%s\n' "${checked[@]}" | xargs -P "$jobs" -n 1 clang-tidy-14 -p "$build" --quiet > "$out" 2>&1 || status=$?
sed -i -e '/ warnings\? generated\.$/d' -e '/^Error while processing /d' "$out"
findings=$(grep -cE '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' "$out" || true)
if [ "$findings" -eq 0 ] && [ "$status" -ne 0 ]; then
  cat "$out"
  echo "tidy: clang-tidy failed (exit $status) with no finding to show" >&2
  exit 1
fi
if [ "$findings" -gt 0 ]; then
  cat "$out"
  echo "tidy: $findings findings in ${#checked[@]} files checked:"
  grep -oE '^[^ ].*:[0-9]+:[0-9]+: (warning|error):.*\[[^]]+\]$' "$out" | sed 's/.*\[\([^]]*\)\]$/\1/' |
    sort | uniq -c | sort -rn
  exit 1
fi
echo "tidy: ${#checked[@]} files, no findings"
