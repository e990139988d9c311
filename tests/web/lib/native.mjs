// Runs a command to its end, as the tests run the native game and the tools beside it.
import { execFile } from 'node:child_process';
import fs from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { nativeGame } from './paths.mjs';

export function run(command, args, { timeout = 120_000 } = {}) {
  return new Promise((resolve) => {
    execFile(command, args, { timeout, maxBuffer: 64 << 20 }, (error, stdout, stderr) => {
      resolve({ code: error ? (error.code ?? error.signal) : 0, stdout, stderr });
    });
  });
}

// The native build's headless picture at game time `seconds` of a run with `args`, as PNG bytes.
export async function nativePicture(seconds, args = []) {
  const folder = await fs.mkdtemp(path.join(os.tmpdir(), 'tl-native-'));
  try {
    const file = path.join(folder, 'shot.png');
    const ran = await run(nativeGame, ['--headless', '--seconds', String(seconds), '--screenshot', `${seconds}=${file}`, ...args]);
    if (ran.code !== 0) throw new Error(`the native game failed (exit ${ran.code}): ${ran.stderr}`);
    return await fs.readFile(file);
  } finally {
    await fs.rm(folder, { recursive: true, force: true });
  }
}
