// Once loaded, the game plays offline: the service worker keeps every file, and a reload with the
// server gone draws the first frame again.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { desktop } from '../lib/chromium.mjs';
import { browserSuite } from '../lib/browser_suite.mjs';
import { GamePage } from '../lib/game_page.mjs';

const suite = browserSuite();

test('a reload with the server stopped plays from the service worker', async () => {
  const context = await suite.browser.newContext(desktop);
  const game = await GamePage.open(context, suite.site.url, 'seed=1');
  await game.firstFrame();
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  await game.page.waitForFunction(() => navigator.serviceWorker.controller?.state === 'activated');
  game.assertNoErrors();

  await suite.site.stop();
  await game.reload();
  await game.firstFrame();
  assert.ok(await game.page.evaluate(() => navigator.serviceWorker.controller !== null), 'the service worker serves the page');
  game.assertNoErrors();
});
