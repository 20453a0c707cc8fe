// countup's page in the child's language (page_driver.mjs): the menu and
// rewards in the language the address or the browser asks for, only that
// language's files fetched, the page's own sentences and direction, English
// where a language cannot be had; and the page's first guess of the language
// against the program's rule, case by case (language/choice_cases.tsv).
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  webDir, shots, MENU, EXERCISE, publishedName, serve, servedWithout, servedPreferring, engine, server,
  useBrowser, open, shows, click, digitAt, dialogText, play, menuDifference, fetchedLanguageFiles, solve,
  kept, middle, L
} from './page_driver.mjs';

useBrowser();

const root = path.resolve(import.meta.dirname, '../..');

// The catalogues countup has.
const linguas = fs.readFileSync(path.join(root, 'po', 'LINGUAS'), 'utf8').split('\n')
  .filter((line) => line && !line.startsWith('#'));

// The cases of language/choice_cases.tsv a page can meet (those of a desktop's
// environment aside), and the catalogues they assume.
function choiceCases() {
  const rows = fs.readFileSync(path.join(root, 'language', 'choice_cases.tsv'), 'utf8').split('\n')
    .map((text, i) => ({ text, line: i + 1 })).filter(({ text }) => text && !text.startsWith('#'));
  const [head, ...rest] = rows;
  const [key, codes] = head.text.split('\t');
  assert.equal(key, 'available', 'the table does not begin with the catalogues it assumes');
  const cases = rest.map(({ text, line }) => {
    const [kind, input, expected, fellBack, what] = text.split('\t');
    return { line, kind, input, expected, fellBack: fellBack === 'yes', what };
  }).filter((c) => c.kind !== 'environment');
  return { available: codes.split(' '), cases };
}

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
      // Taiwan's Chinese is never the mainland's simplified one: its own catalogue, or the next language.
      { languages: ['zh-TW', 'de'], lang: linguas.includes('zh_TW') ? 'zh-TW' : 'de' },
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

  // Taiwan's and Hong Kong's children read the traditional characters: asked by
  // the address or by the browser alone, the page must fetch their own files,
  // never the mainland's simplified ones, and keep them up to the reward.
  test('zh-TW, by the address or as the browser\'s only language, plays a sum to its reward in traditional ' +
       'characters, and nothing simplified is fetched', async () => {
    const sentence = (code, english) => {
      const text = fs.readFileSync(path.join(root, 'po', code + '.po'), 'utf8');
      const at = text.indexOf(`msgid ${JSON.stringify(english)}\nmsgstr `);
      assert.ok(at >= 0, `${code}.po has no "${english}"`);
      return JSON.parse(text.slice(text.indexOf('msgstr ', at) + 7, text.indexOf('\n', text.indexOf('msgstr ', at))));
    };
    const loading = sentence('zh_TW', 'Loading countup…');
    const ended = sentence('zh_TW', 'countup has ended');
    // Were the two the same, the sentences would not tell the scripts apart.
    assert.notEqual(loading, sentence('zh_CN', 'Loading countup…'));
    assert.notEqual(ended, sentence('zh_CN', 'countup has ended'));
    const check = async (how, base, query, languages) => {
      const { page, context, errors } = await open(base + query, undefined, null, languages);
      assert.deepEqual(await language(page), ['zh-TW', 'ltr'], how);
      assert.equal(await loadingText(page), loading, how);
      assert.deepEqual((await fetchedLanguageFiles(page)).sort(),
                       ['messages/zh_TW.mo', 'words/zh_TW.later.pack', 'words/zh_TW.pack'], how);
      const { mismatches } = await menuDifference(page, 'native-menu.rgb');
      assert.ok(mismatches > 1000, `${how}: the menu kept its English words`);
      // The reward's words are compared with the Linux build's traditional ones.
      await solve(page, 'pictures-zh_TW');
      await page.screenshot({ path: path.join(shots, `reward-zh_TW-${languages ? 'browser' : 'address'}.png`) });
      await click(page, EXERCISE, middle(L.close));
      await shows(page, EXERCISE, false);
      await click(page, MENU, middle(L.exit));
      await page.waitForFunction(() => !document.getElementById('ended').hidden, { timeout: 5000 });
      assert.equal(await page.$eval('#ended h1', (n) => n.textContent.trim()), ended, how);
      assert.deepEqual(await errors(), [], how);
      await context.close();
    };
    await check('?lang=zh-TW', server.url, '?lang=zh-TW', null);
    const languages = ['zh-TW'];
    if (engine.scriptsAfterLoad) await servedPreferring(languages, (local) => check('browser zh-TW', local.url, '', languages));
    else await check('browser zh-TW', server.url, '', languages);
  });

  test('the page\'s first guess gives the program\'s catalogue in every case of the shared table', async () => {
    const { available, cases } = choiceCases();
    const { page, context, errors } = await open();
    // A typed code is the address's ?lang=, a list the browser's languages.
    const guessed = await page.evaluate((available, cases) => cases.map((c) => Module.page.guess(
      c.kind === 'request' ? c.input : '', c.kind === 'languages' && c.input ? c.input.split(',') : [], available)),
    available, cases);
    const wrong = cases.map((c, i) => ({ ...c, got: guessed[i] }))
      .filter((c) => c.got.code !== c.expected || c.got.fellBack !== c.fellBack)
      .map((c) => `line ${c.line}, ${c.what}: ${c.kind} "${c.input}" gave ${c.got.code}` +
                  `${c.got.fellBack ? ' (fell back)' : ''}, not ${c.expected}${c.fellBack ? ' (fell back)' : ''}`);
    assert.deepEqual(wrong, []);
    assert.deepEqual(await errors(), []);
    await context.close();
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

