#!/usr/bin/env bash
# Builds SDL2, SDL2_image, SDL2_mixer and SDL2_ttf (over freetype) for the web from Debian's own
# source packages into one prefix of static libraries with their CMake packages. The prefix is
# named after the packages' and emscripten's versions, so a second run with the same versions only
# prints it. The last line of stdout is the prefix; the build's log is kept beside it.
#   prefix=$(tools/build-web-deps.sh | tail -n 1)
#   emcmake cmake -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" ...
set -euo pipefail

cache_root=${TL_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/tinkerlane/web-deps}
deb_src_file=/etc/apt/sources.list.d/tinkerlane-deb-src.sources
source_packages=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype)

fail() { echo "build-web-deps: $*" >&2; exit 1; }

for tool in emcmake emcc apt-get dpkg-source cmake ninja; do
  command -v "$tool" > /dev/null || fail "$tool is missing: run tools/install-deps.sh --web"
done

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"
  elif command -v sudo > /dev/null; then sudo "$@"
  else fail "adding deb-src lines and updating apt needs root, and there is no sudo"
  fi
}

# The deb-src entries mirror the machine's own deb entries for Debian's suites only: a third
# party's repository often has no sources, and one missing Sources index fails the whole update.
deb822_to_src() {
  awk -v codename="$1" '
    function flush(   n, i, s, keep) {
      if (types ~ /(^| )deb( |$)/ && types !~ /deb-src/ && enabled !~ /^(no|false)$/) {
        n = split(suites, s, " "); keep = ""
        for (i = 1; i <= n; i++)
          if (s[i] == codename || index(s[i], codename "-") == 1) keep = keep " " s[i]
        if (keep != "")
          printf "Types: deb-src\nURIs: %s\nSuites:%s\nComponents: %s\n%s\n", uris, keep, comps,
            (rest == "" ? "" : rest "\n")
      }
      types = uris = suites = comps = rest = enabled = field = ""
    }
    FNR == 1 { flush() }
    /^#/ { next }
    /^[ \t]*$/ { flush(); next }
    /^[ \t]/ { if (field == "other") rest = rest "\n" $0; next }
    {
      key = tolower(substr($0, 1, index($0, ":") - 1)); value = substr($0, index($0, ":") + 1)
      gsub(/^[ \t]+|[ \t]+$/, "", value); field = "known"
      if (key == "types") types = value
      else if (key == "uris") uris = value
      else if (key == "suites") suites = value
      else if (key == "components") comps = value
      else if (key == "enabled") enabled = tolower(value)
      else if (key == "architectures") field = "skip"
      else { field = "other"; rest = (rest == "" ? "" : rest "\n") $0 }
    }
    END { flush() }' "${@:2}"
}

one_line_to_src() {
  awk -v codename="$1" '
    $1 != "deb" { next }
    {
      options = ""; i = 2
      if ($2 ~ /^\[/) {
        while ($i !~ /\]$/) { options = options " " $i; i++ }
        options = options " " $i; i++
      }
      gsub(/[\[\]]/, "", options); suite = $(i + 1); comps = ""
      if (suite != codename && index(suite, codename "-") != 1) next
      for (j = i + 2; j <= NF && $j !~ /^#/; j++) comps = comps (comps == "" ? "" : " ") $j
      printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n", $i, suite, comps
      n = split(options, option, " ")
      for (k = 1; k <= n; k++) {
        split(option[k], kv, "=")
        if (kv[1] == "signed-by") printf "Signed-By: %s\n", kv[2]
        else if (kv[1] == "trusted") printf "Trusted: %s\n", kv[2]
      }
      print ""
    }' "${@:2}"
}

deb_src_entries() {
  local codename deb822=() one_line=() f
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$deb_src_file" ] && deb822+=("$f")
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do [ -f "$f" ] && one_line+=("$f"); done
  [ ${#deb822[@]} -eq 0 ] || deb822_to_src "$codename" "${deb822[@]}"
  [ ${#one_line[@]} -eq 0 ] || one_line_to_src "$codename" "${one_line[@]}"
}

# The .dsc files apt would fetch, named <package>_<version>.dsc.
source_dscs() {
  apt-get source --print-uris --only-source -q "${source_packages[@]}" 2> /dev/null |
    grep -o "[^ ]*\.dsc " || true
}

ensure_deb_src() {
  local entries
  entries=$(deb_src_entries)
  [ -n "$entries" ] || fail "no deb entries for this Debian release in /etc/apt to derive deb-src from"
  if [ "$entries" != "$(cat "$deb_src_file" 2> /dev/null)" ]; then
    printf '%s\n' "$entries" | as_root tee "$deb_src_file" > /dev/null
    as_root apt-get update -q > /dev/null
  fi
}

ensure_deb_src
dscs=$(source_dscs)
if [ -z "$dscs" ]; then
  as_root apt-get update -q > /dev/null
  dscs=$(source_dscs)
fi
declare -A version
for dsc in $dscs; do
  dsc=${dsc%.dsc}; version[${dsc%%_*}]=${dsc#*_}
done
for package in "${source_packages[@]}"; do
  [ -n "${version[$package]:-}" ] || fail "apt has no source package $package"
done
emscripten_version=$(emcc -dumpversion)
key="${version[libsdl2]}-${version[libsdl2-image]}-${version[libsdl2-mixer]}-${version[libsdl2-ttf]}"
key+="-${version[freetype]}-emscripten${emscripten_version}"
# Our own fixes to Debian's sources (tools/web-deps/PACKAGE.WHAT.patch) make a prefix of their own.
patches=("$(dirname "$0")"/web-deps/*.patch)
[ -e "${patches[0]}" ] || patches=()
if [ ${#patches[@]} -gt 0 ]; then key+="-patched$(cat "${patches[@]}" | sha256sum | cut -c1-8)"; fi
prefix="$cache_root/$key"
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi

work="$cache_root/$key.work"
log="$cache_root/$key.log"
rm -rf "$prefix" "$work"
mkdir -p "$work/bin"
# Packages build side by side, each into a log of its own; the run's log gathers them in order.
gather_logs() {
  local package
  for package in apt-get-source "${source_packages[@]}"; do
    cat "$work/$package.log" 2> /dev/null || true
  done > "$log"
}
on_exit() {
  local status=$?
  [ $status -eq 0 ] && return
  wait  # for the packages still building beside the one that failed, so their logs are whole
  gather_logs
  echo "build-web-deps: failed; the log is $log" >&2
}
trap on_exit EXIT

# Debian's emscripten runs on Debian's python; one found earlier on PATH (a pyenv shim) costs a
# shell at each of the thousands of calls a configure makes.
[ -x /usr/bin/python3 ] && export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
# The toolchain file asks em-config for emscripten's cache at each feature check (a python start
# each time, a fifth of SDL2's configure); the answer does not change during this build.
cat > "$work/bin/em-config" << EOF
#!/bin/sh
[ "\$*" = CACHE ] && exec echo '$(em-config CACHE)'
exec '$(command -v em-config)' "\$@"
EOF
chmod +x "$work/bin/em-config"
export PATH="$work/bin:$PATH"

(cd "$work" && apt-get source --only-source -q "${source_packages[@]}") > "$work/apt-get-source.log" 2>&1
source_dir() { echo "$work/$1-${version[$1]%-*}"; }
for patch_file in "${patches[@]}"; do
  package=$(basename "$patch_file"); package=${package%%.*}
  patch -d "$(source_dir "${package}")" -p1 -s < "$patch_file" >> "$work/apt-get-source.log" 2>&1 ||
    fail "$(basename "$patch_file") does not apply to ${package} ${version[$package]}"
done

# Every library static, without threads or position-independent code; a feature check's test
# project gets the compiler versions the toolchain file would otherwise ask emcc for, twice.
common_options=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
  "-DCMAKE_TRY_COMPILE_PLATFORM_VARIABLES=CMAKE_C_COMPILER_VERSION;CMAKE_CXX_COMPILER_VERSION;EMSCRIPTEN_VERSION")

build() {
  local package=$1 started=$SECONDS
  shift
  # Chained rather than left to errexit, which would leave the shell, and its exit trap's
  # message, inside this redirection.
  if ! {
    echo "== $package ${version[$package]}" &&
      emcmake cmake -S "$(source_dir "$package")" -B "$work/build-$package" "${common_options[@]}" "$@" &&
      cmake --build "$work/build-$package" &&
      cmake --install "$work/build-$package"
  } > "$work/$package.log" 2>&1; then
    echo "$package ${version[$package]}: failed" >&2
    return 1
  fi
  echo "$package ${version[$package]}: $((SECONDS - started)) s"
}

# SDL2's configure runs one feature check after another on one core: freetype builds beside it,
# and the three libraries over SDL2 build side by side after it.
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
freetype_job=$!
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
  -DSDL_SYSTEM_ICONV=OFF -DSDL_CCACHE=OFF
build libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
  -DSDL2IMAGE_{AVIF,BMP,GIF,JPG,JXL,LBM,PCX,PNM,QOI,SVG,TGA,TIF,WEBP,XCF,XPM,XV}=OFF &
image_job=$!
build libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_{CMD,FLAC,MOD,MP3,MIDI,OPUS}=OFF &
mixer_job=$!
wait $freetype_job
build libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
wait $image_job
wait $mixer_job

# SDL2_image's package looks for libpng even when its own stb code reads PNG; it puts its own
# folder on the module path for that look-up, so an empty stand-in there answers it.
cat > "$prefix/lib/cmake/SDL2_image/FindPNG.cmake" << 'EOF'
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
set(PNG_FOUND TRUE)
EOF
# Built static only, these name their targets <name>-static; SDL2's package then also answers to
# the plain name, and so do these.
for name in SDL2_image SDL2_mixer SDL2_ttf; do
  cat >> "$prefix/lib/cmake/$name/${name}Config.cmake" << EOF

if(TARGET $name::$name-static AND NOT TARGET $name::$name)
  add_library($name::$name INTERFACE IMPORTED)
  set_target_properties($name::$name PROPERTIES INTERFACE_LINK_LIBRARIES $name::$name-static)
endif()
EOF
done

gather_logs
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
