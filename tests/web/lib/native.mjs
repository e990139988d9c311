// Runs a build of the game to its end: the native binary, or the web build under node.
import { execFile } from 'node:child_process';
import { nodeGame } from './paths.mjs';

export function run(command, args, { timeout = 120_000 } = {}) {
  return new Promise((resolve) => {
    execFile(command, args, { timeout, maxBuffer: 64 << 20 }, (error, stdout, stderr) => {
      resolve({ code: error ? (error.code ?? error.signal) : 0, stdout, stderr });
    });
  });
}

// The web build under node: without the flag, node's fetch would be tried on the wasm's path.
export const underNode = (args, options) => run(process.execPath, ['--no-experimental-fetch', nodeGame, ...args], options);
