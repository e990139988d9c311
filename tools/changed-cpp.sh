#!/usr/bin/env bash
# Prints the C++ files (.cpp, .hpp, .h) that differ from BASE, one a line: committed, staged,
# unstaged and untracked changes alike, deleted files left out. tools/tidy.sh and tools/format.sh
# check these.
#   tools/changed-cpp.sh [BASE]
# BASE defaults to the merge base of HEAD with main (origin/main in a clone). Where HEAD is that
# merge base, as in a clone of main, it is HEAD~1, so main's own CI checks its last commit (the
# whole branch, for a merge); a clone holding one commit has nothing to compare and prints nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

base_of_head() {
  local main
  for main in main origin/main; do
    if git rev-parse -q --verify "$main^{commit}" > /dev/null; then
      local fork
      fork=$(git merge-base HEAD "$main")
      if [ "$fork" != "$(git rev-parse HEAD)" ]; then echo "$fork"; return; fi
      break
    fi
  done
  git rev-parse -q --verify 'HEAD~1^{commit}' || true
}

if [ $# -gt 0 ]; then
  base=$(git merge-base HEAD "$1")
else
  base=$(base_of_head)
fi
[ -n "$base" ] || exit 0
{
  git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.hpp' '*.h'
  git ls-files --others --exclude-standard -- '*.cpp' '*.hpp' '*.h'
} | sort -u
