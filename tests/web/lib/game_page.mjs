// One load of the game's page: what it prints (the trace behind "trace: ", errors, warnings),
// when its first frame came and how it exited, and where a point of the game's view lies on the
// page, so that taps and drags aim at the game's own objects in any viewport.
import assert from 'node:assert/strict';

// Runs in the page before its scripts. The page and emscripten each hand Module's hooks around
// (emscripten copies them off and back), so the hooks are watched where they are called, on the
// object, instead of being replaced once.
function watchModuleHooks() {
  const seen = { firstFrameAt: null, exitCode: null };
  window.__tinkerlane = seen;
  const originals = new WeakMap();
  const watch = (module, name, record) => {
    let handler = module[name];
    let wrapper = null;
    Object.defineProperty(module, name, {
      configurable: true,
      enumerable: true,
      get() {
        if (!wrapper || originals.get(wrapper) !== handler) {
          const original = handler;
          wrapper = (...args) => {
            record(...args);
            return original ? original(...args) : undefined;
          };
          originals.set(wrapper, original);
        }
        return wrapper;
      },
      set(value) {
        handler = originals.has(value) ? originals.get(value) : value;
      },
    });
  };
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set(value) {
      if (value && typeof value === 'object' && value !== module) {
        watch(value, 'onFirstFrame', () => { seen.firstFrameAt ??= performance.now(); });
        watch(value, 'onExit', (code) => { seen.exitCode = code; });
      }
      module = value;
    },
  });
}

const TRACE_PREFIX = 'trace: ';

// The game's view: its camera shows 16:9, letterboxed in the canvas (frontend/letterbox.cpp), and
// a camera of orthographic size 5 at the origin (engine/camera.hpp) in the scenes driven here.
const VIEW_ASPECT = 16 / 9;
const HALF_HEIGHT = 5;

function letterbox(box) {
  let w = box.width;
  let h = Math.round(w / VIEW_ASPECT);
  if (h > box.height) {
    h = box.height;
    w = Math.min(box.width, Math.round(h * VIEW_ASPECT));
  }
  return { x: box.x + (box.width - w) / 2, y: box.y + (box.height - h) / 2, width: w, height: h };
}

// A world point as a fraction of the view, 0..1 from its top-left corner.
function worldToView([x, y]) {
  return [x / (2 * HALF_HEIGHT * VIEW_ASPECT) + 0.5, 0.5 - y / (2 * HALF_HEIGHT)];
}

// Does a trace event have every field of `fields`?
const matches = (event, fields) => Object.entries(fields).every(([key, value]) => event[key] === value);

export class GamePage {
  static async open(context, siteUrl, query = '') {
    const page = await context.newPage();
    await page.addInitScript(watchModuleHooks);
    const game = new GamePage(page);
    await page.goto(siteUrl + (query ? '?' + query : ''));
    return game;
  }

  constructor(page) {
    this.page = page;
    this.trace = [];   // events, in the order printed
    this.lines = [];   // everything else on the console: { type, text }
    this.errors = [];  // console errors and uncaught page errors
    page.on('console', (message) => {
      const text = message.text();
      if (message.type() === 'log' && text.startsWith(TRACE_PREFIX)) {
        try {
          this.trace.push(JSON.parse(text.slice(TRACE_PREFIX.length)));
        } catch {
          this.errors.push(`a trace line that is not JSON: ${text}`);
        }
        return;
      }
      this.lines.push({ type: message.type(), text });
      if (message.type() === 'error') this.errors.push(`console error: ${text} (${message.location().url})`);
    });
    page.on('pageerror', (error) => this.errors.push(`page error: ${error.message}`));
  }

  async reload() {
    this.trace.length = 0;
    await this.page.reload();
  }

  // Milliseconds from the navigation to the game's first frame.
  async firstFrame(timeout = 20_000) {
    const handle = await this.page.waitForFunction(() => window.__tinkerlane?.firstFrameAt, null,
      { timeout, polling: 20 });
    return handle.jsonValue();
  }

  async exitCode(timeout = 60_000) {
    // Wrapped, as an exit code of 0 would not end the wait.
    const handle = await this.page.waitForFunction(() => {
      const code = window.__tinkerlane?.exitCode;
      return code === null || code === undefined ? null : { code };
    }, null, { timeout, polling: 50 });
    return (await handle.jsonValue()).code;
  }

  // The first trace event with these fields, at or after index `from`, waiting up to `timeout` ms.
  async traced(fields, { from = 0, timeout = 30_000 } = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const at = this.trace.findIndex((event, i) => i >= from && matches(event, fields));
      if (at >= 0) return { event: this.trace[at], index: at };
      if (Date.now() > deadline) {
        const last = this.trace.slice(-5).map((event) => JSON.stringify(event)).join('\n  ');
        throw new Error(`no trace event ${JSON.stringify(fields)} within ${timeout} ms; the last:\n  ${last}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
  }

  tracedSince(from, fields) {
    return this.trace.slice(from).filter((event) => matches(event, fields));
  }

  // Where the game's view lies on the page, in CSS pixels.
  async view() {
    const canvas = await this.page.locator('canvas').first().boundingBox();
    assert.ok(canvas, 'the page shows no canvas');
    return letterbox(canvas);
  }

  // Page coordinates (CSS pixels) of a fraction of the game's view.
  async pointInView([fx, fy]) {
    const view = await this.view();
    return { x: view.x + fx * view.width, y: view.y + fy * view.height };
  }

  pointAtWorld(world) {
    return this.pointInView(worldToView(world));
  }

  // What the page shows in the game's view, one picture pixel a CSS pixel, as PNG bytes.
  async shownPicture() {
    return this.page.screenshot({ clip: await this.view(), scale: 'css' });
  }

  async readFile(path) {
    return Buffer.from(await this.page.evaluate((file) => Array.from(Module.FS.readFile(file)), path));
  }

  assertNoErrors() {
    assert.deepEqual(this.errors, [], 'the page reported errors');
  }
}

// Touches through the DevTools protocol, which Playwright offers only as a tap. Every event lists
// the fingers down after it, as the protocol asks; a finger left out of a move is lifted.
export class Touches {
  static async on(page) {
    return new Touches(await page.context().newCDPSession(page));
  }

  constructor(session) {
    this.session = session;
    this.down = new Map();  // id -> { x, y }
  }

  points() {
    return [...this.down].map(([id, { x, y }]) => ({ id, x, y, radiusX: 4, radiusY: 4, force: 1 }));
  }

  async send(type) {
    await this.session.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : this.points() });
  }

  async press(id, at) {
    this.down.set(id, at);
    await this.send('touchStart');
  }

  async move(id, at) {
    this.down.set(id, at);
    await this.send('touchMove');
  }

  async lift(id) {
    this.down.delete(id);
    await this.send(this.down.size ? 'touchMove' : 'touchEnd');
  }

  // A finger pressed at `from`, moved in `steps` frames' worth of moves to `to`, and lifted there.
  async drag(id, from, to, { steps = 30, stepMs = 16 } = {}) {
    await this.press(id, from);
    for (let i = 1; i <= steps; i++) {
      const f = i / steps;
      await this.move(id, { x: from.x + (to.x - from.x) * f, y: from.y + (to.y - from.y) * f });
      await new Promise((resolve) => setTimeout(resolve, stepMs));
    }
    await this.lift(id);
  }
}
