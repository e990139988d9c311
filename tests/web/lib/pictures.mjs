// Pixel-by-pixel comparison of the game's pictures, and of what a page shows with the native
// build's picture of the same moment.
import fs from 'node:fs/promises';
import path from 'node:path';
import { PNG } from 'pngjs';
import { nativePicture } from './native.mjs';
import { outputFolder } from './paths.mjs';

export const TOLERANCE = 48;  // of 255, on every channel

// The share of pixels (0..1) whose every channel, alpha included, is within `tolerance` of the other's.
export function shareAlike(pngA, pngB, tolerance = TOLERANCE) {
  const a = PNG.sync.read(pngA);
  const b = PNG.sync.read(pngB);
  if (a.width !== b.width || a.height !== b.height) {
    throw new Error(`the pictures differ in size: ${a.width}x${a.height} and ${b.width}x${b.height}`);
  }
  let alike = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    let near = true;
    for (let c = 0; c < 4 && near; c++) near = Math.abs(a.data[i + c] - b.data[i + c]) <= tolerance;
    if (near) alike++;
  }
  return alike / (a.width * a.height);
}

export async function keep(name, png) {
  await fs.mkdir(outputFolder, { recursive: true });
  await fs.writeFile(path.join(outputFolder, name), png);
}

// How much of what the page shows in the game's view is the native picture at game time
// `seconds` of a run with `args`, drawn at the view's size. Both pictures are kept as
// `${name}-page.png` and `${name}-native.png`.
export async function shownLikeNative(game, name, seconds, args) {
  const shown = await game.shownPicture();
  const { width, height } = PNG.sync.read(shown);
  const native = await nativePicture(seconds, [...args, '--size', `${width}x${height}`]);
  await keep(`${name}-page.png`, shown);
  await keep(`${name}-native.png`, native);
  return shareAlike(native, shown);
}
