// The loading screen's bar: the data package's progress (from emscripten's status line) and the
// wasm's (from its download) together, striped until a size is known; it never runs backwards.
const loadingScreen = (() => {
  const screen = document.getElementById('loading-screen');
  const bar = screen.querySelector('.progress');
  const downloads = new Map();
  let shown = 0;

  const draw = (fraction) => {
    shown = Math.max(shown, Math.min(1, fraction));
    bar.classList.remove('indeterminate');
    bar.style.setProperty('--progress', shown.toFixed(4));
    bar.setAttribute('aria-valuenow', Math.round(shown * 100));
  };

  const redraw = () => {
    let loaded = 0;
    let total = 0;
    for (const download of downloads.values()) {
      if (!download.total) continue;
      loaded += Math.min(download.loaded, download.total);
      total += download.total;
    }
    if (total) draw(loaded / total);
  };

  return {
    progress(name, loaded, total) {
      downloads.set(name, { loaded, total });
      redraw();
    },
    // Emscripten's status: "Downloading data... (loaded/total)", then "Running...", then "".
    setStatus(text) {
      const numbers = /\((\d+)\/(\d+)\)/.exec(text);
      if (numbers) this.progress('data', Number(numbers[1]), Number(numbers[2]));
      else if (text === '' || text.startsWith('Running')) draw(1);
    },
    finish() {
      screen.classList.add('done');
      screen.addEventListener('transitionend', () => { screen.hidden = true; }, { once: true });
    },
  };
})();
