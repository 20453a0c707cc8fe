// countup's page played in one browser engine (page_driver.mjs): the menu
// against the Linux build's, the exercise played as a child plays it with mouse
// and finger, the sound cues as Web Audio gets them, a page frozen in the
// background, a network slower than the child, files that cannot be fetched, a
// missing sound file, a phone, the subtraction window and Exit.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  webDir, work, engineName, shots, L, MENU, EXERCISE, MINUS, cueFile, publishedName, serve, servedCopy,
  servedWithout, engine, server, useBrowser, open, shows, pagePoint, middle, sleep, click, tap, digitAt,
  cues, waitForCues, dialogText, readProblem, rewardShown, play, menuDifference
} from './page_driver.mjs';

useBrowser();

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

  test('a phone held upright is offered to turn but plays upright; turned, and on a tablet either way, the screen fits ' +
       'and a tap acts as a click',
       { skip: engineName === 'webkit' && 'WebKitGTK\'s driver can make no phone-sized screen and has no touch' },
       async () => {
    const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    const { page, context, errors } = await open(server.url, phone);
    const turnShown = () => page.evaluate(() => !document.getElementById('turn').hidden);
    assert.ok(await turnShown(), 'an upright phone, where a digit would be 16 px wide, is not asked to turn');
    await page.screenshot({ path: path.join(shots, 'phone-upright.png') });
    // Only a suggestion: the game is played upright beneath it, and OK puts it away.
    await play(page, tap);
    const [upright] = await readProblem(page);
    await tap(page, EXERCISE, digitAt(upright));
    assert.deepEqual((await waitForCues(page, 1)).map(cueFile), ['0.wav'], 'a tap upright enters no digit');
    await page.screenshot({ path: path.join(shots, 'phone-upright-exercise.png') });
    await sleep(1200);
    await tap(page, EXERCISE, middle(L.close));
    await shows(page, EXERCISE, false);
    const ok = await page.evaluate(() => {
      const r = document.querySelector('#turn button').getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.touchscreen.tap(ok.x, ok.y);
    await sleep(300);
    assert.equal(await turnShown(), false, 'OK did not put the suggestion away');
    await page.evaluate(() => window.countupCues.splice(0));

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
