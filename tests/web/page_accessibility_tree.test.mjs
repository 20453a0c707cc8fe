// What a screen reader is given of countup's page, read from Chromium's
// accessibility tree (puppeteer's snapshot of it, as assistive technology sees
// it) in English, German and Arabic: every control of the window on top as a
// button named in the child's language, the chosen operation marked pressed,
// and the live region that speaks what the screen shows. The names expected
// are the program's own translations, read from its compiled catalogues.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { moEntries } from '../../tools/web/mo_catalogue.mjs';
import {
  engineName, L, MENU, EXERCISE, MINUS, server, useBrowser, open, shows, middle, sleep, click, digitAt,
  waitForCues, readProblem, play
} from './page_driver.mjs';

const messagesDir = process.env.COUNTUP_MESSAGES_DIR;

// A name as the program says it in `code`: its catalogue's translation of
// `english` in gettext's `context`, or the English where it has none.
function translator(code) {
  if (code === 'en') return (context, english) => english;
  const entries = new Map(moEntries(path.join(messagesDir, code + '.mo')));
  return (context, english) => entries.get(`${context}\u0004${english}`) || english;
}

// The tree's nodes, depth first, in the order a screen reader steps through them.
function nodes(tree) {
  const all = [];
  const walk = (node) => {
    all.push(node);
    for (const child of node.children || []) walk(child);
  };
  if (tree) walk(tree);
  return all;
}

async function tree(page) {
  return nodes(await page.accessibility.snapshot({ interestingOnly: true }));
}

const buttons = (all) => all.filter((n) => n.role === 'button');
const names = (all) => buttons(all).map((n) => n.name);
const liveRegion = (all) => all.find((n) => n.role === 'status' || (n.live && n.live !== 'off'));

const languages = ['en', 'de', 'ar'];

describe('the page as a screen reader gets it', { skip: engineName !== 'chromium' && 'Chromium\'s tree only' }, () => {
  useBrowser();

  for (const code of languages) {
    test(`in ${code}: the menu, the exercise and the subtraction window name their controls`, async () => {
      const t = translator(code);
      const { page, context } = await open(server.url + '?lang=' + code);
      const operations = [t('menu', 'Adding'), t('menu', 'Take away')];

      // The menu: its four buttons in reading order, adding chosen.
      let all = await tree(page);
      assert.deepEqual(names(all), [...operations, t('menu', 'Play'), t('menu', 'Exit')]);
      const pressed = (list) => operations.map((name) => buttons(list).find((n) => n.name === name).pressed);
      assert.deepEqual(pressed(all), [true, false], 'adding is not the chosen operation');
      assert.ok(liveRegion(all), 'no live region on the menu');
      await click(page, MENU, middle(L.minus));
      assert.deepEqual(pressed(await tree(page)), [false, true], 'taking away did not become the chosen operation');

      // The subtraction window on top: its close alone.
      await click(page, MENU, middle(L.play));
      await shows(page, MINUS);
      assert.deepEqual(names(await tree(page)), [t('control', 'close')], 'the subtraction window on top');
      await page.click(MINUS + ' .close');
      await shows(page, MINUS, false);

      // The exercise on top: only its controls, the digits as they are laid out.
      await click(page, MENU, middle(L.plus));
      await play(page);
      all = await tree(page);
      assert.deepEqual(names(all), ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0',
                                    t('control', 'level up'), t('control', 'level down'), t('control', 'close')]);
      assert.ok(liveRegion(all), 'no live region on the exercise');

      // Solved, the reward stands for the next sum.
      const [a, b] = await readProblem(page);
      for (const [i, d] of [a, b, a + b].entries()) {
        await click(page, EXERCISE, digitAt(d));
        await waitForCues(page, i + 1);
      }
      await sleep(1300);
      assert.ok(names(await tree(page)).includes(t('control', 'next sum')), 'the reward does not offer the next sum');
      await context.close();
    });
  }
});
