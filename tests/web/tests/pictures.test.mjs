// Every scene drawn headless in the browser looks as the native build draws it: the same frame of
// the same run, compared pixel by pixel. The browser rasterises the art itself, so the pictures
// are alike, not equal.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { desktop } from '../lib/chromium.mjs';
import { browserSuite } from '../lib/browser_suite.mjs';
import { GamePage } from '../lib/game_page.mjs';
import { nativePicture } from '../lib/native.mjs';
import { outputFolder } from '../lib/paths.mjs';
import { TOLERANCE, keep, shareAlike } from '../lib/pictures.mjs';

const LEAST_SHARE = 0.99;

// A moment of each scene showing what it is about; where it takes the player's doing, the autoplay's.
const MOMENTS = [
  { scene: 0, seconds: 5, what: 'the menu with Play' },
  { scene: 1, seconds: 3, what: 'the loading pause' },
  { scene: 2, seconds: 10, what: 'the frame station, button lit' },
  { scene: 3, seconds: 20, autoplay: true, what: 'the body parts, the door fitted' },
  { scene: 4, seconds: 10, what: 'the front parts' },
  { scene: 5, seconds: 10, what: 'the welding station' },
  { scene: 6, seconds: 8, autoplay: true, what: 'the paint shop, car painted, confetti' },
  { scene: 7, seconds: 10, what: 'the delivery' },
];

const suite = browserSuite();

test('each scene drawn in the browser matches the native picture', async (t) => {
  const context = await suite.browser.newContext(desktop);
  const failures = [];
  for (const { scene, seconds, autoplay, what } of MOMENTS) {
    const name = `scene-${scene}-at-${seconds}s`;
    const native = await nativePicture(seconds, ['--scene', String(scene), ...(autoplay ? ['--autoplay', '--seed', '3'] : [])]);
    await keep(`${name}-native.png`, native);

    const query = `headless&scene=${scene}&seconds=${seconds}&screenshot=${seconds}=/shot.png${autoplay ? '&autoplay&seed=3' : ''}`;
    const game = await GamePage.open(context, suite.site.url, query);
    assert.equal(await game.exitCode(), 0, `the browser's ${name} run failed: ${game.lines.map((l) => l.text).join('\n')}`);
    const web = await game.readFile('/shot.png');
    await keep(`${name}-web.png`, web);
    game.assertNoErrors();
    await game.page.close();

    const share = shareAlike(native, web);
    t.diagnostic(`scene ${scene} (${what}, ${seconds} s): ${(share * 100).toFixed(2)} % of pixels alike`);
    if (share < LEAST_SHARE) failures.push(`scene ${scene}: ${(share * 100).toFixed(2)} %`);
  }
  assert.deepEqual(failures, [], `below ${LEAST_SHARE * 100} % alike within ${TOLERANCE}/255 (pictures in ${outputFolder})`);
});
