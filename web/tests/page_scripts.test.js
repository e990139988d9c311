// node --test web/tests: the page's pure parts, loaded as the browser loads them (classic scripts).
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const load = (file) => {
  const context = vm.createContext({});
  vm.runInContext(fs.readFileSync(path.join(__dirname, '..', 'page', file), 'utf8'), context);
  return context;
};

test('the query becomes the game\'s command line, in order', () => {
  const { gameArguments } = load('game_arguments.js');
  const cases = [
    ['', []],
    ['?', []],
    ['?autoplay&seed=7', ['--autoplay', '--seed', '7']],
    ['?scene=2&renderer=software', ['--scene', '2', '--renderer', 'software']],
    ['?seed=7&autoplay', ['--seed', '7', '--autoplay']],
    ['?trace=console', ['--trace', '-']],
    ['?trace=run.jsonl', ['--trace', 'run.jsonl']],
    ['?autoplay-choice=tyre%3D3%2Ccolour%3Dblue', ['--autoplay-choice', 'tyre=3,colour=blue']],
    ['?screenshot=4=menu.png', ['--screenshot', '4=menu.png']],  // only the first = splits
    ['?log=a+b%20c', ['--log', 'a b c']],
    ['?size=', ['--size', '']],  // a value, though empty: the game says what it expected
    ['?a&&b', ['--a', '--b']],
    ['?bogus', ['--bogus']],
    ['?content=%E0%A4%A', ['--content', '%E0%A4%A']],  // malformed escapes stay as written
  ];
  for (const [search, expected] of cases) {
    assert.deepEqual(Array.from(gameArguments(search)), expected, search);
  }
});

test('standard error lines: warnings warn, errors and stops show, the rest informs', () => {
  const { classifyStderrLine } = load('stderr_lines.js');
  const cases = [
    ['tinkerlane: warning: sound a.wav cannot be played (x)', 'warn', false],
    ["tinkerlane: error: unknown option '--bogus' (see --help)", 'error', true],
    ['tinkerlane: strict: scene 2, 1.5 s: step ended', 'error', true],
    ['tinkerlane: renderer: software (no GPU)', 'info', false],
    ['tinkerlane: no sound device; running silent', 'info', false],
    ['tinkerlane: errors are not a prefix of this', 'info', false],
    ['Aborted(RuntimeError: unreachable)', 'error', false],
    ['', 'error', false],
  ];
  for (const [line, level, stopsTheGame] of cases) {
    assert.deepEqual({ ...classifyStderrLine(line) }, { level, stopsTheGame }, line);
  }
});
