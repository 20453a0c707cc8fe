// countup's page played with the keyboard alone, as a child with a keyboard or
// two switches plays it and as a screen reader follows it: only Tab, Shift+Tab,
// Enter and Space, from the menu to a reward and on to the next problem. The
// page's focus is read from the buttons that stand for the program's
// controls, the problem from the groups of pictures a screen reader steps
// through, and what the child hears from the page's live region.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { moEntries } from '../../tools/web/mo_catalogue.mjs';
import { engineName, shots, MENU, EXERCISE, server, useBrowser, open, shows, sleep, rewardShown } from './page_driver.mjs';

useBrowser();

// Everything the polite live region says from now on, in order.
function listen() {
  const region = document.getElementById('said');
  window.countupSaid = [];
  new MutationObserver(() => {
    if (region.textContent) window.countupSaid.push(region.textContent);
  }).observe(region, { childList: true, characterData: true, subtree: true });
}

async function press(page, key) {
  if (key === 'Shift+Tab' && engineName === 'webkit') {
    await page.keyboard.press(key);
  } else if (key === 'Shift+Tab') {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
  } else {
    await page.keyboard.press(key === 'Space' ? ' ' : key);
  }
  await sleep(150);
}

// The name of the button with the page's focus, and whether it is pressed.
const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e && e.tagName === 'BUTTON' ? e.getAttribute('aria-label') : null;
});

async function said(page) {
  return page.evaluate(() => window.countupSaid.splice(0));
}

// Waits until the live region has said `words` (or something `words` matches).
async function hears(page, words, timeout = 6000) {
  const heard = [];
  const deadline = Date.now() + timeout;
  for (;;) {
    heard.push(...await said(page));
    if (heard.some((w) => (words instanceof RegExp ? words.test(w) : w === words))) return heard;
    if (Date.now() > deadline) assert.fail(`never said ${words}; said ${JSON.stringify(heard)}`);
    await sleep(100);
  }
}

// Tab or Shift+Tab, whichever is shorter, until the button called `name` has
// the focus. Past the last button (or before the first) the keys leave the
// game for the browser's bars, where a headless Firefox keeps them.
async function tabTo(page, name) {
  for (let i = 0; i < 20; i++) {
    const { at, to } = await page.evaluate((name) => {
      const labels = Array.from(document.querySelectorAll('.controls button')).map((b) => b.getAttribute('aria-label'));
      const e = document.activeElement;
      return { at: labels.indexOf(e ? e.getAttribute('aria-label') : null), to: labels.indexOf(name) };
    }, name);
    if (at === to && at >= 0) return;
    await press(page, at >= 0 && to < at ? 'Shift+Tab' : 'Tab');
  }
  assert.fail(`Tab never reached ${name}; the focus is on ${await focused(page)}`);
}

// The pictures of each group, counted as a screen reader steps through them.
const groups = (page, id) => page.evaluate((id) => Array.from(document.querySelectorAll(id + ' [role=group]'))
  .map((g) => ({ name: g.getAttribute('aria-label'), pictures: g.querySelectorAll('[role=img]').length,
                 named: Array.from(g.querySelectorAll('[role=img]')).map((p) => p.getAttribute('aria-label')) })),
  id);

// Each digit of `number` pressed with `key`, far enough apart that two presses
// of one button (2 + 2) are no double press, which counts once.
async function enter(page, number, key = 'Enter') {
  for (const digit of String(number)) {
    await tabTo(page, digit);
    await sleep(700);
    await press(page, key);
  }
}

describe('keyboard alone', () => {
  test('from the menu to a reward and on, with Tab, Shift+Tab, Enter and Space, hearing each step', async () => {
    const { page, context, errors } = await open();
    await page.evaluate(listen);
    // Nothing of the page comes before the controls: the first Tab is on the first one.
    await press(page, 'Tab');
    assert.equal(await focused(page), 'Adding');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-pressed')), 'true');
    const names = await page.evaluate((id) => Array.from(document.querySelectorAll(id + ' button'))
      .map((b) => b.getAttribute('aria-label')), MENU);
    assert.deepEqual(names, ['Adding', 'Take away', 'Play', 'Exit']);
    assert.equal(await page.$eval(MENU + ' canvas', (c) => c.getAttribute('aria-hidden')), 'true');
    await press(page, 'Tab');
    await press(page, 'Tab');
    await press(page, 'Shift+Tab');
    assert.equal(await focused(page), 'Take away');
    await press(page, 'Tab');
    assert.equal(await focused(page), 'Play');
    await press(page, 'Enter');
    await shows(page, EXERCISE);
    await hears(page, 'A new sum. Count the pictures in each group.');
    // The screen shown anew starts at its first control, a button over its digit.
    assert.equal(await focused(page), '1');
    const size = await page.evaluate(() => {
      const r = document.activeElement.getBoundingClientRect();
      return { width: r.width, height: r.height };
    });
    console.log(`# a digit's button at 1024 × 768: ${size.width.toFixed(1)} × ${size.height.toFixed(1)} CSS px`);
    assert.ok(size.width >= 24 && size.height >= 24, JSON.stringify(size));

    const [first, second] = await groups(page, EXERCISE);
    assert.equal(first.name, 'first group');
    assert.equal(second.name, 'second group');
    assert.ok(first.named.every((n) => n === 'picture'), 'a picture gives its number away');
    const a = first.pictures;
    const b = second.pictures;
    assert.ok(a >= 1 && b >= 1 && a + b <= 5, `level 1 problem, counted ${a} + ${b}`);

    // A wrong digit first: nothing in level 1 starts with 0.
    await tabTo(page, '0');
    await press(page, 'Space');
    await hears(page, '0: try again.');
    await enter(page, a, 'Space');
    await hears(page, `${a}: right!`);
    await enter(page, b);
    await hears(page, `${b}: right!`);
    await page.screenshot({ path: path.join(shots, 'keyboard-digit.png') });
    await enter(page, a + b);
    await hears(page, `${a + b}: right!`);
    await hears(page, 'Yes!');
    assert.equal(await rewardShown(page), 1);
    // The focus goes to the reward, where the child looks: Enter goes on.
    await page.waitForFunction(() => document.activeElement &&
                               document.activeElement.getAttribute('aria-label') === 'next sum', { timeout: 5000 });
    await page.screenshot({ path: path.join(shots, 'keyboard-next-sum.png') });
    await press(page, 'Enter');
    await hears(page, 'A new sum. Count the pictures in each group.');
    assert.equal(await rewardShown(page), 0, 'the next problem did not come');
    // And back where the child was before the reward.
    assert.equal(await focused(page), String(a + b));

    await tabTo(page, 'level up');
    await press(page, 'Space');
    await hears(page, 'Level 2: sums up to 10.');
    await tabTo(page, 'close');
    await press(page, 'Enter');
    await shows(page, EXERCISE, false);
    assert.equal(await focused(page), 'Play');
    assert.deepEqual(await errors(), []);
    await context.close();
  });

  test('in German the controls and the praise are German, and the page says which language it is', async () => {
    const { page, context, errors } = await open(server.url + '?lang=de');
    await page.evaluate(listen);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    await press(page, 'Tab');
    await press(page, 'Tab');
    await press(page, 'Tab');
    const play = await focused(page);
    assert.ok(play && play !== 'Play', `the Play button is called ${play}`);
    await press(page, 'Enter');
    await shows(page, EXERCISE);
    await sleep(400);
    const [first, second] = await groups(page, EXERCISE);
    for (const n of [first.pictures, second.pictures, first.pictures + second.pictures]) {
      await enter(page, n);
      await hears(page, new RegExp(`\\b${n}\\b`));
    }
    // The first reward's praise, as the German catalogue words it.
    const german = new Map(moEntries(path.join(process.env.COUNTUP_MESSAGES_DIR, 'de.mo')));
    const praise = german.get('reward\u0004Yes!');
    assert.ok(praise && praise !== 'Yes!', 'the German catalogue has the first reward');
    await hears(page, praise);
    assert.deepEqual(await errors(), []);
    await context.close();
  });
});
