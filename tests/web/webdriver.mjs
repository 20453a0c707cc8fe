// A small W3C WebDriver client over plain HTTP, for WebKitGTK: WebKitWebDriver
// drives MiniBrowser, and this gives the tests the few page operations they use
// through puppeteer elsewhere (evaluate, wait, mouse, touch, keys, screenshots).
// One session is one browser with its own profile, so a "context" here is a
// session of its own.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function freePort() {
  return new Promise((resolve, reject) => {
    const s = net.createServer();
    s.on('error', reject);
    s.listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => resolve(port));
    });
  });
}

// The keys the tests press, as WebDriver names them.
const keys = { Space: ' ', Enter: '\uE007', Escape: '\uE00C', Tab: '\uE004', Backspace: '\uE003', Shift: '\uE008' };

class WebDriverPage {
  constructor(driver, session) {
    this.driver = driver;
    this.session = session;
    this.errors = [];
    this.onNewDocument = [];
    this.pointerDown = null;
    this.mouse = {
      click: (x, y, options = {}) => this.#mouseClick(x, y, options.count || 1),
      move: (x, y, options = {}) => this.#mouseMove(x, y, options.steps || 1),
      down: () => this.#pointer('mouse', [{ type: 'pointerDown', button: 0 }]),
      up: () => this.#pointer('mouse', [{ type: 'pointerUp', button: 0 }]),
    };
    this.touchscreen = {
      tap: (x, y) => this.#pointer('touch', [
        { type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
        { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 50 }, { type: 'pointerUp', button: 0 }]),
    };
    const keyActions = (list) => this.#command('POST', '/actions', {
      actions: [{ type: 'key', id: 'keyboard', actions: list }],
    });
    this.keyboard = {
      // One key, or keys held together ("Shift+Tab") in one sequence: the
      // driver lets go of every key at the end of each.
      press: (name) => {
        const values = (name.length > 1 ? name.split('+') : [name]).map((n) => keys[n] ?? n);
        return keyActions([...values.map((value) => ({ type: 'keyDown', value })),
                           ...values.reverse().map((value) => ({ type: 'keyUp', value }))]);
      },
    };
    this.mousePosition = { x: 0, y: 0 };
  }

  #command(method, suffix, body) { return this.driver.request(method, `/session/${this.session}${suffix}`, body); }

  async #pointer(kind, actions) {
    await this.#command('POST', '/actions', {
      actions: [{ type: 'pointer', id: kind, parameters: { pointerType: kind }, actions }],
    });
  }

  async #mouseClick(x, y, count) {
    const actions = [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' }];
    for (let i = 0; i < count; i++) actions.push({ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 });
    await this.#pointer('mouse', actions);
    this.mousePosition = { x, y };
  }

  async #mouseMove(x, y, steps) {
    const from = this.mousePosition;
    const actions = [];
    for (let i = 1; i <= steps; i++) {
      actions.push({ type: 'pointerMove', origin: 'viewport', duration: 20,
                     x: Math.round(from.x + (x - from.x) * i / steps), y: Math.round(from.y + (y - from.y) * i / steps) });
    }
    await this.#pointer('mouse', actions);
    this.mousePosition = { x, y };
  }

  on(event, listener) {
    if (event === 'pageerror') this.errorListener = listener;
  }

  // The window is sized so that its inside, the page's viewport, is as asked.
  async setViewport({ width, height }) {
    await this.#command('POST', '/window/rect', { width, height });
    const inner = await this.evaluate(() => [window.innerWidth, window.innerHeight]);
    const rect = await this.#command('GET', '/window/rect');
    await this.#command('POST', '/window/rect',
                        { width: rect.width + width - inner[0], height: rect.height + height - inner[1] });
  }

  // Classic WebDriver has no script that runs before the page's own: these run
  // right after each navigation, which is early enough for what the tests watch.
  async evaluateOnNewDocument(fn) { this.onNewDocument.push(fn); }

  async goto(url) {
    await this.#command('POST', '/url', { url });
    // Errors the page throws from now on, read by pageErrors().
    await this.evaluate(() => {
      window.countupErrors = [];
      window.addEventListener('error', (e) => window.countupErrors.push(String(e.error || e.message)));
      window.addEventListener('unhandledrejection', (e) => window.countupErrors.push(String(e.reason)));
    });
    for (const fn of this.onNewDocument) await this.evaluate(fn);
  }

  async reload() { await this.goto(await this.#command('GET', '/url')); }

  async pageErrors() { return this.evaluate(() => window.countupErrors || []); }

  async evaluate(fn, ...args) {
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => (${fn}).apply(null, arguments[0]))
        .then((value) => done({ value: value === undefined ? null : value }), (e) => done({ error: String(e && e.stack || e) }));`;
    const result = await this.#command('POST', '/execute/async', { script, args: [args] });
    if (result && result.error) throw new Error('in the page: ' + result.error);
    return result ? result.value : null;
  }

  // Polls until `fn` gives a true value. A page still loading may not have what
  // `fn` reads yet: an error in the page counts as "not yet".
  async waitForFunction(fn, { timeout = 30000 } = {}, ...args) {
    const end = Date.now() + timeout;
    let last = null;
    for (;;) {
      try {
        const value = await this.evaluate(fn, ...args);
        if (value) return value;
      } catch (error) {
        if (!String(error.message).startsWith('in the page')) throw error;
        last = error;
      }
      if (Date.now() > end) throw new Error(`waiting for ${fn} failed: ${timeout} ms exceeded${last ? `; ${last.message}` : ''}`);
      await sleep(100);
    }
  }

  // Closes this page's window. WebDriver ends the session with its last window,
  // so a blank one is opened first for the context's next page.
  async close() {
    const handles = await this.#command('GET', '/window/handles');
    if (handles.length === 1) {
      const { handle } = await this.#command('POST', '/window/new', { type: 'tab' });
      await this.#command('DELETE', '/window');
      await this.#command('POST', '/window', { handle });
    } else {
      const left = await this.#command('DELETE', '/window');
      await this.#command('POST', '/window', { handle: left[0] });
    }
  }

  async title() { return this.#command('GET', '/title'); }

  async screenshot({ path: file }) {
    const png = Buffer.from(await this.#command('GET', '/screenshot'), 'base64');
    if (file) fs.writeFileSync(file, png);
    return png;
  }

  async $(selector) {
    const present = await this.evaluate((s) => !!document.querySelector(s), selector);
    if (!present) return null;
    return {
      boundingBox: () => this.evaluate((s) => {
        const r = document.querySelector(s).getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
      }, selector),
    };
  }

  async $eval(selector, fn, ...args) {
    return this.evaluate((s, f, a) => (0, eval)('(' + f + ')')(document.querySelector(s), ...a), selector, String(fn), args);
  }

  async $$eval(selector, fn) {
    return this.evaluate((s, f) => (0, eval)('(' + f + ')')(Array.from(document.querySelectorAll(s))), selector, String(fn));
  }

  async click(selector) {
    const box = await (await this.$(selector)).boundingBox();
    await this.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  }
}

class WebDriverContext {
  constructor(driver, session) {
    this.driver = driver;
    this.session = session;
  }

  // One page at a time: the session's current window.
  async newPage() { return new WebDriverPage(this.driver, this.session); }

  async close() { await this.driver.request('DELETE', `/session/${this.session}`).catch(() => {}); }
}

// WebKitWebDriver on a free port, launching `binary` (MiniBrowser) for each
// session with `args`. Needs a display (the tests run it on Xvfb).
export async function launchWebDriver({ driver = 'WebKitWebDriver', binary, args = [] }) {
  const port = await freePort();
  const log = fs.mkdtempSync(path.join(os.tmpdir(), 'countup-webdriver-'));
  const out = fs.openSync(path.join(log, 'driver.log'), 'w');
  const process = spawn(driver, [`--port=${port}`, '--host=127.0.0.1'], { stdio: ['ignore', out, out] });
  const base = `http://127.0.0.1:${port}`;
  const request = async (method, suffix, body) => {
    const response = await fetch(base + suffix, {
      method, headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) {
      const v = answer.value || {};
      throw new Error(`WebDriver ${method} ${suffix}: ${v.error}: ${v.message}`);
    }
    return answer.value;
  };
  for (let tries = 0; ; tries++) {
    try {
      await request('GET', '/status');
      break;
    } catch (error) {
      if (tries > 100) throw new Error(`${driver} did not start: ${fs.readFileSync(path.join(log, 'driver.log'), 'utf8')}`);
      await sleep(100);
    }
  }
  const driverHandle = { request };
  const sessions = new Set();
  return {
    // WebKitWebDriver runs one session at a time: a new context ends the one before.
    async createBrowserContext() {
      for (const id of sessions) await request('DELETE', `/session/${id}`).catch(() => {});
      sessions.clear();
      const { sessionId } = await request('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args } } },
      });
      sessions.add(sessionId);
      // Scripts that wait for the program's cues and frames take their time.
      await request('POST', `/session/${sessionId}/timeouts`, { script: 60000 });
      return new WebDriverContext(driverHandle, sessionId);
    },
    // Ends the sessions still open, which closes their browsers, then the driver.
    async close() {
      for (const id of sessions) await request('DELETE', `/session/${id}`).catch(() => {});
      process.kill();
      fs.rmSync(log, { recursive: true, force: true });
    },
  };
}
