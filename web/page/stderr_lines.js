// Where a line the game writes to standard error goes: its warnings are console warnings, its
// error and strict lines console errors shown to whoever holds the tablet, its other lines
// (renderer chosen, running silent) plain information. Lines of anything else are errors.
function classifyStderrLine(line) {
  if (line.startsWith('tinkerlane: warning')) return { level: 'warn', stopsTheGame: false };
  if (/^tinkerlane: (error|strict)\b/.test(line)) return { level: 'error', stopsTheGame: true };
  if (line.startsWith('tinkerlane: ')) return { level: 'info', stopsTheGame: false };
  return { level: 'error', stopsTheGame: false };
}
