#!/usr/bin/env bash
# clang-format-14 with the root's .clang-format over the C++ files changed since BASE (as
# tools/changed-cpp.sh picks them: by default since the merge base with main): rewrites them, or
# with --check changes nothing and fails, naming each file that differs and how to mend it.
#   tools/format.sh [--check] [BASE]
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
if [ "${1:-}" = --check ]; then check=true; shift; fi

files=$(tools/changed-cpp.sh "$@")
if [ -z "$files" ]; then
  echo "format: no C++ file changed"
  exit 0
fi
mapfile -t files <<< "$files"
if ! $check; then
  clang-format-14 -i "${files[@]}"
  exit 0
fi
differ=()
for f in "${files[@]}"; do
  clang-format-14 --dry-run --Werror "$f" 2> /dev/null || differ+=("$f")
done
if [ ${#differ[@]} -gt 0 ]; then
  printf 'format: differs from .clang-format: %s\n' "${differ[@]}" >&2
  echo "format: tools/format.sh${*:+ $*} rewrites them" >&2
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format has them"
