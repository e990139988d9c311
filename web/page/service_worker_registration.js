// The service worker keeps every file of the site, so the game plays offline once it has loaded.
// Registered after the page has loaded so that it never competes with the game's own downloads.
(() => {
  if (!('serviceWorker' in navigator) || !location.protocol.startsWith('http')) return;
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`no offline play: ${error}`));
  });
})();
