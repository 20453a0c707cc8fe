// Writes the page's own sentences in every language, as JSON for index.html:
// { "<code>": { "<English>": "<translation>" } }. The sentences are those
// app/web/page_texts.js marks; their translations come from each language's
// catalogue as msgfmt compiled it, so an untranslated or fuzzy entry is left
// out and the page shows it in English, as the program would.
//
//   node page_texts.mjs <output> <page_texts.js> <code.mo>...
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { moEntries } from './mo_catalogue.mjs';

const [output, source, ...catalogues] = process.argv.slice(2);

// The sentences, in the page's own words: the file is run with an N_ that
// keeps what it is given, as xgettext reads what it marks.
function pageSentences(file) {
  const sentences = new Set();
  vm.runInNewContext(fs.readFileSync(file, 'utf8'), { N_: (text) => sentences.add(text) }, { filename: file });
  return sentences;
}

const sentences = pageSentences(source);
const table = {};
for (const mo of catalogues) {
  const entries = {};
  for (const [english, translated] of moEntries(mo)) {
    if (sentences.has(english) && translated) entries[english] = translated;
  }
  table[path.basename(mo, '.mo')] = entries;
}
fs.writeFileSync(output, JSON.stringify(table) + '\n');
