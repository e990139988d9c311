#!/usr/bin/env bash
# Installs what the game needs to build, run and test on Debian 12; with --fuzz, also clang with
# its runtime libraries for the fuzz and asan presets, the coverage tools for the asan build's
# counters, Xvfb for the windowed monkey (tools/run-harnesses.sh) and libc++ for the libcxx preset
# (tools/same_traces.sh compares its traces with the release build's); with --web, also
# emscripten, headless chromium and what tools/build-web-deps.sh needs, then runs it and links the
# libraries' prefix as build/web-deps, where the web preset finds them.
set -euo pipefail
fuzz=false web=false
for arg in "$@"; do
  case "$arg" in
    --fuzz) fuzz=true ;;
    --web) web=true ;;
    *) echo "usage: $0 [--fuzz] [--web]" >&2; exit 2 ;;
  esac
done
# fonts-dejavu-core: the game's text uses the copy in content/fonts/, with this one standing in
# when that is broken; librsvg sets the text of the outline tool's test cases in it.
# python3-fonttools: tools/outline_text.py, which turns the art's text into outlines (its test).
# dpkg-dev, file and lintian: the Debian package (cpack -G DEB, tools/test-package.sh).
# clang-format-14 and clang-tidy-14: tools/format.sh and tools/tidy.sh (tools/run-tests.sh runs both).
packages=(cmake g++ ninja-build pkg-config dpkg-dev file lintian clang-format-14 clang-tidy-14
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev librsvg2-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev fonts-dejavu-core
  librsvg2-bin desktop-file-utils appstream python3-fonttools)
# xvfb and xauth (for xvfb-run): the display of the windowed monkey (tools/run-harnesses.sh).
# llvm-14 (its llvm-cov) and gcovr: tools/coverage.sh, over the counters of the clang asan build.
if $fuzz; then
  packages+=(clang-14 libclang-rt-14-dev libc++-14-dev libc++abi-14-dev xvfb xauth llvm-14 gcovr)
fi
# dpkg-dev and xz-utils unpack Debian's source packages; python3 serves the page to the browser.
if $web; then
  packages+=(emscripten chromium python3 xz-utils)
  # Any node already on PATH does for emscripten and the browser tests, Debian's or not.
  command -v node > /dev/null || packages+=(nodejs npm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then sudo=""
  elif command -v sudo > /dev/null; then sudo="sudo"
  else
    echo "install-deps: installing ${missing[*]} needs root, and there is no sudo: run this as root" >&2
    exit 1
  fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if $web; then
  root=$(cd "$(dirname "$0")/.." && pwd)
  prefix=$("$root/tools/build-web-deps.sh" | tee /dev/stderr | tail -n 1)
  mkdir -p "$root/build"
  ln -sfn "$prefix" "$root/build/web-deps"
fi
