// What CSS cannot stop on every browser: the long-press menu, Safari's pinch gestures and a
// double-tap zoom.
(() => {
  const stop = (event) => event.preventDefault();
  document.addEventListener('contextmenu', stop);
  for (const gesture of ['gesturestart', 'gesturechange', 'gestureend']) document.addEventListener(gesture, stop);
  document.addEventListener('touchmove', (event) => { if (event.touches.length > 1) event.preventDefault(); },
                            { passive: false });
  document.addEventListener('dblclick', stop);
})();
