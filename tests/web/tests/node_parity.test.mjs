// One seed plays one game whatever built it: the web build under node must write the native
// release build's trace byte for byte over whole games (tools/same_traces.sh compares them).
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { run } from '../lib/native.mjs';
import { nativeGame, nodeGame, sourceTree } from '../lib/paths.mjs';

const SEEDS = process.env.TL_PARITY_SEEDS ?? '3';

test(`node plays seeds 1 to ${SEEDS} as the native build does`, async (t) => {
  // A runner is one word split at its spaces; node's flag lets the game read its wasm as a file.
  const underNode = `${process.execPath} --no-experimental-fetch ${nodeGame}`;
  const compared = await run(path.join(sourceTree, 'tools/same_traces.sh'), ['--seeds', SEEDS, nativeGame, underNode]);
  for (const line of compared.stdout.trim().split('\n')) t.diagnostic(line);
  assert.equal(compared.code, 0, compared.stdout + compared.stderr);
});
