// What a player waits for and downloads, and how steady the frames are, printed as figures; the
// firm targets are asserted.
import assert from 'node:assert/strict';
import fs from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import zlib from 'node:zlib';
import { desktop } from '../lib/chromium.mjs';
import { browserSuite } from '../lib/browser_suite.mjs';
import { GamePage } from '../lib/game_page.mjs';

const MOST_DOWNLOAD_GZIP = 4_000_000;  // bytes
const LONGEST_FIRST_FRAME = 2_000;     // ms from the navigation
// The frame figures are reported against a 60 Hz frame, not asserted: on two cores their p99 was
// 15.9 ms in one run and 18.7 ms in another, with the machine busy elsewhere.
const FRAME_BUDGET = 1000 / 60;        // ms
// The whole game takes about 220 s in the window; its first minute plays the menu, the loading,
// the frame station and the start of the body parts, with three scene switches.
const WINDOW_SECONDS = 60;

const suite = browserSuite();
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

// A load in a new context, with nothing cached: when its first frame came, and when the game's
// own files were all in (from the navigation, in ms).
async function coldLoad() {
  const game = await GamePage.open(await suite.browser.newContext(desktop), suite.site.url, 'seed=1');
  const firstFrame = await game.firstFrame();
  const downloaded = await game.page.evaluate(() => Math.max(...performance.getEntriesByType('resource')
    .filter((entry) => /\/tinkerlane\.(js|wasm|data)$/.test(entry.name)).map((entry) => entry.responseEnd)));
  return { game, firstFrame, downloaded };
}

test('a first load downloads at most 4 MB gzipped and shows its first frame within 2 s', async (t) => {
  const first = await coldLoad();
  // The service worker's copies of every file belong to the first load too.
  await first.game.page.evaluate(() => navigator.serviceWorker.ready);
  first.game.assertNoErrors();
  const files = [...new Set(suite.site.downloads.map((d) => d.file))].sort();
  let raw = 0;
  let gzip = 0;
  for (const file of files) {
    const body = await fs.readFile(file);
    const packed = zlib.gzipSync(body, { level: 9 }).length;
    raw += body.length;
    gzip += packed;
    t.diagnostic(`  ${path.relative(suite.site.root, file).padEnd(36)} ${String(body.length).padStart(9)} B raw ${String(packed).padStart(9)} B gzip`);
  }
  t.diagnostic(`first load: ${files.length} files, ${mb(raw)} raw, ${mb(gzip)} gzip -9 (at most ${mb(MOST_DOWNLOAD_GZIP)})`);

  // The faster of two cold loads: a machine busy elsewhere for a moment slows one, a slow start both.
  const second = await coldLoad();
  second.game.assertNoErrors();
  for (const [name, load] of [['first', first], ['second', second]]) {
    t.diagnostic(`${name} cold load: the game's files in after ${load.downloaded.toFixed(0)} ms, ` +
      `its first frame after ${load.firstFrame.toFixed(0)} ms (at most ${LONGEST_FIRST_FRAME} ms)`);
  }
  const firstFrame = Math.min(first.firstFrame, second.firstFrame);
  assert.ok(gzip <= MOST_DOWNLOAD_GZIP, `the first load downloads ${mb(gzip)} gzipped`);
  assert.ok(firstFrame <= LONGEST_FIRST_FRAME, `the first frame came after ${firstFrame.toFixed(0)} ms`);
});

// The game's own --stats report, printed at its exit: "  interval   p50   p99   max" in ms, from
// one presented frame to the next.
function frameTimes(lines) {
  const row = lines.find((line) => /^\s*interval\s/.test(line));
  assert.ok(row, `no frame times in the stats report:\n${lines.join('\n')}`);
  const [p50, p99, max] = row.trim().split(/\s+/).slice(1).map(Number);
  return { p50, p99, max };
}

test(`frame times over ${WINDOW_SECONDS} s of autoplay in the window`, async (t) => {
  const context = await suite.browser.newContext(desktop);
  const game = await GamePage.open(context, suite.site.url,
    `autoplay&seed=3&loops=1&stats&renderer=software&seconds=${WINDOW_SECONDS}`);
  assert.equal(await game.exitCode((WINDOW_SECONDS + 60) * 1000), 0);
  const report = game.lines.map((l) => l.text);
  const start = report.findIndex((line) => line.startsWith('stats:'));
  assert.ok(start >= 0, 'the game printed no stats report');
  for (const line of report.slice(start)) t.diagnostic(line);
  const { p50, p99, max } = frameTimes(report.slice(start));
  t.diagnostic(`frame interval p50 ${p50} ms, p99 ${p99} ms, max ${max} ms (budget ${FRAME_BUDGET.toFixed(1)} ms)`);
  game.assertNoErrors();
});
