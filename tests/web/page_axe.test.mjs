// countup's page against axe-core's WCAG 2.1 A and AA rules (axe_check.mjs) in
// one browser engine (page_driver.mjs), on every screen a child, a parent or a
// teacher can meet: the page loading, the menu with either operation chosen, the
// exercise at each of its stages, the subtraction window, the end, the pages
// that say why countup cannot start or go on, and a phone held upright. Each
// screen must have no violation; each screen's count is logged as it is met.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  webDir, engineName, shots, L, MENU, EXERCISE, MINUS, publishedName, serve, servedCopy, engine, server, useBrowser,
  open, shows, middle, sleep, click, digitAt, waitForCues, readProblem, rewardShown, play
} from './page_driver.mjs';
import { axeVersion, axeViolations, describeViolations } from './axe_check.mjs';

useBrowser();

// The screens met by one test, with what axe found on each.
function screens() {
  const found = [];
  return {
    async check(page, name) {
      const violations = await axeViolations(page);
      console.log(`axe ${axeVersion}, ${engineName}, ${name}: ${violations.length} violations` +
                  (violations.length ? ` (${violations.map((v) => v.id).join(', ')})` : ''));
      await page.screenshot({ path: path.join(shots, 'axe-' + name.replace(/[^a-z0-9]+/gi, '-') + '.png') });
      found.push({ name, violations });
    },
    // Every screen's violations in one failure, so that one run shows them all.
    assertNone() {
      const failed = found.filter((s) => s.violations.length > 0);
      assert.equal(failed.length, 0, failed.map((s) => `on ${s.name}:\n${describeViolations(s.violations)}`).join('\n'));
    },
  };
}

// Until the window `id` is gone or hidden.
const gone = (page, id) => shows(page, id, false);

// A page at `url` whose program has not come yet, in a context of its own.
async function openLoading(url, viewport = { width: 1024, height: 768 }) {
  const context = await engine.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.goto(url);
  return { page, context };
}

describe('the page against the WCAG 2.1 A and AA rules', () => {
  test('while it loads, before the menu and after Play', async () => {
    const s = screens();
    // The code held back: the page stays at its loading bar.
    const slowCode = await serve(webDir, null, { pattern: '\\.wasm$', seconds: 30 });
    try {
      const { page, context } = await openLoading(slowCode.url);
      await page.waitForFunction(() => !document.getElementById('loading').hidden, { timeout: 10000 });
      await s.check(page, 'loading');
      await context.close();
    } finally {
      slowCode.stop();
    }
    // The exercise's pictures held back: Play waits with the bar over the menu.
    const slowPictures = await serve(webDir, null, { pattern: '/pictures/', seconds: 30 });
    try {
      const { page, context } = await open(slowPictures.url);
      await click(page, MENU, middle(L.play));
      await page.waitForFunction(() => document.getElementById('loading').classList.contains('waiting'),
                                 { timeout: 10000 });
      await s.check(page, 'Play waiting for the pictures');
      await context.close();
    } finally {
      slowPictures.stop();
    }
    s.assertNone();
  });

  test('the menu, the exercise at each stage, the subtraction window and the end', async () => {
    const s = screens();
    const { page, context } = await open();
    await s.check(page, 'menu, adding chosen');
    await click(page, MENU, middle(L.minus));
    await s.check(page, 'menu, taking away chosen');
    await click(page, MENU, middle(L.play));
    await shows(page, MINUS);
    await s.check(page, 'subtraction window');
    await page.click(MINUS + ' .close');
    await gone(page, MINUS);

    await click(page, MENU, middle(L.plus));
    await play(page);
    const [a, b] = await readProblem(page);
    await s.check(page, 'exercise, first number');
    // 0 is never the first digit of a number.
    await click(page, EXERCISE, digitAt(0));
    await waitForCues(page, 1);
    await sleep(1200);
    await s.check(page, 'exercise, a wrong digit');
    await click(page, EXERCISE, digitAt(a));
    await waitForCues(page, 2);
    await sleep(1200);
    await s.check(page, 'exercise, second number');
    await click(page, EXERCISE, digitAt(b));
    await waitForCues(page, 3);
    await sleep(1200);
    await s.check(page, 'exercise, the sum');
    await click(page, EXERCISE, digitAt(a + b));
    await waitForCues(page, 4);
    await sleep(1300);
    assert.ok(await rewardShown(page) > 0, 'the sum brought no reward');
    await s.check(page, 'exercise, solved with its reward');

    await page.keyboard.press(' ');
    await sleep(500);
    await click(page, EXERCISE, middle(L.close));
    await gone(page, EXERCISE);
    await click(page, MENU, middle(L.exit));
    await page.waitForFunction(() => !document.getElementById('ended').hidden, { timeout: 5000 });
    await s.check(page, 'the end after Exit');
    await context.close();
    s.assertNone();
  });

  test('the pages that say why countup cannot start or go on', async () => {
    const s = screens();
    const loadFailed = (page) => page.waitForFunction(
      () => document.getElementById('loading').classList.contains('failed'), { timeout: 20000 });
    // Opened from the disk. Firefox under puppeteer is given a profile that lets
    // a file: page fetch its neighbours, so there the page simply starts.
    if (engineName !== 'firefox') {
      const { page, context } = await openLoading('file://' + path.join(webDir, 'index.html'));
      await loadFailed(page);
      await s.check(page, 'opened from the disk');
      await context.close();
    }
    // Files that cannot be fetched: the code, which stops the page at its bar,
    // and a picture of the exercise, which Play says it lacks.
    const missing = [
      { file: 'countup.js', name: 'the code could not be fetched', reach: async (url) => {
        const opened = await openLoading(url);
        await loadFailed(opened.page);
        return opened;
      } },
      { file: 'pictures/Img_zapl.jpg', name: 'a message over the menu', reach: async (url) => {
        const opened = await open(url);
        await click(opened.page, MENU, middle(L.play));
        await opened.page.waitForFunction(() => document.getElementById('message').open, { timeout: 10000 });
        return opened;
      } },
    ];
    for (const m of missing) {
      await servedCopy((copy) => fs.rmSync(path.join(copy, publishedName(m.file))), async (local) => {
        const { page, context } = await m.reach(local.url);
        await s.check(page, m.name);
        await context.close();
      });
    }
    // The program ending at its start. No file the page can lose stops it there
    // (its menu is built in), so the page is ended as the program ends it then.
    {
      const { page, context } = await open();
      await page.evaluate(() => Module.page.ended(Module.page.said('countup could not start. Reload the page to try again.')));
      await page.waitForFunction(() => !document.getElementById('ended').hidden, { timeout: 5000 });
      await s.check(page, 'the program could not start');
      await context.close();
    }
    s.assertNone();
  });

  test('a phone held upright', { skip: engineName === 'webkit' && 'WebKitGTK\'s driver can make no phone-sized screen' },
       async () => {
    const s = screens();
    const { page, context } = await open(server.url,
                                         { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await sleep(300);
    await s.check(page, 'a phone held upright');
    await context.close();
    s.assertNone();
  });
});
