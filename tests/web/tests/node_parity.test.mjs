// One seed plays one game whatever built it: the web build under node must write the native
// release build's trace byte for byte over whole games.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { run, underNode } from '../lib/native.mjs';
import { nativeGame } from '../lib/paths.mjs';

const SEEDS = Number(process.env.TL_PARITY_SEEDS ?? 3);
const wholeGame = (seed, trace) => ['--headless', '--autoplay', '--strict', '--loops', '1', '--seed', String(seed),
  '--trace', trace];

function firstDifference(a, b) {
  const left = a.split('\n');
  const right = b.split('\n');
  const line = left.findIndex((text, i) => text !== right[i]);
  const at = line < 0 ? left.length : line;
  return `line ${at + 1}:\n  native: ${left[at] ?? '(ended)'}\n  node:   ${right[at] ?? '(ended)'}`;
}

test(`node plays seeds 1 to ${SEEDS} as the native build does`, async (t) => {
  const work = await fs.mkdtemp(path.join(os.tmpdir(), 'tl-parity-'));
  t.after(() => fs.rm(work, { recursive: true, force: true }));
  for (let seed = 1; seed <= SEEDS; seed++) {
    const expected = path.join(work, `native-${seed}.jsonl`);
    const actual = path.join(work, `node-${seed}.jsonl`);
    const native = await run(nativeGame, wholeGame(seed, expected));
    assert.equal(native.code, 0, `native seed ${seed}: ${native.stderr}`);
    const web = await underNode(wholeGame(seed, actual));
    assert.equal(web.code, 0, `node seed ${seed}: ${web.stderr}`);
    const [a, b] = await Promise.all([fs.readFile(expected, 'utf8'), fs.readFile(actual, 'utf8')]);
    assert.ok(a.length > 0, `native seed ${seed} wrote no trace`);
    assert.ok(a === b, `seed ${seed}: the traces part at ${firstDifference(a, b)}`);
    t.diagnostic(`seed ${seed}: ${a.split('\n').length - 1} trace lines alike`);
  }
});
