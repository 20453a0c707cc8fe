// Splits each language's word pack in a page's words/ folder in two, so that a
// child in another language waits before the menu only for the menu's words:
// <code>.pack keeps the patches of the pictures named on the command line (those
// built into the code), <code>.later.pack gets the others, fetched with the
// exercise's pictures after the menu's first frame. The format is the one
// assets/word_pack.h describes; both halves are whole packs of it.
//
//   node split_word_packs.mjs <words folder> <menu picture>...
import fs from 'node:fs';
import path from 'node:path';

const [folder, ...menuList] = process.argv.slice(2);
const menuPictures = new Set(menuList);
if (!folder || menuPictures.size === 0) {
  console.error('usage: node split_word_packs.mjs <words folder> <menu picture>...');
  process.exit(2);
}
const magic = 'CUWP';
const version = 1;

function fail(file, why) {
  console.error(`${file}: ${why}`);
  process.exit(1);
}

// The pack's patches as they are written: each record's bytes whole, by picture.
function records(file) {
  const bytes = fs.readFileSync(file);
  if (bytes.length < 8 || bytes.toString('latin1', 0, 4) !== magic) fail(file, 'not a word pack');
  if (bytes.readUInt16LE(4) !== version) fail(file, `a word pack of version ${bytes.readUInt16LE(4)}, not ${version}`);
  const count = bytes.readUInt16LE(6);
  const out = [];
  let at = 8;
  for (let i = 0; i < count; i++) {
    const start = at;
    if (at + 1 > bytes.length) fail(file, 'cut short');
    const nameLength = bytes[at];
    at += 1;
    if (at + nameLength + 8 > bytes.length) fail(file, 'cut short');
    const picture = bytes.toString('utf8', at, at + nameLength);
    at += nameLength + 4;
    const length = bytes.readUInt32LE(at);
    at += 4 + length;
    if (at > bytes.length) fail(file, 'cut short');
    out.push({ picture, bytes: bytes.subarray(start, at) });
  }
  if (at !== bytes.length) fail(file, 'bytes after its last patch');
  return out;
}

function write(file, patches) {
  const header = Buffer.alloc(8);
  header.write(magic, 0, 'latin1');
  header.writeUInt16LE(version, 4);
  header.writeUInt16LE(patches.length, 6);
  fs.writeFileSync(file, Buffer.concat([header, ...patches.map((p) => p.bytes)]));
}

for (const name of fs.readdirSync(folder).sort()) {
  if (!name.endsWith('.pack') || name.endsWith('.later.pack')) continue;
  const file = path.join(folder, name);
  const all = records(file);
  write(file, all.filter((p) => menuPictures.has(p.picture)));
  write(path.join(folder, name.replace(/\.pack$/, '.later.pack')), all.filter((p) => !menuPictures.has(p.picture)));
}
