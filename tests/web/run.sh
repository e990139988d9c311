#!/usr/bin/env bash
# The web build's tests: whole games under node against the native build's traces, and the site
# played in Debian's Chromium (touch, mouse, pictures against the native build's, offline, and
# the download, start-up and frame figures). Needs the web build (cmake --workflow --preset web),
# the native release build it is compared with (cmake --workflow --preset release) and Chromium
# (on PATH, or named by CHROMIUM). Ends with node's summary; exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/../.."
for built in "${TL_WEB_SITE:-build/web/site}/index.html" "${TL_WEB_NODE_GAME:-build/web/node/tinkerlane.js}" \
             "${TL_NATIVE_GAME:-build/release/tinkerlane}"; do
  [ -e "$built" ] || { echo "tests/web/run.sh: $built is missing: build the web and release presets first" >&2; exit 2; }
done
# playwright-core drives the machine's own Chromium: it never downloads one.
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
# One file at a time: the figures time frames in real time, with nothing else drawing beside them.
# The page's own script tests (web/tests) join them, as nothing else runs those.
exec node --test --test-concurrency=1 --test-timeout=240000 tests/web/tests/*.test.mjs \
  web/tests/*.test.js
