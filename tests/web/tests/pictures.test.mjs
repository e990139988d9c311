// Every scene drawn headless in the browser looks as the native build draws it: the same frame of
// the same run, compared pixel by pixel. The browser rasterises the art itself, so the pictures
// are alike, not equal.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import { desktop } from '../lib/chromium.mjs';
import { browserSuite } from '../lib/browser_suite.mjs';
import { GamePage } from '../lib/game_page.mjs';
import { run } from '../lib/native.mjs';
import { nativeGame, outputFolder } from '../lib/paths.mjs';
import { shareAlike } from '../lib/pictures.mjs';

const TOLERANCE = 48;  // of 255, on every channel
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

const options = ({ scene, seconds, autoplay }, shot) => [
  ['headless'], ['scene', scene], ['seconds', seconds], ['screenshot', `${seconds}=${shot}`],
  ...(autoplay ? [['autoplay'], ['seed', 3]] : []),
];
const asQuery = (pairs) => pairs.map(([key, value]) => (value === undefined ? key : `${key}=${value}`)).join('&');
const asArguments = (pairs) => pairs.flatMap(([key, value]) => (value === undefined ? [`--${key}`] : [`--${key}`, String(value)]));

test('each scene drawn in the browser matches the native picture', async (t) => {
  await fs.mkdir(outputFolder, { recursive: true });
  const context = await suite.browser.newContext(desktop);
  const failures = [];
  for (const moment of MOMENTS) {
    const name = `scene-${moment.scene}-at-${moment.seconds}s`;
    const nativeShot = path.join(outputFolder, `${name}-native.png`);
    const native = await run(nativeGame, asArguments(options(moment, nativeShot)));
    assert.equal(native.code, 0, `native ${name}: ${native.stderr}`);

    const game = await GamePage.open(context, suite.site.url, asQuery(options(moment, '/shot.png')));
    assert.equal(await game.exitCode(), 0, `the browser's ${name} run failed: ${game.lines.map((l) => l.text).join('\n')}`);
    const webPicture = await game.readFile('/shot.png');
    await fs.writeFile(path.join(outputFolder, `${name}-web.png`), webPicture);
    game.assertNoErrors();
    await game.page.close();

    const share = shareAlike(await fs.readFile(nativeShot), webPicture, TOLERANCE);
    t.diagnostic(`scene ${moment.scene} (${moment.what}, ${moment.seconds} s): ${(share * 100).toFixed(2)} % of pixels alike`);
    if (share < LEAST_SHARE) failures.push(`scene ${moment.scene}: ${(share * 100).toFixed(2)} %`);
  }
  assert.deepEqual(failures, [], `below ${LEAST_SHARE * 100} % alike within ${TOLERANCE}/255 (pictures in ${outputFolder})`);
});
