// Drives countup's page in one browser engine (COUNTUP_ENGINE, see engines.mjs),
// served on 127.0.0.1, for the suites beside it (*.test.mjs): the published
// page and its servers, the browser and its pages, clicks and taps as a child
// makes them, and reading the screen, the sound cues and the messages as a
// child meets them, against the Linux build's pictures and sounds.
import { after, before } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchEngine, pageErrors } from './engines.mjs';

export const webDir = process.env.COUNTUP_WEB_DIR;
export const work = process.env.COUNTUP_WEB_WORK;
export const soundDir = process.env.COUNTUP_SOUND_DIR;
export const engineName = process.env.COUNTUP_ENGINE || 'chromium';
// The page put together under plain names, before publishing.
export const stageDir = process.env.COUNTUP_WEB_STAGE;
export const shots = path.join(work, 'screenshots');
fs.mkdirSync(shots, { recursive: true });
export const L = JSON.parse(fs.readFileSync(path.join(work, 'pictures', 'layout.json'), 'utf8'));
// The page's windows: the menu carries the page's title, the exercise screen is
// the other borderless one, the subtraction window the framed one.
export const MENU = '.window[data-main]';
export const EXERCISE = '.window:not([data-main]):not(.framed)';
export const MINUS = '.window.framed';

// ------------------------------------------------------------ files and pixels

// A picture as the Linux build decodes it; from pictures-de/ with its German words.
export function readPpm(name, folder = 'pictures') {
  const bytes = fs.readFileSync(path.join(work, folder, name + '.ppm'));
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 40).toString('latin1'));
  const width = Number(header[1]);
  const height = Number(header[2]);
  return { width, height, rgb: bytes.subarray(header[0].length) };
}

// Channel 0 of a 16-bit PCM WAV file, as Web Audio gets it (-1 to 1).
export function readWav(file) {
  const b = fs.readFileSync(file);
  let channels = 0;
  let rate = 0;
  for (let at = 12; at + 8 <= b.length;) {
    const id = b.toString('latin1', at, at + 4);
    const size = b.readUInt32LE(at + 4);
    if (id === 'fmt ') {
      channels = b.readUInt16LE(at + 10);
      rate = b.readUInt32LE(at + 12);
      assert.equal(b.readUInt16LE(at + 22), 16, 'the cue files are 16-bit');
    } else if (id === 'data') {
      const frames = Math.floor(size / 2 / channels);
      const first = new Float32Array(frames);
      for (let i = 0; i < frames; i++) first[i] = b.readInt16LE(at + 8 + i * 2 * channels) / 32768;
      return { channels, rate, frames, first };
    }
    at += 8 + size + (size & 1);
  }
  throw new Error(file + ' has no sound data');
}
export const rightCue = readWav(path.join(soundDir, '0.wav'));
export const wrongCue = readWav(path.join(soundDir, '1.wav'));

// Which file a cue that reached Web Audio came from, or null.
export function cueFile(cue) {
  for (const [name, wav] of [['0.wav', rightCue], ['1.wav', wrongCue]]) {
    if (cue.rate !== wav.rate || cue.channels !== wav.channels || cue.frames > wav.frames) continue;
    if (cue.head.every((v, i) => v === Math.fround(wav.first[i]))) return name;
  }
  return null;
}

// A file's name in the published folder, which carries its content's hash.
export function publishedName(plain) {
  const page = fs.readFileSync(path.join(webDir, 'index.html'), 'utf8');
  const at = page.indexOf(`"${plain}": "`);
  assert.ok(at >= 0, `${plain} is not published`);
  return page.slice(at + plain.length + 5, page.indexOf('"', at + plain.length + 5));
}

// ------------------------------------------------------------ server and browser

// A plain static server of `dir`; `types` replaces the media type it sends for
// a file name's ending ({ '.wasm': 'application/octet-stream' }), and `hold`
// ({ pattern, seconds }) keeps the answer to each request whose path matches the
// regular expression `pattern` waiting that long, as a slow network would.
export function serve(dir, types = null, hold = null) {
  const args = types || hold
    ? ['-u', '-c', `import functools, http.server, json, re, sys, time
options = json.loads(sys.argv[2])
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **options['types']}
    def do_GET(self):
        hold = options['hold']
        if hold and re.search(hold['pattern'], self.path): time.sleep(hold['seconds'])
        super().do_GET()
http.server.test(HandlerClass=functools.partial(Handler, directory=sys.argv[1]), port=0, bind='127.0.0.1')`,
       dir, JSON.stringify({ types: types || {}, hold })]
    : ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir];
  return new Promise((resolve, reject) => {
    const server = spawn('python3', args, { stdio: ['ignore', 'pipe', 'ignore'] });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error('the web server ended with ' + code)));
    server.stdout.on('data', (d) => {
      const m = /port (\d+)/.exec(String(d));
      if (m) resolve({ url: `http://127.0.0.1:${m[1]}/`, stop: () => server.kill() });
    });
  });
}

// Runs `body` with a server of a copy of the published page that `change`
// (given the copy's folder) has altered, and the copy's folder.
export async function servedCopy(change, body) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'countup-web-'));
  fs.cpSync(webDir, copy, { recursive: true });
  change(copy);
  const local = await serve(copy);
  try {
    await body(local, copy);
  } finally {
    local.stop();
    fs.rmSync(copy, { recursive: true, force: true });
  }
}

// Runs `body` with a server of a copy of the published page that lacks the files
// of `folder` whose names `leaves` picks (a file's compressed copies with it).
export function servedWithout(folder, leaves, body) {
  return servedCopy((copy) => {
    for (const f of fs.readdirSync(path.join(copy, folder)).filter(leaves)) fs.rmSync(path.join(copy, folder, f));
  }, body);
}

// A script that makes the browser's languages `languages`, best first.
export function languagesScript(languages) {
  return `Object.defineProperty(Navigator.prototype, 'languages',
    { get: () => ${JSON.stringify(languages)}, configurable: true });`;
}

// The browser's languages set by the page's own first script, for an engine
// whose driver runs a script in a page only once the page has loaded: too late
// for the page, which reads them as it starts.
export function servedPreferring(languages, body) {
  return servedCopy((copy) => {
    const page = path.join(copy, 'index.html');
    const first = `<script>${languagesScript(languages)}</script>`;
    const text = fs.readFileSync(page, 'utf8');
    assert.ok(text.includes('<head>'), 'the page has no <head> to set the languages in');
    fs.writeFileSync(page, text.replace('<head>', '<head>' + first));
  }, body);
}

// The engine under test and a server of the published page, for the suite
// that calls useBrowser(); both are set before its first test.
export let engine;
export let server;

export function useBrowser() {
  before(async () => {
    server = await serve(webDir);
    engine = await launchEngine();
  });
  after(async () => {
    if (engine) await engine.close();
    if (server) server.stop();
  });
}

// Every sound the page starts, as Web Audio gets it.
export function recordCues() {
  window.countupCues = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    const b = this.buffer;
    window.countupCues.push({
      rate: b.sampleRate, channels: b.numberOfChannels, frames: b.length,
      head: Array.from(b.getChannelData(0).subarray(0, 4096)), state: this.context.state,
    });
    return start.apply(this, args);
  };
}

// The browser's languages as its settings give them to a page, best first.
// An engine whose scripts come after the page's own has them from servedPreferring.
export async function preferLanguages(page, languages) {
  if (engine.name === 'chromium') {
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setUserAgentOverride',
                   { userAgent: await engine.browser.userAgent(), acceptLanguage: languages.join(',') });
  } else if (!engine.scriptsAfterLoad) {
    await page.evaluateOnNewDocument(new Function(languagesScript(languages)));
  }
}

// A page at `url` in a private context of its own, or in `context`, for a
// browser that prefers `languages` when they are given.
export async function open(url = server.url, viewport = { width: 1024, height: 768 }, context = null, languages = null) {
  context ??= await engine.browser.createBrowserContext();
  const page = await context.newPage();
  const thrown = [];
  page.on('pageerror', (e) => thrown.push(String(e)));
  const errors = () => pageErrors(page, thrown);
  await page.setViewport(viewport);
  if (languages) await preferLanguages(page, languages);
  await page.evaluateOnNewDocument(recordCues);
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.page.firstFrameMs !== null, { timeout: 20000 });
  await shows(page, MENU);
  const p = { page, context, errors };
  return p;
}

export async function shows(page, id, visible = true) {
  await page.waitForFunction((id, visible) => {
    const w = document.querySelector(id);
    return w ? !w.hidden === visible : !visible;
  }, { timeout: 10000 }, id, visible);
}

// `w` × `h` pixels of a window's canvas at (x, y), RGBA.
export async function pixels(page, id, [x, y, w, h]) {
  const b64 = await page.evaluate((id, x, y, w, h) => {
    const c = document.querySelector(id + ' canvas');
    const d = c.getContext('2d').getImageData(x, y, w, h).data;
    let s = '';
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return btoa(s);
  }, id, x, y, w, h);
  return { width: w, height: h, rgba: Buffer.from(b64, 'base64') };
}

// Where a point of a window is on the page: the screen is scaled to the browser window.
export async function pagePoint(page, id, x, y) {
  return page.evaluate((id, x, y) => {
    const c = document.querySelector(id + ' canvas');
    const r = c.getBoundingClientRect();
    return { x: r.left + (x + 0.5) * r.width / c.width, y: r.top + (y + 0.5) * r.height / c.height };
  }, id, x, y);
}

export const middle = ([x, y, w, h]) => [x + Math.floor(w / 2), y + Math.floor(h / 2)];
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A click, and a pause long enough that the next one at the same spot is no double click.
export async function click(page, id, [x, y], options = {}) {
  const p = await pagePoint(page, id, x, y);
  await page.mouse.click(p.x, p.y, options);
  await sleep(600);
}

export async function tap(page, id, [x, y]) {
  const p = await pagePoint(page, id, x, y);
  await page.touchscreen.tap(p.x, p.y);
  await sleep(600);
}

export const digitAt = (d) => middle(L.digits[d]);

export async function cues(page) { return page.evaluate(() => window.countupCues.map((c) => c)); }

export async function waitForCues(page, n, timeout = 5000) {
  await page.waitForFunction((n) => window.countupCues.length >= n, { timeout }, n);
  return cues(page);
}

export async function dialogText(page) {
  return page.evaluate(() => {
    const d = document.getElementById('message');
    return d.open ? d.querySelector('.message-text').textContent : null;
  });
}

// ------------------------------------------------------------ reading the screen

export const panels = readPpm('Img_zapl');
export const background = readPpm('Imagefonplus');

export function differs(shot, sx, sy, picture, px, py) {
  const i = (sy * shot.width + sx) * 4;
  const j = (py * picture.width + px) * 3;
  return Math.abs(shot.rgba[i] - picture.rgb[j]) + Math.abs(shot.rgba[i + 1] - picture.rgb[j + 1]) +
         Math.abs(shot.rgba[i + 2] - picture.rgb[j + 2]) > 40;
}

// Counters in a panel, counted as a child counts them: where the panel's plain
// inside no longer shows.
export function countGroup(shot, left) {
  const [px, py] = L.panelsAt;
  const occupied = (x0, y0, y1) => {
    let changed = 0;
    for (let y = y0; y < y1; y++)
      for (let x = x0 + 8; x < x0 + 42; x++) changed += differs(shot, x, y, panels, x - px, y - py);
    return changed > 60;
  };
  const step = L.counterStep;
  const twoRows = occupied(left, 46, 64) || occupied(left + step, 46, 64);
  let n = 0;
  for (let i = 0; i < 5; i++) {
    if (twoRows) n += occupied(left + step * i, 50, 90) + occupied(left + 5 + step * i, 105, 145);
    else n += occupied(left + step * i, 78, 112);
  }
  return n;
}

export async function readProblem(page) {
  const shot = await pixels(page, EXERCISE, [0, 0, 800, 600]);
  return [countGroup(shot, L.groupLeft[0]), countGroup(shot, L.groupLeft[1])];
}

export function equalsPicture(shot, picture, left, top) {
  for (let y = 0; y < picture.height; y++)
    for (let x = 0; x < picture.width; x++) {
      const i = ((top + y) * shot.width + left + x) * 4;
      const j = (y * picture.width + x) * 3;
      if (shot.rgba[i] !== picture.rgb[j] || shot.rgba[i + 1] !== picture.rgb[j + 1] ||
          shot.rgba[i + 2] !== picture.rgb[j + 2]) return false;
    }
  return true;
}

// Which reward stands in the reward box, if any, its words as in `folder`'s pictures.
export async function rewardShown(page, folder = 'pictures') {
  const [bx, by, bw, bh] = L.rewardBox;
  const shot = await pixels(page, EXERCISE, [0, 0, 800, 600]);
  for (let n = 1; n <= 20; n++) {
    const r = readPpm('Image' + n, folder);
    for (const dx of [Math.floor((bw - r.width) / 2), Math.ceil((bw - r.width) / 2)])
      for (const dy of [Math.floor((bh - r.height) / 2), Math.ceil((bh - r.height) / 2)])
        if (equalsPicture(shot, r, bx + dx, by + dy)) return n;
  }
  return 0;
}

export async function play(page, how = click) {
  await how(page, MENU, middle(L.play));
  await shows(page, EXERCISE);
  // The problem comes a tenth of a second after the screen.
  await sleep(400);
}

// ------------------------------------------------------------ comparing

// How many pixels of the menu differ from the Linux build's menu in `reference`
// (native-menu.rgb, native-menu-de.rgb), and where the first is.
export async function menuDifference(page, reference) {
  const native = fs.readFileSync(path.join(work, reference));
  const shot = await pixels(page, MENU, [0, 0, 800, 600]);
  let mismatches = 0;
  let first = null;
  for (let i = 0; i < 800 * 600; i++) {
    if (shot.rgba[i * 4] !== native[i * 3] || shot.rgba[i * 4 + 1] !== native[i * 3 + 1] ||
        shot.rgba[i * 4 + 2] !== native[i * 3 + 2]) {
      mismatches++;
      if (first === null) first = `(${i % 800}, ${Math.floor(i / 800)})`;
    }
  }
  return { mismatches, first };
}

// The language files the page fetched, by their plain names ("words/de.pack"),
// once what it fetches after the first frame is in too.
export async function fetchedLanguageFiles(page) {
  await page.evaluate(() => Module.page.fetchedFiles());
  const names = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name));
  const published = await page.evaluate(() => countupPublished.addresses);
  return Object.keys(published).filter((plain) => /^(words|messages)\//.test(plain) &&
                                                  names.some((name) => name.endsWith('/' + published[plain])));
}

// A whole problem solved up to its reward: both numbers, then their sum.
export async function solve(page, folder = 'pictures') {
  await play(page);
  const [a, b] = await readProblem(page);
  assert.ok(a >= 1 && b >= 1 && a + b <= 5, `level 1 problem, read ${a} + ${b}`);
  for (const [i, digit] of [a, b, a + b].entries()) {
    await click(page, EXERCISE, digitAt(digit));
    await waitForCues(page, i + 1);
  }
  assert.deepEqual((await cues(page)).map(cueFile), ['0.wav', '0.wav', '0.wav']);
  await sleep(1300);
  assert.equal(await rewardShown(page, folder), 1, 'the reward stands in its box');
}

// Until the service worker has kept every file of this version.
export async function kept(page) {
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration || !registration.active) return false;
    const names = await caches.keys();
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 5;
  }, { timeout: 60000 });
}
