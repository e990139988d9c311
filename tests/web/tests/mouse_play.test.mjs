// A desktop browser shows the menu as the native game draws it and plays by mouse: a click on
// Play starts the loading, and the ad closes by click.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { desktop } from '../lib/chromium.mjs';
import { browserSuite } from '../lib/browser_suite.mjs';
import { GamePage } from '../lib/game_page.mjs';
import { outputFolder } from '../lib/paths.mjs';
import { shownLikeNative } from '../lib/pictures.mjs';
import * as at from '../lib/places.mjs';

const SHOWN_LEAST_SHARE = 0.9;  // as on the tablet (touch_play.test.mjs)

const suite = browserSuite();

test('by mouse: the menu as the native game draws it, Play starts the loading, Close closes the ad', async (t) => {
  const context = await suite.browser.newContext(desktop);
  const game = await GamePage.open(context, suite.site.url, 'trace=console&seed=1&ad-fill=1');
  await game.firstFrame();
  const enabled = await game.traced({ ev: 'button', object: 'playButton', enabled: true });
  const share = await shownLikeNative(game, 'desktop-menu', enabled.event.t + 0.5, ['--seed', '1']);
  t.diagnostic(`${(share * 100).toFixed(2)} % of the view alike`);
  assert.ok(share >= SHOWN_LEAST_SHARE,
    `only ${(share * 100).toFixed(2)} % of the view is the game's menu (the pictures are in ${outputFolder})`);
  const play = await game.pointAtWorld(at.PLAY);
  await game.page.mouse.click(play.x, play.y);
  await game.traced({ ev: 'scene.load', index: 1 }, { from: enabled.index });
  assert.equal(game.tracedSince(enabled.index, { ev: 'pointer.down' }).length, 1, 'one click, one press');
  const shown = await game.traced({ ev: 'ad', kind: 'interstitial', what: 'show' }, { from: enabled.index });
  const close = await game.pointInView(at.AD_CLOSE);
  await game.page.mouse.click(close.x, close.y);
  await game.traced({ ev: 'ad', kind: 'interstitial', what: 'close' }, { from: shown.index, timeout: 5_000 });
  game.assertNoErrors();
});
