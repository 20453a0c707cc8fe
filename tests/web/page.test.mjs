// countup's page in one browser engine (COUNTUP_ENGINE, see engines.mjs), served
// on 127.0.0.1: the menu against the Linux build's, the exercise played as a child plays it with
// mouse and finger, the sound cues as Web Audio gets them, a missing sound file,
// the subtraction window and Exit.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchEngine, pageErrors } from './engines.mjs';

const webDir = process.env.COUNTUP_WEB_DIR;
const work = process.env.COUNTUP_WEB_WORK;
const soundDir = process.env.COUNTUP_SOUND_DIR;
const engineName = process.env.COUNTUP_ENGINE || 'chromium';
// The page put together under plain names, before publishing.
const stageDir = process.env.COUNTUP_WEB_STAGE;
const shots = path.join(work, 'screenshots');
fs.mkdirSync(shots, { recursive: true });
const L = JSON.parse(fs.readFileSync(path.join(work, 'pictures', 'layout.json'), 'utf8'));
// The page's windows: the menu carries the page's title, the exercise screen is
// the other borderless one, the subtraction window the framed one.
const MENU = '.window[data-main]';
const EXERCISE = '.window:not([data-main]):not(.framed)';
const MINUS = '.window.framed';

// ------------------------------------------------------------ files and pixels

// A picture as the Linux build decodes it; from pictures-de/ with its German words.
function readPpm(name, folder = 'pictures') {
  const bytes = fs.readFileSync(path.join(work, folder, name + '.ppm'));
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 40).toString('latin1'));
  const width = Number(header[1]);
  const height = Number(header[2]);
  return { width, height, rgb: bytes.subarray(header[0].length) };
}

// Channel 0 of a 16-bit PCM WAV file, as Web Audio gets it (-1 to 1).
function readWav(file) {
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
const rightCue = readWav(path.join(soundDir, '0.wav'));
const wrongCue = readWav(path.join(soundDir, '1.wav'));

// Which file a cue that reached Web Audio came from, or null.
function cueFile(cue) {
  for (const [name, wav] of [['0.wav', rightCue], ['1.wav', wrongCue]]) {
    if (cue.rate !== wav.rate || cue.channels !== wav.channels || cue.frames > wav.frames) continue;
    if (cue.head.every((v, i) => v === Math.fround(wav.first[i]))) return name;
  }
  return null;
}

// A file's name in the published folder, which carries its content's hash.
function publishedName(plain) {
  const page = fs.readFileSync(path.join(webDir, 'index.html'), 'utf8');
  const at = page.indexOf(`"${plain}": "`);
  assert.ok(at >= 0, `${plain} is not published`);
  return page.slice(at + plain.length + 5, page.indexOf('"', at + plain.length + 5));
}

// ------------------------------------------------------------ server and browser

// A plain static server of `dir`; `types` replaces the media type it sends for
// a file name's ending ({ '.wasm': 'application/octet-stream' }).
function serve(dir, types = null) {
  const args = types
    ? ['-u', '-c', `import functools, http.server, json, sys
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **json.loads(sys.argv[2])}
http.server.test(HandlerClass=functools.partial(Handler, directory=sys.argv[1]), port=0, bind='127.0.0.1')`,
       dir, JSON.stringify(types)]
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
async function servedCopy(change, body) {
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
function servedWithout(folder, leaves, body) {
  return servedCopy((copy) => {
    for (const f of fs.readdirSync(path.join(copy, folder)).filter(leaves)) fs.rmSync(path.join(copy, folder, f));
  }, body);
}

// A script that makes the browser's languages `languages`, best first.
function languagesScript(languages) {
  return `Object.defineProperty(Navigator.prototype, 'languages',
    { get: () => ${JSON.stringify(languages)}, configurable: true });`;
}

// The browser's languages set by the page's own first script, for an engine
// whose driver runs a script in a page only once the page has loaded: too late
// for the page, which reads them as it starts.
function servedPreferring(languages, body) {
  return servedCopy((copy) => {
    const page = path.join(copy, 'index.html');
    const first = `<script>${languagesScript(languages)}</script>`;
    const text = fs.readFileSync(page, 'utf8');
    assert.ok(text.includes('<head>'), 'the page has no <head> to set the languages in');
    fs.writeFileSync(page, text.replace('<head>', '<head>' + first));
  }, body);
}

let engine;
let server;

before(async () => {
  server = await serve(webDir);
  engine = await launchEngine();
});

after(async () => {
  if (engine) await engine.close();
  if (server) server.stop();
});

// Every sound the page starts, as Web Audio gets it.
function recordCues() {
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
async function preferLanguages(page, languages) {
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
async function open(url = server.url, viewport = { width: 1024, height: 768 }, context = null, languages = null) {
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

async function shows(page, id, visible = true) {
  await page.waitForFunction((id, visible) => {
    const w = document.querySelector(id);
    return w ? !w.hidden === visible : !visible;
  }, { timeout: 10000 }, id, visible);
}

// `w` × `h` pixels of a window's canvas at (x, y), RGBA.
async function pixels(page, id, [x, y, w, h]) {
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
async function pagePoint(page, id, x, y) {
  return page.evaluate((id, x, y) => {
    const c = document.querySelector(id + ' canvas');
    const r = c.getBoundingClientRect();
    return { x: r.left + (x + 0.5) * r.width / c.width, y: r.top + (y + 0.5) * r.height / c.height };
  }, id, x, y);
}

const middle = ([x, y, w, h]) => [x + Math.floor(w / 2), y + Math.floor(h / 2)];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A click, and a pause long enough that the next one at the same spot is no double click.
async function click(page, id, [x, y], options = {}) {
  const p = await pagePoint(page, id, x, y);
  await page.mouse.click(p.x, p.y, options);
  await sleep(600);
}

async function tap(page, id, [x, y]) {
  const p = await pagePoint(page, id, x, y);
  await page.touchscreen.tap(p.x, p.y);
  await sleep(600);
}

const digitAt = (d) => middle(L.digits[d]);

async function cues(page) { return page.evaluate(() => window.countupCues.map((c) => c)); }

async function waitForCues(page, n, timeout = 5000) {
  await page.waitForFunction((n) => window.countupCues.length >= n, { timeout }, n);
  return cues(page);
}

async function dialogText(page) {
  return page.evaluate(() => {
    const d = document.getElementById('message');
    return d.open ? d.querySelector('.message-text').textContent : null;
  });
}

// ------------------------------------------------------------ reading the screen

const panels = readPpm('Img_zapl');
const background = readPpm('Imagefonplus');

function differs(shot, sx, sy, picture, px, py) {
  const i = (sy * shot.width + sx) * 4;
  const j = (py * picture.width + px) * 3;
  return Math.abs(shot.rgba[i] - picture.rgb[j]) + Math.abs(shot.rgba[i + 1] - picture.rgb[j + 1]) +
         Math.abs(shot.rgba[i + 2] - picture.rgb[j + 2]) > 40;
}

// Counters in a panel, counted as a child counts them: where the panel's plain
// inside no longer shows.
function countGroup(shot, left) {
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

async function readProblem(page) {
  const shot = await pixels(page, EXERCISE, [0, 0, 800, 600]);
  return [countGroup(shot, L.groupLeft[0]), countGroup(shot, L.groupLeft[1])];
}

function equalsPicture(shot, picture, left, top) {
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
async function rewardShown(page, folder = 'pictures') {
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

async function play(page, how = click) {
  await how(page, MENU, middle(L.play));
  await shows(page, EXERCISE);
  // The problem comes a tenth of a second after the screen.
  await sleep(400);
}

// ------------------------------------------------------------ the tests

// How many pixels of the menu differ from the Linux build's menu in `reference`
// (native-menu.rgb, native-menu-de.rgb), and where the first is.
async function menuDifference(page, reference) {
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
async function fetchedLanguageFiles(page) {
  await page.evaluate(() => Module.page.fetchedFiles());
  const names = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => e.name));
  const published = await page.evaluate(() => countupPublished.addresses);
  return Object.keys(published).filter((plain) => /^(words|messages)\//.test(plain) &&
                                                  names.some((name) => name.endsWith('/' + published[plain])));
}

describe('the page', () => {
  test('the menu equals the Linux build\'s, pixel for pixel, the page is titled by the program, and the code came once',
       async () => {
    const { page, context, errors } = await open();
    const { mismatches, first } = await menuDifference(page, 'native-menu.rgb');
    assert.equal(mismatches, 0, `${mismatches} pixels differ from the Linux build's menu, the first at ${first}`);
    // The page asks for the code at the top of its head; a loader that did not
    // take that early response would fetch the code a second time.
    const codeFetches = await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((e) => /\/countup\.[0-9a-f]+\.wasm$/.test(e.name)).length);
    assert.equal(codeFetches, 1);
    // The program sets no title: its file's name gives it, first letter as it stands.
    assert.equal(await page.title(), 'countup');
    const ms = await page.evaluate(() => Module.page.firstFrameMs);
    console.log(`first frame ${ms.toFixed(0)} ms after navigation`);
    fs.writeFileSync(path.join(work, 'first-frame-ms.txt'), ms.toFixed(0) + '\n');
    await page.screenshot({ path: path.join(shots, 'desktop-menu.png') });
    assert.deepEqual(await errors(), []);
    await context.close();
  });

  test('a child solves a problem digit by digit up to the reward, hears every cue and goes on with a key', async () => {
    const { page, context, errors } = await open();
    await play(page);
    const [a, b] = await readProblem(page);
    assert.ok(a >= 1 && b >= 1 && a + b <= 5, `level 1 problem, read ${a} + ${b}`);

    // 0 is never the first digit of a number: the wrong cue.
    await click(page, EXERCISE, digitAt(0));
    let heard = await waitForCues(page, 1);
    assert.equal(cueFile(heard[0]), '1.wav');
    if (engine.audioRuns) assert.equal(heard[0].state, 'running');
    else console.log(`# ${engine.name}: the cue reached Web Audio, whose context is ${heard[0].state}`);

    // Two quick clicks on the right digit enter it once: one right cue, and the
    // second number is still to come.
    await click(page, EXERCISE, digitAt(a), { count: 2 });
    heard = await waitForCues(page, 2);
    await sleep(1500);
    heard = await cues(page);
    assert.deepEqual(heard.map(cueFile), ['1.wav', '0.wav'], 'a double click entered its digit twice');

    await click(page, EXERCISE, digitAt(b));
    await waitForCues(page, 3);
    await click(page, EXERCISE, digitAt(a + b));
    heard = await waitForCues(page, 4);
    assert.deepEqual(heard.map(cueFile), ['1.wav', '0.wav', '0.wav', '0.wav']);
    await sleep(1300);
    const reward = await rewardShown(page);
    assert.equal(reward, 1, 'the first reward stands in its box');
    await page.screenshot({ path: path.join(shots, 'desktop-reward.png') });

    await page.keyboard.press(' ');
    await sleep(500);
    assert.equal(await rewardShown(page), 0, 'a key brings the next problem');
    const [c, d] = await readProblem(page);
    assert.ok(c >= 1 && d >= 1, 'the next problem shows its counters');
    assert.deepEqual(await errors(), []);
    await context.close();
  });

  test('taps made during a cue count afterwards, in order; Enter and Escape go on, Tab does not', async () => {
    const { page, context, errors } = await open(server.url, { width: 1024, height: 768, hasTouch: true });
    await play(page);
    for (const key of ['Enter', 'Escape']) {
      const [a, b] = await readProblem(page);
      const before = (await cues(page)).length;
      // The three answers tapped in a row: every tap after the first lands while
      // a cue holds the exercise. Far enough apart to be no double tap.
      for (const d of [a, b, a + b]) {
        const p = await pagePoint(page, EXERCISE, ...digitAt(d));
        await page.touchscreen.tap(p.x, p.y);
        await sleep(900);
      }
      const heard = await waitForCues(page, before + 3, 8000);
      assert.deepEqual(heard.slice(before).map(cueFile), ['0.wav', '0.wav', '0.wav'], `${a} + ${b}`);
      await sleep(1300);
      const reward = await rewardShown(page);
      assert.ok(reward > 0, `the reward stands after ${a} + ${b} = ${a + b} tapped during the cues`);
      await page.keyboard.press('Tab');
      await sleep(500);
      assert.equal(await rewardShown(page), reward, 'Tab moved on from the reward');
      await page.keyboard.press(key);
      await sleep(500);
      assert.equal(await rewardShown(page), 0, `${key} does not bring the next problem`);
    }
    assert.deepEqual(await errors(), []);
    await context.close();
  });

  // Freezing a page and slowing the network are Chromium's own protocol.
  test('a page frozen in the background during a cue comes back to the same exercise',
       { skip: engineName !== 'chromium' }, async () => {
    const { page, context, errors } = await open();
    await play(page);
    const [a, b] = await readProblem(page);
    await click(page, EXERCISE, digitAt(a));
    const cdp = await page.createCDPSession();
    // What a browser does to a hidden tab to save power: no timers, no frames.
    await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
    await sleep(2500);
    await cdp.send('Page.setWebLifecycleState', { state: 'active' });
    await sleep(1200);
    assert.deepEqual(await readProblem(page), [a, b], 'another problem came back');
    await click(page, EXERCISE, digitAt(b));
    await click(page, EXERCISE, digitAt(a + b));
    const heard = await waitForCues(page, 3);
    assert.deepEqual(heard.map(cueFile), ['0.wav', '0.wav', '0.wav']);
    await sleep(1300);
    assert.ok(await rewardShown(page) > 0, 'no reward after the frozen cue');
    assert.deepEqual(await errors(), []);
    await context.close();
  });

  test('a child quicker than the network: Play waits with the loading bar, then the exercise comes',
       { skip: engineName !== 'chromium' }, async () => {
    const context = await engine.browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.setViewport({ width: 1024, height: 768 });
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    // Slow enough that the exercise's pictures take seconds after the menu is up.
    await cdp.send('Network.emulateNetworkConditions',
                   { offline: false, latency: 100, downloadThroughput: 150 * 1024, uploadThroughput: 100 * 1024 });
    await page.goto(server.url);
    await page.waitForFunction(() => window.Module && Module.page.firstFrameMs !== null, { timeout: 60000 });
    const bar = () => page.evaluate(() => {
      const note = document.getElementById('loading');
      return { shown: !note.hidden && note.classList.contains('waiting'),
               percent: Number(note.querySelector('.bar').getAttribute('aria-valuenow')) };
    });
    await click(page, MENU, middle(L.play));
    const waiting = await bar();
    assert.ok(waiting.shown, 'Play shows nothing while it waits');
    await page.screenshot({ path: path.join(shots, 'desktop-play-waits.png') });
    await page.waitForFunction(() => Number(document.querySelector('#loading .bar').getAttribute('aria-valuenow')) > 0,
                               { timeout: 20000 });
    await shows(page, EXERCISE);
    assert.equal((await bar()).shown, false, 'the bar stays over the exercise');
    assert.equal((await bar()).percent, 100, 'the bar did not reach its end');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a server that sends the code without its WebAssembly type still gets the page started', async () => {
    const local = await serve(webDir, { '.wasm': 'application/octet-stream' });
    try {
      const { page, context, errors } = await open(local.url);
      const sent = await page.evaluate(() => fetch(countupPublished.addresses['countup.wasm'], { cache: 'no-store' })
        .then((r) => r.headers.get('Content-Type')));
      assert.equal(sent, 'application/octet-stream', 'the server sent the code with its own type after all');
      const { mismatches, first } = await menuDifference(page, 'native-menu.rgb');
      assert.equal(mismatches, 0, `${mismatches} pixels differ from the Linux build's menu, the first at ${first}`);
      assert.ok(await page.$eval('#loading', (n) => n.hidden), 'the loading note stayed');
      assert.deepEqual(await errors(), []);
      await context.close();
    } finally {
      local.stop();
    }
  });

  test('a file that cannot be fetched ends in a sentence on the page, never in an endless "Loading"', async () => {
    const cases = [
      { remove: 'countup.js', words: /could not be loaded/ },
      { remove: 'countup.wasm', words: /could not be loaded/ },
      // In the language the address asks for, though the program never came to choose it.
      { remove: 'countup.wasm', query: '?lang=de', words: /countup konnte nicht geladen werden\./ },
      { remove: 'countup.wasm', query: '?lang=ar', words: /تعذّر تحميل countup\./, dir: 'rtl' },
      { remove: 'pictures/Img_zapl.jpg', words: /pictures\/Img_zapl\.jpg.*press Play again/s, atPlay: true },
      // The words of the exercise's pictures are as needed as the pictures: without them the exercise would mix English in.
      { remove: 'words/de.later.pack', query: '?lang=de', words: /words\/de\.later\.pack.*Spielen/s, atPlay: true },
    ];
    for (const c of cases) {
      await servedCopy((copy) => fs.rmSync(path.join(copy, publishedName(c.remove))), (local, copy) =>
        failsWithASentence(c, local, copy));
    }
  });

  // One case of the test above: the page at `local`, served from `copy`, which lacks `c.remove`.
  async function failsWithASentence(c, local, copy) {
    const context = await engine.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.goto(local.url + (c.query || ''));
      if (c.atPlay) {
        await page.waitForFunction(() => window.Module && Module.page.firstFrameMs !== null, { timeout: 20000 });
        await click(page, MENU, middle(L.play));
        await page.waitForFunction(() => document.getElementById('message').open, { timeout: 10000 });
        assert.match(await dialogText(page), c.words, c.remove);
        await page.click('#message button');
        await sleep(300);
        assert.ok(await page.evaluate((id) => { const w = document.querySelector(id); return !w || w.hidden; }, EXERCISE),
                  'the exercise came without its pictures');
        // The file is back: the next Play fetches it again and the exercise comes.
        fs.cpSync(path.join(webDir, publishedName(c.remove)), path.join(copy, publishedName(c.remove)));
        await click(page, MENU, middle(L.play));
        await shows(page, EXERCISE);
      } else {
        await page.waitForFunction(() => document.getElementById('loading').classList.contains('failed'),
                                   { timeout: 20000 });
        const text = await page.$eval('#loading', (n) => (n.hidden ? '' : n.textContent));
        assert.match(text, c.words, c.remove);
        if (c.dir) assert.equal(await page.evaluate(() => document.documentElement.dir), c.dir);
      }
      if (c.remove === 'countup.js') {
        // WebKit's driver takes the last frame painted, which may still say "Loading".
        await page.evaluate(() => new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted))));
        await page.screenshot({ path: path.join(shots, 'desktop-no-code.png') });
      }
    } finally {
      await context.close();
    }
  }

  test('a missing sound file gives its message once per cue and the exercise goes on', async () => {
    // The file under its published name, and its compressed copies.
    await servedWithout('sound', (f) => f.startsWith('1.'), async (local) => {
      const { page, context } = await open(local.url);
      await play(page);
      const [a] = await readProblem(page);
      for (let round = 0; round < 2; round++) {
        await click(page, EXERCISE, digitAt(0));
        await page.waitForFunction(() => document.getElementById('message').open, { timeout: 5000 });
        assert.match(await dialogText(page), /1\.wav/);
        if (round === 0) await page.screenshot({ path: path.join(shots, 'desktop-message.png') });
        await page.click('#message button');
        await sleep(1500);
        assert.equal(await dialogText(page), null, 'the message came more than once for one cue');
      }
      // The right cue's file is there: the exercise goes on with its sound.
      await click(page, EXERCISE, digitAt(a));
      const heard = await waitForCues(page, 1);
      assert.deepEqual(heard.map(cueFile), ['0.wav']);
      await context.close();
    });
  });

  test('a phone held upright is asked to turn; turned, and on a tablet either way, the screen fits and a tap acts as a click',
       { skip: engineName === 'webkit' && 'WebKitGTK\'s driver can make no phone-sized screen and has no touch' },
       async () => {
    const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    const { page, context, errors } = await open(server.url, phone);
    const turnShown = () => page.evaluate(() => !document.getElementById('turn').hidden);
    assert.ok(await turnShown(), 'an upright phone, where a digit would be 16 px wide, is not asked to turn');
    await page.screenshot({ path: path.join(shots, 'phone-upright.png') });

    const fits = async (width, height) => {
      const box = await page.evaluate(() => {
        const r = document.querySelector('.window[data-main] canvas').getBoundingClientRect();
        return { left: r.left, right: r.right, top: r.top, bottom: r.bottom };
      });
      assert.ok(box.left >= 0 && box.right <= width + 0.5 && box.top >= 0 && box.bottom <= height + 0.5,
                `${width} × ${height}: ${JSON.stringify(box)}`);
      assert.ok(Math.abs((box.right - box.left) / (box.bottom - box.top) - 4 / 3) < 0.01, 'the aspect is kept');
      const scroll = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
      assert.deepEqual(scroll, [width, height], 'the page scrolls');
    };
    for (const size of [{ width: 844, height: 390 }, { width: 768, height: 1024 }, { width: 1024, height: 768 }]) {
      await page.setViewport({ ...phone, ...size, deviceScaleFactor: 2 });
      await sleep(300);
      assert.equal(await turnShown(), false, `${size.width} × ${size.height} is asked to turn`);
      await fits(size.width, size.height);
    }

    await page.setViewport({ ...phone, width: 844, height: 390 });
    await sleep(300);
    await page.screenshot({ path: path.join(shots, 'phone-menu.png') });
    await play(page, tap);
    const [a] = await readProblem(page);
    await tap(page, EXERCISE, digitAt(a));
    const heard = await waitForCues(page, 1);
    assert.deepEqual(heard.map(cueFile), ['0.wav'], 'a tap on a digit enters it');
    await page.screenshot({ path: path.join(shots, 'phone-exercise.png') });
    assert.deepEqual(await errors(), []);
    await context.close();
  });

  test('the subtraction window moves, closes and shows again where it was left; Exit ends the program', async () => {
    const { page, context, errors } = await open();
    await click(page, MENU, middle(L.minus));
    await click(page, MENU, middle(L.play));
    await shows(page, MINUS);
    const place = () => page.evaluate((selector) => {
      const w = document.querySelector(selector);
      return { x: parseInt(w.style.left, 10), y: parseInt(w.style.top, 10), title: w.querySelector('span').textContent,
               width: w.offsetWidth, height: w.offsetHeight };
    }, MINUS);
    const first = await place();
    assert.equal(first.title, 'Formminus');
    assert.deepEqual([first.x, first.y], [(800 - first.width) >> 1, (600 - first.height) >> 1], 'centred at first');
    await page.screenshot({ path: path.join(shots, 'desktop-formminus.png') });

    // Dragged by its title bar, 60 × 40 screen pixels up and left, clear of Play and Exit.
    const bar = await page.$(MINUS + ' .title-bar');
    const r = await bar.boundingBox();
    const scale = await page.evaluate(() => document.getElementById('screen').getBoundingClientRect().width / 800);
    // At whole page pixels: that is all Firefox's pointer gives.
    const [x0, y0] = [Math.round(r.x + 40), Math.round(r.y + 10)];
    await page.mouse.move(x0, y0);
    await page.mouse.down();
    await page.mouse.move(Math.round(x0 - 60 * scale), Math.round(y0 - 40 * scale), { steps: 5 });
    await page.mouse.up();
    const moved = await place();
    assert.deepEqual([moved.x, moved.y], [first.x - 60, first.y - 40]);

    await page.click(MINUS + ' .close');
    await shows(page, MINUS, false);
    await click(page, MENU, middle(L.play));
    await shows(page, MINUS);
    const again = await place();
    assert.deepEqual([again.x, again.y], [moved.x, moved.y], 'it came back elsewhere');

    await click(page, MENU, middle(L.exit));
    await page.waitForFunction(() => !document.getElementById('ended').hidden, { timeout: 5000 });
    assert.equal(await page.$$eval('.window', (w) => w.length), 0, 'windows stayed after Exit');
    await page.screenshot({ path: path.join(shots, 'desktop-ended.png') });
    assert.deepEqual(await errors(), []);
    await context.close();
  });
});

// A whole problem solved up to its reward: both numbers, then their sum.
async function solve(page, folder = 'pictures') {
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
async function kept(page) {
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration || !registration.active) return false;
    const names = await caches.keys();
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 5;
  }, { timeout: 60000 });
}

describe('offline and installable', () => {
  test('once visited, the page starts and plays a whole problem with the server gone', async () => {
    // A server of its own: another port is another origin, with nothing kept yet.
    const local = await serve(webDir);
    const { page, context, errors } = await open(local.url);
    await kept(page);
    local.stop();
    const started = Date.now();
    await page.goto(local.url);
    await page.waitForFunction(() => window.Module && Module.page.firstFrameMs !== null, { timeout: 20000 });
    console.log(`# ${engine.name}: the menu came ${Date.now() - started} ms after the offline visit began`);
    await shows(page, MENU);
    await solve(page);
    await page.screenshot({ path: path.join(shots, 'offline-reward.png') });
    assert.deepEqual(await errors(), []);
    await context.close();
  });

  test('a new version takes over whole once the old one is closed, and the old one\'s files go', async () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'countup-update-'));
    const served = path.join(work, 'served');
    fs.cpSync(webDir, served, { recursive: true });
    const local = await serve(served);
    try {
      let { page, context, errors } = await open(local.url);
      await kept(page);
      const version = () => page.evaluate(() => countupPublished.version);
      const first = await version();

      // The next version differs in one sound; the server gets it whole and
      // loses every file of the first, as on a real update.
      const stage = path.join(work, 'stage');
      fs.cpSync(stageDir, stage, { recursive: true });
      const wav = fs.readFileSync(path.join(stage, 'sound', '1.wav'));
      wav[wav.length - 1] ^= 1;
      fs.writeFileSync(path.join(stage, 'sound', '1.wav'), wav);
      const next = path.join(work, 'next');
      const r = spawnSync('cmake', [`-DDIR=${stage}`, `-DOUT=${next}`, '-DGZIP=gzip', '-DBROTLI=brotli', '-P',
                                    path.resolve('../../tools/web/publish.cmake')], { encoding: 'utf8' });
      assert.equal(r.status, 0, r.stderr);
      fs.rmSync(served, { recursive: true });
      fs.cpSync(next, served, { recursive: true });

      // Opened again while the first version is still open: still the first, whole.
      await page.goto(local.url);
      await page.waitForFunction(() => window.Module && Module.page.firstFrameMs !== null, { timeout: 20000 });
      assert.equal(await version(), first);
      await page.waitForFunction(async () => (await caches.keys()).length === 2, { timeout: 60000 });
      await play(page);
      const [a] = await readProblem(page);
      await click(page, EXERCISE, digitAt(a));
      assert.deepEqual((await waitForCues(page, 1)).map(cueFile), ['0.wav'], 'the first version plays on');

      // Once it is closed, the next visit is the new version, and only its files are kept.
      await page.close();
      ({ page, errors } = await open(local.url, undefined, context));
      const second = await version();
      assert.notEqual(second, first);
      await page.waitForFunction((name) => caches.keys().then((k) => k.length === 1 && k[0] === name),
                                 { timeout: 20000 }, 'countup-' + second);
      await play(page);
      await click(page, EXERCISE, digitAt(0));
      const heard = await waitForCues(page, 1);
      assert.deepEqual(heard.map(cueFile), ['1.wav'], 'the new version plays its cues');
      assert.deepEqual(await errors(), []);
      await context.close();
    } finally {
      local.stop();
      fs.rmSync(work, { recursive: true, force: true });
    }
  });

  test('Chromium finds the page installable', { skip: engineName !== 'chromium' }, async () => {
    const local = await serve(webDir);
    // Installing is refused in a private context: ask in the browser's own profile.
    const page = await engine.browser.defaultBrowserContext().newPage();
    try {
      await page.goto(local.url);
      await kept(page);
      const cdp = await page.createCDPSession();
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, []);
      const { errors: manifestErrors } = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifestErrors, []);
    } finally {
      await page.close();
      local.stop();
    }
  });

  test('opened from the disk, the page says why it cannot start', { skip: engineName !== 'chromium' }, async () => {
    const context = await engine.browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto('file://' + path.join(webDir, 'index.html'));
    await sleep(2000);
    const note = await page.evaluate(() => Array.from(document.querySelectorAll('.note'))
      .filter((n) => !n.hidden).map((n) => n.textContent.trim()).join(' '));
    console.log(`# the page from the disk says: ${note}`);
    assert.match(note, /web server/, 'the page does not say that it needs a web server');
    await page.screenshot({ path: path.join(shots, 'from-disk.png') });
    await context.close();
  });
});

describe('the page in the child\'s language', () => {
  const language = (page) => page.evaluate(() => [document.documentElement.lang, document.documentElement.dir]);
  // The loading note's sentence, and the bar's name where it is not the same.
  const loadingText = (page) => page.$eval('#loading', (n) =>
    [n.textContent.trim(), n.querySelector('.bar').getAttribute('aria-label')].join(' | ').replace(/^(.*) \| \1$/, '$1'));

  test('?lang=de gives the German menu and rewards of the Linux build with --language de; only German is fetched, ' +
       'the menu\'s words before the first frame and the others after it', async () => {
    const { page, context, errors } = await open(server.url + '?lang=de');
    const { mismatches, first } = await menuDifference(page, 'native-menu-de.rgb');
    assert.equal(mismatches, 0, `${mismatches} pixels differ from the Linux build's German menu, the first at ${first}`);
    assert.deepEqual(await language(page), ['de', 'ltr']);
    assert.deepEqual((await fetchedLanguageFiles(page)).sort(), ['messages/de.mo', 'words/de.later.pack', 'words/de.pack']);
    const started = await page.evaluate((names) => {
      const entries = performance.getEntriesByType('resource');
      return names.map((name) => entries.find((e) => e.name.endsWith('/' + countupPublished.addresses[name])).startTime);
    }, ['words/de.pack', 'words/de.later.pack']);
    const frame = await page.evaluate(() => Module.page.firstFrameMs);
    assert.ok(started[0] < frame && started[1] > frame,
              `the menu's words asked for at ${started[0]} ms and the others' at ${started[1]}, the first frame at ${frame}`);
    assert.equal(await loadingText(page), 'countup wird geladen …');
    await page.screenshot({ path: path.join(shots, 'menu-de.png') });
    await solve(page, 'pictures-de');
    await page.screenshot({ path: path.join(shots, 'reward-de.png') });
    assert.deepEqual(await errors(), []);
    await context.close();
  });

  test('the browser\'s languages choose as the desktop\'s do; the address wins; a language countup lacks gives English',
       async () => {
    const cases = [
      { languages: ['ja-JP', 'ja', 'en-US'], lang: 'ja', shot: 'menu-ja.png', loading: 'countup を読み込んでいます…' },
      // The first language countup has, its region's catalogue where the browser names only the language.
      { languages: ['gd', 'pt'], lang: 'pt-BR' },
      // English before German: English, nothing fetched.
      { languages: ['tlh', 'en-GB', 'de'], lang: 'en', loading: 'Loading countup…' },
      { query: '?lang=ar', languages: ['de'], lang: 'ar', dir: 'rtl', shot: 'menu-ar.png', loading: 'جارٍ تحميل countup…' },
      { query: '?lang=xx', languages: ['de'], lang: 'en' },
    ];
    const check = async (c, base) => {
      const { page, context, errors } = await open(base + (c.query || ''), undefined, null, c.languages);
      const what = `${c.query || ''} ${c.languages.join(',')}`;
      assert.deepEqual(await language(page), [c.lang, c.dir || 'ltr'], what);
      const code = c.lang.replace('-', '_');
      const expected = c.lang === 'en' ? [] : [`messages/${code}.mo`, `words/${code}.later.pack`, `words/${code}.pack`];
      assert.deepEqual((await fetchedLanguageFiles(page)).sort(), expected, what);
      const { mismatches } = await menuDifference(page, 'native-menu.rgb');
      if (c.lang === 'en') assert.equal(mismatches, 0, `${what}: the menu is not the English one`);
      else assert.ok(mismatches > 1000, `${what}: the menu kept its English words`);
      if (c.loading) assert.equal(await loadingText(page), c.loading, what);
      if (c.shot) await page.screenshot({ path: path.join(shots, c.shot) });
      assert.deepEqual(await errors(), [], what);
      await context.close();
    };
    for (const c of cases) {
      if (engine.scriptsAfterLoad) await servedPreferring(c.languages, (local) => check(c, local.url));
      else await check(c, server.url);
    }
  });

  test('words that cannot be fetched leave the page in English, without a word of alarm', async () => {
    const pack = publishedName('words/de.pack');
    await servedWithout('words', (f) => pack.endsWith(f.replace(/\.(gz|br)$/, '')), async (local) => {
      const { page, context, errors } = await open(local.url + '?lang=de');
      assert.deepEqual(await language(page), ['en', 'ltr']);
      const { mismatches } = await menuDifference(page, 'native-menu.rgb');
      assert.equal(mismatches, 0, 'the menu is not the English one');
      assert.ok(await page.$eval('#loading', (n) => n.hidden), 'the loading note stayed');
      assert.equal(await dialogText(page), null);
      assert.deepEqual(await errors(), []);
      await context.close();
    });
  });

  test('the program\'s messages come in the chosen language', async () => {
    await servedWithout('sound', (f) => f.startsWith('1.'), async (local) => {
      const { page, context } = await open(local.url + '?lang=de');
      await play(page);
      await click(page, EXERCISE, digitAt(0));
      await page.waitForFunction(() => document.getElementById('message').open, { timeout: 5000 });
      assert.match(await dialogText(page), /^Die Tondatei \S*1\.wav fehlt\./);
      await page.screenshot({ path: path.join(shots, 'message-de.png') });
      await context.close();
    });
  });

  test('offline, a language not played before comes from what the first visit kept', async () => {
    const local = await serve(webDir);
    const { page, context, errors } = await open(local.url);
    await kept(page);
    local.stop();
    await page.goto(local.url + '?lang=ja');
    await page.waitForFunction(() => window.Module && Module.page.firstFrameMs !== null, { timeout: 20000 });
    await shows(page, MENU);
    assert.deepEqual(await language(page), ['ja', 'ltr']);
    const { mismatches } = await menuDifference(page, 'native-menu.rgb');
    assert.ok(mismatches > 1000, 'the menu kept its English words');
    assert.deepEqual(await errors(), []);
    await context.close();
  });
});
