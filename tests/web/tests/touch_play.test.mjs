// A tablet held landscape (two device pixels a CSS pixel) plays the start of the game by touch:
// Play, the ad's Close, the frame station's button (with a second finger down meanwhile) and a
// part dragged to its place; and it shows the game's picture over the whole view.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { touchTablet } from '../lib/chromium.mjs';
import { browserSuite } from '../lib/browser_suite.mjs';
import { GamePage, Touches } from '../lib/game_page.mjs';
import { keep, shownLikeNative } from '../lib/pictures.mjs';
import { outputFolder } from '../lib/paths.mjs';
import * as at from '../lib/places.mjs';

// A moment of play in real time is never exactly the native frame: this bar is below the headless
// pictures' and far above what a picture drawn at the wrong size or place reaches.
const SHOWN_LEAST_SHARE = 0.9;

const suite = browserSuite();
const settle = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

describe('touch play', () => {
  let game;
  let touches;
  let failed = false;
  // Each step goes on from where the last left the game: after a failure the rest cannot run.
  const step = (name, body) => it(name, async (t) => {
    if (failed) return t.skip('an earlier step failed');
    try {
      await body(t);
    } catch (error) {
      failed = true;
      throw error;
    }
  });

  step('the menu comes up and Play is enabled', async () => {
    const context = await suite.browser.newContext(touchTablet);
    game = await GamePage.open(context, suite.site.url, 'trace=console&seed=1&ad-fill=1');
    touches = await Touches.on(game.page);
    await game.firstFrame();
    await game.traced({ ev: 'button', object: 'playButton', enabled: true });
  });

  it('the tablet shows the menu as the native game draws it, over the whole view', async (t) => {
    if (failed) return t.skip('the menu never came up');
    const { event } = await game.traced({ ev: 'button', object: 'playButton', enabled: true });
    const share = await shownLikeNative(game, 'touch-menu', event.t + 0.5, ['--seed', '1']);
    t.diagnostic(`${(share * 100).toFixed(2)} % of the view alike`);
    assert.ok(share >= SHOWN_LEAST_SHARE,
      `only ${(share * 100).toFixed(2)} % of the view is the game's menu (the pictures are in ${outputFolder})`);
  });

  step('a tap on Play presses it once and starts the loading', async () => {
    const from = game.trace.length;
    const play = await game.pointAtWorld(at.PLAY);
    await game.page.touchscreen.tap(play.x, play.y);
    await game.traced({ ev: 'scene.load', index: 1 }, { from });
    await settle(500);
    assert.equal(game.tracedSince(from, { ev: 'pointer.down' }).length, 1, 'one tap, one press');
    assert.equal(game.tracedSince(from, { ev: 'call', method: 'next', via: 'tap' }).length, 1);
  });

  step('the full-screen ad closes with a tap on its Close button', async () => {
    const shown = await game.traced({ ev: 'ad', kind: 'interstitial', what: 'show' });
    await keep('touch-ad-page.png', await game.shownPicture());
    const close = await game.pointInView(at.AD_CLOSE);
    await game.page.touchscreen.tap(close.x, close.y);
    await game.traced({ ev: 'ad', kind: 'interstitial', what: 'close' }, { from: shown.index, timeout: 5_000 });
  });

  step('after the loading pause the frame station\'s button takes one press, a second finger down or not', async () => {
    const loaded = await game.traced({ ev: 'scene.load', index: 2 });
    const enabled = await game.traced({ ev: 'button', object: 'button', enabled: true }, { from: loaded.index });
    await keep('touch-frame-station-page.png', await game.shownPicture());
    await touches.press(0, await game.pointAtWorld(at.FRAME_BUTTON));
    await settle(100);
    await touches.press(1, await game.pointAtWorld(at.FRAME_BUTTON_LOWER));
    await settle(100);
    await touches.lift(0);
    await settle(300);
    await touches.lift(1);
    await game.traced({ ev: 'call', method: 'buttonAction', via: 'tap' }, { from: enabled.index, timeout: 5_000 });
    await settle(1_000);
    assert.equal(game.tracedSince(enabled.index, { ev: 'pointer.down' }).length, 1, 'two fingers, one press');
    assert.equal(game.tracedSince(enabled.index, { ev: 'call', method: 'buttonAction' }).length, 1);
  });

  step('in the body-parts station the door dragged onto the car is fitted', async () => {
    const loaded = await game.traced({ ev: 'scene.load', index: 3 }, { timeout: 40_000 });
    const ready = await game.traced({ ev: 'call', method: 'hand2_indication1' }, { from: loaded.index });
    await touches.drag(0, await game.pointAtWorld(at.DOOR), await game.pointAtWorld(at.DOOR_FITTED));
    await settle(300);
    const picked = game.tracedSince(ready.index, { ev: 'pointer.down' });
    assert.deepEqual(picked.map((e) => e.object), ['door'], 'the finger took the door');
    await game.traced({ ev: 'call', method: 'doorAction' }, { from: ready.index, timeout: 5_000 });
    await game.traced({ ev: 'call', method: 'removeLifterDoor' }, { from: ready.index, timeout: 5_000 });
    await keep('touch-door-fitted-page.png', await game.shownPicture());
  });

  it('printed no errors', (t) => {
    if (!game) return t.skip('the page never loaded');
    game.assertNoErrors();
  });
});
