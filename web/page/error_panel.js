// The panel over the game that shows why it stopped, with a button that loads the page again.
const errorPanel = (() => {
  const panel = document.getElementById('error-panel');
  const lines = panel.querySelector('.error-lines');
  panel.querySelector('.error-reload').addEventListener('click', () => location.reload());
  return {
    isShown: () => !panel.hidden,
    show(line) {
      lines.textContent += (lines.textContent ? '\n' : '') + line;
      panel.hidden = false;
    },
  };
})();
