// A compiled gettext catalogue (a .mo file, as msgfmt writes it) read in node:
// the page's build takes its sentences' translations from it, and the browser
// tests the names they expect the page to give its controls.
import fs from 'node:fs';

// The catalogue's entries in its own order (msgfmt sorts them by the English),
// as [english, translation]; the header (empty English) left out. An entry with
// a context has "context\u0004English" as its English, as gettext keys it.
export function moEntries(file) {
  const bytes = fs.readFileSync(file);
  const magic = 0x950412de;
  let word;
  if (bytes.readUInt32LE(0) === magic) word = (at) => bytes.readUInt32LE(at);
  else if (bytes.readUInt32BE(0) === magic) word = (at) => bytes.readUInt32BE(at);
  else throw new Error(`${file}: not a compiled catalogue`);
  const string = (table, index) => {
    const length = word(table + 8 * index);
    const offset = word(table + 8 * index + 4);
    return bytes.toString('utf8', offset, offset + length);
  };
  const count = word(8);
  const entries = [];
  for (let i = 0; i < count; ++i) {
    const english = string(word(12), i);
    if (english) entries.push([english, string(word(16), i)]);
  }
  return entries;
}
