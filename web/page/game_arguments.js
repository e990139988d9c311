// The game's command line from the page's query: ?autoplay&seed=7 gives --autoplay --seed 7, in order.
// trace=console sends the trace to standard output, which the page writes to the console.
function gameArguments(search) {
  const decode = (text) => {
    try {
      return decodeURIComponent(text.replace(/\+/g, ' '));
    } catch (malformed) {
      return text;  // the game reports the odd value itself
    }
  };
  const args = [];
  for (const pair of search.replace(/^\?/, '').split('&')) {
    if (pair === '') continue;
    const equals = pair.indexOf('=');
    const key = decode(equals < 0 ? pair : pair.slice(0, equals));
    if (equals < 0) {
      args.push('--' + key);
      continue;
    }
    const value = decode(pair.slice(equals + 1));
    args.push('--' + key, key === 'trace' && value === 'console' ? '-' : value);
  }
  return args;
}
