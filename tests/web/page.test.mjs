// countup's page in the system's Chromium, headless, served on 127.0.0.1: the
// menu against the Linux build's, the exercise played as a child plays it with
// mouse and finger, the sound cues as Web Audio gets them, a missing sound file,
// the subtraction window and Exit.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const webDir = process.env.COUNTUP_WEB_DIR;
const work = process.env.COUNTUP_WEB_WORK;
const soundDir = process.env.COUNTUP_SOUND_DIR;
const shots = path.join(work, 'screenshots');
const L = JSON.parse(fs.readFileSync(path.join(work, 'pictures', 'layout.json'), 'utf8'));
// The page's windows: the menu carries the page's title, the exercise screen is
// the other borderless one, the subtraction window the framed one.
const MENU = '.window[data-main]';
const EXERCISE = '.window:not([data-main]):not(.framed)';
const MINUS = '.window.framed';

// ------------------------------------------------------------ files and pixels

function readPpm(name) {
  const bytes = fs.readFileSync(path.join(work, 'pictures', name + '.ppm'));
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

// ------------------------------------------------------------ server and browser

function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
                         { stdio: ['ignore', 'pipe', 'ignore'] });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error('the web server ended with ' + code)));
    server.stdout.on('data', (d) => {
      const m = /port (\d+)/.exec(String(d));
      if (m) resolve({ url: `http://127.0.0.1:${m[1]}/`, stop: () => server.kill() });
    });
  });
}

let browser;
let server;
let profile;

before(async () => {
  server = await serve(webDir);
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'countup-chromium-'));
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync',
           // A headless browser's autoplay rule is not the same from run to run.
           '--autoplay-policy=no-user-gesture-required'],
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.stop();
  if (profile) fs.rmSync(profile, { recursive: true, force: true });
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

async function open(url = server.url, viewport = { width: 1024, height: 768 }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(recordCues);
  await page.goto(url);
  await page.waitForFunction(() => window.countupPage && countupPage.firstFrameMs !== null, { timeout: 20000 });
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

// Which reward stands in the reward box, if any.
async function rewardShown(page) {
  const [bx, by, bw, bh] = L.rewardBox;
  const shot = await pixels(page, EXERCISE, [0, 0, 800, 600]);
  for (let n = 1; n <= 20; n++) {
    const r = readPpm('Image' + n);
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

describe('the page', () => {
  test('the menu equals the Linux build\'s, pixel for pixel, and the page is titled by the program', async () => {
    const { page, context, errors } = await open();
    const native = fs.readFileSync(path.join(work, 'native-menu.rgb'));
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
    assert.equal(mismatches, 0, `${mismatches} pixels differ from the Linux build's menu, the first at ${first}`);
    // The program sets no title: its file's name gives it, first letter as it stands.
    assert.equal(await page.title(), 'countup');
    const ms = await page.evaluate(() => countupPage.firstFrameMs);
    console.log(`first frame ${ms.toFixed(0)} ms after navigation`);
    fs.writeFileSync(path.join(work, 'first-frame-ms.txt'), ms.toFixed(0) + '\n');
    await page.screenshot({ path: path.join(shots, 'desktop-menu.png') });
    assert.deepEqual(errors, []);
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
    assert.equal(heard[0].state, 'running');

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

    await page.keyboard.press('Space');
    await sleep(500);
    assert.equal(await rewardShown(page), 0, 'a key brings the next problem');
    const [c, d] = await readProblem(page);
    assert.ok(c >= 1 && d >= 1, 'the next problem shows its counters');
    assert.deepEqual(errors, []);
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
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a page frozen in the background during a cue comes back to the same exercise', async () => {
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
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a child quicker than the network: Play waits with the loading bar, then the exercise comes', async () => {
    const context = await browser.createBrowserContext();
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
    await page.waitForFunction(() => window.countupPage && countupPage.firstFrameMs !== null, { timeout: 60000 });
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

  test('a file that cannot be fetched ends in a sentence on the page, never in an endless "Loading"', async () => {
    const cases = [
      { remove: 'countup.js', words: /could not be loaded/ },
      { remove: 'countup.wasm', words: /could not be loaded/ },
      { remove: 'pictures/Img_zapl.jpg', words: /pictures\/Img_zapl\.jpg.*press Play again/s, atPlay: true },
    ];
    for (const c of cases) {
      const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'countup-web-'));
      fs.cpSync(webDir, copy, { recursive: true });
      fs.rmSync(path.join(copy, c.remove));
      const local = await serve(copy);
      const context = await browser.createBrowserContext();
      try {
        const page = await context.newPage();
        await page.goto(local.url);
        if (c.atPlay) {
          await page.waitForFunction(() => window.countupPage && countupPage.firstFrameMs !== null, { timeout: 20000 });
          await click(page, MENU, middle(L.play));
          await page.waitForFunction(() => document.getElementById('message').open, { timeout: 10000 });
          assert.match(await dialogText(page), c.words, c.remove);
          await page.click('#message button');
          await sleep(300);
          assert.ok(await page.evaluate((id) => { const w = document.querySelector(id); return !w || w.hidden; }, EXERCISE),
                    'the exercise came without its pictures');
          // The file is back: the next Play fetches it again and the exercise comes.
          fs.cpSync(path.join(webDir, c.remove), path.join(copy, c.remove));
          await click(page, MENU, middle(L.play));
          await shows(page, EXERCISE);
        } else {
          await page.waitForFunction(() => document.getElementById('loading').classList.contains('failed'),
                                     { timeout: 20000 });
          const text = await page.$eval('#loading', (n) => (n.hidden ? '' : n.textContent));
          assert.match(text, c.words, c.remove);
        }
        if (c.remove === 'countup.js') await page.screenshot({ path: path.join(shots, 'desktop-no-code.png') });
      } finally {
        await context.close();
        local.stop();
        fs.rmSync(copy, { recursive: true, force: true });
      }
    }
  });

  test('a missing sound file gives its message once per cue and the exercise goes on', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'countup-web-'));
    fs.cpSync(webDir, copy, { recursive: true });
    fs.rmSync(path.join(copy, 'sound', '1.wav'));
    const local = await serve(copy);
    try {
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
    } finally {
      local.stop();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  });

  test('a phone held upright is asked to turn; turned, and on a tablet either way, the screen fits and a tap acts as a click', async () => {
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
    assert.deepEqual(errors, []);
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
    await page.mouse.move(r.x + 40, r.y + 10);
    await page.mouse.down();
    await page.mouse.move(r.x + 40 - 60 * scale, r.y + 10 - 40 * scale, { steps: 5 });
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
    assert.deepEqual(errors, []);
    await context.close();
  });
});
