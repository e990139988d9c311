#!/usr/bin/env bash
# Packs the release build as a Debian package (cmake --workflow --preset package, which builds
# nothing new after the release workflow), checks it with lintian (errors fail), installs it with
# apt, plays a whole game headless with the command of its menu entry, whose trace must be the
# release build's, takes a picture through the installed front end, and removes the package again.
# Needs root or sudo for apt, and tools/install-deps.sh for lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
cmake --workflow --preset package > /dev/null
debs=(build/release/package/tinkerlane_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "test-package: expected one package in build/release/package/, found: ${debs[*]}" >&2
  exit 1
fi
deb="$root/${debs[0]}"
echo "package: $deb"
lintian --fail-on error "$deb"

if [ "$(id -u)" -eq 0 ]; then sudo=""
elif command -v sudo > /dev/null; then sudo="sudo"
else
  echo "test-package: installing the package needs root, and there is no sudo: run this as root" >&2
  exit 1
fi
# A game installed before the test is left installed (as the new package), not removed.
installed_before=false
dpkg-query -W -f='${Status}' tinkerlane 2>/dev/null | grep -q "install ok installed" && installed_before=true
work=$(mktemp -d)
remove() {
  $installed_before || DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -q --purge tinkerlane > /dev/null
  rm -rf "$work"
}
trap remove EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --reinstall --no-install-recommends "$deb" > /dev/null

# The command the desktop's menu runs, from another folder than the build's.
entry=/usr/share/applications/com.brindlewick.tinkerlane.desktop
desktop-file-validate "$entry"
command=$(sed -n 's/^Exec=//p' "$entry")
cd "$work"
$command --headless --autoplay --strict --seed 3 --loops 1 --trace installed.jsonl
"$root/build/release/tinkerlane" --headless --autoplay --strict --seed 3 --loops 1 --trace built.jsonl
if ! cmp -s installed.jsonl built.jsonl; then
  echo "test-package: the installed game's trace differs from the release build's" >&2
  exit 1
fi
$command --headless --autoplay --seed 3 --seconds 6 --screenshot 5=menu.png
[ -s menu.png ] || { echo "test-package: the installed game wrote no picture" >&2; exit 1; }
echo "package: installed; its menu entry ($command) played a whole game and took a picture"
