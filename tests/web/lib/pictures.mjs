// Pixel-by-pixel comparison of two PNG pictures of the same size.
import { PNG } from 'pngjs';

// The share of pixels (0..1) whose every channel, alpha included, is within `tolerance` of the other's.
export function shareAlike(pngA, pngB, tolerance) {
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
