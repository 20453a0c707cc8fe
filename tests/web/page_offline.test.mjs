// countup's page without the network (page_driver.mjs): once visited it starts
// and plays from what its service worker kept, a new version takes over whole,
// Chromium finds it installable, and opened from the disk it says why it
// cannot start.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {
  webDir, engineName, stageDir, shots, MENU, EXERCISE, cueFile, serve, engine, useBrowser, open, shows,
  sleep, click, digitAt, waitForCues, readProblem, play, solve, kept
} from './page_driver.mjs';

useBrowser();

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
