// What emscripten's tinkerlane.js reads from the page: the canvas, the command line, where its
// output goes, and the hooks that drive the loading screen. It must be a var: the script declares
// Module again with var and keeps what it finds.
var Module = {
  canvas: document.getElementById('canvas'),
  arguments: gameArguments(location.search),
  print(text) {
    for (const line of String(text).split('\n')) console.log(line);
  },
  printErr(text) {
    for (const line of String(text).split('\n')) {
      const { level, stopsTheGame } = classifyStderrLine(line);
      console[level](line);
      if (stopsTheGame) errorPanel.show(line);
    }
  },
  setStatus: (text) => loadingScreen.setStatus(text),
  instantiateWasm: downloadWasm(
    'tinkerlane.wasm',
    (loaded, total) => loadingScreen.progress('wasm', loaded, total),
    (error) => errorPanel.show(`tinkerlane: error: ${error.message}`)),
  onAbort: (what) => errorPanel.show(`tinkerlane: error: the game stopped${what ? ` (${what})` : ''}`),
  onFirstFrame: () => {
    Module.played = true;
    loadingScreen.finish();
  },
  // A run that drew no frame (headless, --help) leaves the page as it is.
  onExit: (code) => {
    if (code !== 0 && !errorPanel.isShown()) errorPanel.show(`tinkerlane: error: the game stopped (exit ${code})`);
    else if (code === 0 && Module.played) endScreen.show();
  },
};

// A failed download of the data package, or a trap in the game, surfaces only as an uncaught error.
// Once the panel is up, later errors are what followed from the first.
const showUncaught = (what) => { if (!errorPanel.isShown()) errorPanel.show(`tinkerlane: error: ${what}`); };
window.addEventListener('error', (event) => showUncaught(event.error?.message ?? event.message));
window.addEventListener('unhandledrejection', (event) => showUncaught(event.reason));
