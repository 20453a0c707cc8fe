// Writes the page's own sentences in every language, as JSON for index.html:
// { "<code>": { "<English>": "<translation>" } }. The sentences are the entries
// of po/<code>.po taken from app/web/page_texts.js; an untranslated or fuzzy
// entry is left out, so the page shows it in English, as msgfmt would.
//
//   node page_texts.mjs <output> <po file>...
import fs from 'node:fs';
import path from 'node:path';

const [output, ...catalogues] = process.argv.slice(2);
const source = 'app/web/page_texts.js';

// A PO string's lines ("…" "…") as one text.
const text = (lines) => lines.map((line) => JSON.parse(line)).join('');

function pageEntries(po) {
  const entries = {};
  for (const block of fs.readFileSync(po, 'utf8').split(/\n\s*\n/)) {
    const lines = block.split('\n');
    if (!lines.some((l) => l.startsWith('#:') && l.includes(source))) continue;
    if (lines.some((l) => l.startsWith('#,') && /\bfuzzy\b/.test(l))) continue;
    const parts = { msgid: [], msgstr: [] };
    let part = null;
    for (const line of lines) {
      const m = /^(msgid|msgstr|msgctxt|msgid_plural|msgstr\[\d+\]) (".*")$/.exec(line);
      if (m) {
        part = parts[m[1]] ?? null;
        if (part) part.push(m[2]);
      } else if (part && line.startsWith('"')) {
        part.push(line);
      } else if (!line.startsWith('#')) {
        part = null;
      }
    }
    const english = text(parts.msgid);
    const translated = text(parts.msgstr);
    if (english && translated) entries[english] = translated;
  }
  return entries;
}

const table = {};
for (const po of catalogues) table[path.basename(po, '.po')] = pageEntries(po);
fs.writeFileSync(output, JSON.stringify(table) + '\n');
