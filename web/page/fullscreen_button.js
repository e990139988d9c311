// The fullscreen button: there only where the page can ask for fullscreen and is not in it. After
// going fullscreen the page asks to be held landscape, which only some browsers allow.
(() => {
  const button = document.getElementById('fullscreen-button');
  const game = document.getElementById('game');
  const request = game.requestFullscreen || game.webkitRequestFullscreen;
  const enabled = document.fullscreenEnabled || document.webkitFullscreenEnabled;
  const inFullscreen = () => Boolean(document.fullscreenElement || document.webkitFullscreenElement);
  const installedFullscreen = matchMedia('(display-mode: fullscreen)');

  const update = () => { button.hidden = !request || !enabled || inFullscreen() || installedFullscreen.matches; };

  const lockLandscape = () => {
    try {
      return screen.orientation.lock('landscape').catch(() => {});
    } catch (unsupported) {
      return undefined;
    }
  };

  button.addEventListener('click', () => {
    Promise.resolve(request.call(game, { navigationUI: 'hide' })).then(lockLandscape, () => {});
  });
  document.addEventListener('fullscreenchange', update);
  document.addEventListener('webkitfullscreenchange', update);
  installedFullscreen.addEventListener('change', update);
  update();
})();
