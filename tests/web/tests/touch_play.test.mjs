// A tablet held landscape plays the start of the game by touch: Play, the ad's Close, the frame
// station's button (with a second finger down meanwhile) and a part dragged to its place.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { touchTablet } from '../lib/chromium.mjs';
import { browserSuite } from '../lib/browser_suite.mjs';
import { GamePage, Touches } from '../lib/game_page.mjs';

const suite = browserSuite();

// Where things are, in world units (content/scenes/*.json; the autoplay taps the same points).
const PLAY = [-0.5, -0.4165];
const FRAME_BUTTON = [4.67, -1.3];          // the red button
const FRAME_BUTTON_LOWER = [4.67, -2.6];    // the same button's collider, below the button
const DOOR = [-3.06, 2.11];                 // the door on its lifter
const DOOR_FITTED = [-0.1, 0.35];           // over the car body, where the door fits
// The full-screen ad's Close button (app/ad_overlay.cpp), as a fraction of the view.
const AD_CLOSE = [0.5, 510 / 720];

const settle = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

describe('touch play', () => {
  let game;
  let touches;
  let failed = false;
  // Each step goes on from where the last left the game: after a failure the rest cannot run.
  const step = (name, body) => it(name, async (t) => {
    if (failed) return t.skip('an earlier step failed');
    try {
      await body();
    } catch (error) {
      failed = true;
      throw error;
    }
  });

  step('the menu comes up and Play takes a tap once it is enabled', async () => {
    const context = await suite.browser.newContext(touchTablet);
    game = await GamePage.open(context, suite.site.url, 'trace=console&seed=1&ad-fill=1');
    touches = await Touches.on(game.page);
    await game.firstFrame();
    const enabled = await game.traced({ ev: 'button', object: 'playButton', enabled: true });
    const at = await game.pointAtWorld(PLAY);
    await game.page.touchscreen.tap(at.x, at.y);
    await game.traced({ ev: 'scene.load', index: 1 }, { from: enabled.index });
    await settle(500);
    assert.equal(game.tracedSince(enabled.index, { ev: 'pointer.down' }).length, 1, 'one tap, one press');
    assert.equal(game.tracedSince(enabled.index, { ev: 'call', method: 'next', via: 'tap' }).length, 1);
  });

  step('the full-screen ad closes with a tap on its Close button', async () => {
    const shown = await game.traced({ ev: 'ad', kind: 'interstitial', what: 'show' });
    const at = await game.pointInView(AD_CLOSE);
    await game.page.touchscreen.tap(at.x, at.y);
    await game.traced({ ev: 'ad', kind: 'interstitial', what: 'close' }, { from: shown.index, timeout: 5_000 });
  });

  step('after the loading pause the frame station\'s button takes one press, a second finger down or not', async () => {
    const loaded = await game.traced({ ev: 'scene.load', index: 2 });
    const enabled = await game.traced({ ev: 'button', object: 'button', enabled: true }, { from: loaded.index });
    await touches.press(0, await game.pointAtWorld(FRAME_BUTTON));
    await settle(100);
    await touches.press(1, await game.pointAtWorld(FRAME_BUTTON_LOWER));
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
    const from = await game.pointAtWorld(DOOR);
    const to = await game.pointAtWorld(DOOR_FITTED);
    await touches.drag(0, from, to);
    await settle(300);
    const picked = game.tracedSince(ready.index, { ev: 'pointer.down' });
    assert.deepEqual(picked.map((e) => e.object), ['door'], 'the finger took the door');
    await game.traced({ ev: 'call', method: 'doorAction' }, { from: ready.index, timeout: 5_000 });
    await game.traced({ ev: 'call', method: 'removeLifterDoor' }, { from: ready.index, timeout: 5_000 });
  });

  it('printed no errors', (t) => {
    if (!game) return t.skip('the page never loaded');
    game.assertNoErrors();
  });
});
