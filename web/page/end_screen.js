// A browser tab cannot be closed by the game: when a played game ends (the pause card's Quit),
// the menu's scene stays with one big button that starts it again, so there is no dead end.
const endScreen = (() => {
  const screen = document.getElementById('end-screen');
  screen.querySelector('.end-replay').addEventListener('click', () => location.reload());
  return { show: () => { screen.hidden = false; } };
})();
