// A desktop browser plays by mouse: a click on Play starts the loading, and the ad closes by click.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { desktop } from '../lib/chromium.mjs';
import { browserSuite } from '../lib/browser_suite.mjs';
import { GamePage } from '../lib/game_page.mjs';

const suite = browserSuite();

test('a click on Play loads the loading scene, and one on the ad\'s Close closes the ad', async () => {
  const context = await suite.browser.newContext(desktop);
  const game = await GamePage.open(context, suite.site.url, 'trace=console&seed=1&ad-fill=1');
  await game.firstFrame();
  const enabled = await game.traced({ ev: 'button', object: 'playButton', enabled: true });
  const play = await game.pointAtWorld([-0.5, -0.4165]);
  await game.page.mouse.click(play.x, play.y);
  await game.traced({ ev: 'scene.load', index: 1 }, { from: enabled.index });
  assert.equal(game.tracedSince(enabled.index, { ev: 'pointer.down' }).length, 1, 'one click, one press');
  const shown = await game.traced({ ev: 'ad', kind: 'interstitial', what: 'show' }, { from: enabled.index });
  const close = await game.pointInView([0.5, 510 / 720]);
  await game.page.mouse.click(close.x, close.y);
  await game.traced({ ev: 'ad', kind: 'interstitial', what: 'close' }, { from: shown.index, timeout: 5_000 });
  game.assertNoErrors();
});
