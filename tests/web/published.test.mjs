// The published page as a web server gets it (no browser): names that carry
// their content's hash, an index and a service worker that name exactly the
// files there are, a gzip and a brotli copy beside each file they shrink, the manifest and
// its icons; and the publishing itself on a small folder, where one changed
// file must change the version and that file's name only.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const webDir = process.env.COUNTUP_WEB_DIR;
const publishScript = path.resolve(import.meta.dirname, '../../tools/web/publish.cmake');
const entries = ['index.html', 'service-worker.js'];

function filesUnder(dir) {
  return fs.readdirSync(dir, { recursive: true, withFileTypes: true })
    .filter((e) => e.isFile())
    .map((e) => path.relative(dir, path.join(e.parentPath ?? e.path, e.name)))
    .sort();
}

// What a published folder says of itself.
function readPublished(dir) {
  const all = filesUnder(dir);
  const files = all.filter((f) => !/\.(gz|br)$/.test(f));
  const page = fs.readFileSync(path.join(dir, 'index.html'), 'utf8');
  const published = /var countupPublished = (\{.*?\} \});/s.exec(page);
  assert.ok(published, 'index.html carries the published names');
  // The object is written for the page's script; its keys and values are JSON strings.
  const { version, addresses } = Function(`return ${published[1]}`)();
  const worker = fs.readFileSync(path.join(dir, 'service-worker.js'), 'utf8');
  const workerVersion = /const version = '([0-9a-f]+)';/.exec(worker)[1];
  const workerFiles = Function(`return ${/const files = (\[.*?\]);/s.exec(worker)[1]}`)();
  return { all, files, page, version, addresses, workerVersion, workerFiles };
}

function publish(from, to) {
  const r = spawnSync('cmake', [`-DDIR=${from}`, `-DOUT=${to}`, '-DGZIP=gzip', '-DBROTLI=brotli', '-P', publishScript],
                      { encoding: 'utf8' });
  assert.equal(r.status, 0, r.stderr);
  return readPublished(to);
}

const sha = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

describe('the published page', () => {
  let p;
  before(() => { p = readPublished(webDir); });

  test('every file but the two entries carries its content\'s hash, and the index maps each plain name to it', () => {
    const hashed = p.files.filter((f) => !entries.includes(f));
    assert.ok(hashed.length >= 5, `only ${hashed.join(', ')}`);
    for (const file of hashed) {
      const hash = /\.([0-9a-f]{12})(\.[^./]+)?$/.exec(file);
      assert.ok(hash, `${file} has no hash in its name`);
      assert.ok(sha(fs.readFileSync(path.join(webDir, file))).startsWith(hash[1]), `${file} is not what its name says`);
    }
    assert.deepEqual(Object.values(p.addresses).sort(), hashed);
    for (const plain of ['countup.js', 'countup.wasm', 'manifest.webmanifest', 'sound/0.wav', 'sound/1.wav'])
      assert.ok(p.addresses[plain], `no published name for ${plain}`);
  });

  test('the service worker keeps exactly this version\'s files, and the index is of its version', () => {
    assert.equal(p.workerVersion, p.version);
    assert.deepEqual([...p.workerFiles].sort(), Object.values(p.addresses).sort());
    // What the index loads and links are published files.
    for (const [, ref] of p.page.matchAll(/(?:src|href)="([^"#:]+)"/g))
      assert.ok(p.files.includes(ref), `index.html names ${ref}, which is not published`);
  });

  test('a gzip and a brotli copy give back the bytes of each file they shrink by a sixth', () => {
    const copies = p.all.filter((f) => /\.(gz|br)$/.test(f));
    for (const copy of copies)
      assert.ok(p.files.includes(copy.replace(/\.(gz|br)$/, '')), `${copy} is a copy of no published file`);
    for (const file of p.files) {
      const bytes = fs.readFileSync(path.join(webDir, file));
      const packed = {gz: zlib.gzipSync(bytes, {level: 9}), br: zlib.brotliCompressSync(bytes)};
      for (const [kind, unpack] of [['gz', zlib.gunzipSync], ['br', zlib.brotliDecompressSync]]) {
        const copy = `${file}.${kind}`;
        if (copies.includes(copy)) {
          assert.ok(unpack(fs.readFileSync(path.join(webDir, copy))).equals(bytes), copy);
          assert.ok(fs.statSync(path.join(webDir, copy)).size * 6 <= bytes.length * 5, `${copy} saves too little`);
        } else {
          // Left out only where compressing gains little. Node's compressors
          // come close to gzip -9 and brotli -q 11; the margin keeps their
          // difference out of the judgement.
          assert.ok(packed[kind].length * 4 > bytes.length * 3, `${file} has no ${kind} copy, though it shrinks`);
        }
      }
    }
    // What the first frame needs is always sent compressed by a server that can.
    for (const plain of ['index.html', 'countup.js', 'countup.wasm'])
      for (const kind of ['gz', 'br'])
        assert.ok(copies.includes(`${p.addresses[plain] ?? plain}.${kind}`), `no ${kind} copy of ${plain}`);
  });

  // The tests' own modules (axe-core above all, which a page could be tempted to
  // carry for its checks) never ship: neither as a file nor inside one.
  test('nothing of the browser tests\' modules is published', () => {
    for (const file of p.all) {
      assert.doesNotMatch(file, /axe|puppeteer/i);
      if (/\.(gz|br)$/.test(file)) continue;
      const text = fs.readFileSync(path.join(webDir, file)).toString('latin1');
      for (const marker of ['axe-core', 'Deque Systems', 'axe.run(', 'puppeteer'])
        assert.ok(!text.includes(marker), `${file} carries "${marker}"`);
    }
  });

  test('the manifest makes an installable app, with its icons at 192 and 512 pixels', () => {
    const manifest = JSON.parse(fs.readFileSync(path.join(webDir, p.addresses['manifest.webmanifest']), 'utf8'));
    assert.equal(manifest.name, 'countup');
    assert.equal(manifest.short_name, 'countup');
    assert.equal(manifest.start_url, './');
    assert.equal(manifest.display, 'standalone');
    assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
    assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
    for (const size of [192, 512]) {
      const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
      assert.ok(icon, `no icon at ${size}`);
      const png = fs.readFileSync(path.join(webDir, icon.src));
      assert.equal(png.toString('latin1', 1, 4), 'PNG');
      assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [size, size], icon.src);
    }
    assert.match(p.page, /<link rel="manifest" href="[^"]+"/);
    assert.match(p.page, /<link rel="icon"[^>]* href="favicon\.[0-9a-f]{12}\.png"/);
  });
});

describe('publishing', () => {
  test('one changed file makes a new version in which only its name and the index\'s names change', () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'countup-publish-'));
    try {
      const stage = path.join(work, 'stage');
      fs.mkdirSync(path.join(stage, 'sound'), { recursive: true });
      fs.writeFileSync(path.join(stage, 'index.html'),
                       '<script>var countupPublished = /*@COUNTUP_PUBLISHED@*/ null;</script>\n' +
                       '<link rel="manifest" href="manifest.webmanifest"><script src="countup.js"></script>\n' +
                       '<script>var sizes = { "countup.js": 14 };</script>\n');
      fs.writeFileSync(path.join(stage, 'service-worker.js'), "const version = '@COUNTUP_VERSION@';\n" +
                       "const files = ['@COUNTUP_FILES@'];\n");
      fs.writeFileSync(path.join(stage, 'manifest.webmanifest'), '{ "icons": [{ "src": "icon-192.png" }] }\n');
      fs.writeFileSync(path.join(stage, 'icon-192.png'), 'not really a picture');
      fs.writeFileSync(path.join(stage, 'countup.js'), 'var code = 1;\n');
      fs.writeFileSync(path.join(stage, 'sound', '0.wav'), 'one');
      const first = publish(stage, path.join(work, 'first'));
      const again = publish(stage, path.join(work, 'again'));
      assert.equal(again.version, first.version, 'the same files make the same version');
      assert.deepEqual(again.addresses, first.addresses);

      // The manifest names its icon by the icon's new name.
      const manifest = fs.readFileSync(path.join(work, 'first', first.addresses['manifest.webmanifest']), 'utf8');
      assert.ok(manifest.includes(`"${first.addresses['icon-192.png']}"`), manifest);
      assert.ok(first.page.includes(`src="${first.addresses['countup.js']}"`), first.page);
      // A list keyed by the plain names keeps its keys: the page looks them up by those.
      assert.ok(first.page.includes('{ "countup.js": 14 }'), first.page);

      fs.writeFileSync(path.join(stage, 'sound', '0.wav'), 'two');
      const second = publish(stage, path.join(work, 'second'));
      assert.notEqual(second.version, first.version);
      for (const plain of Object.keys(first.addresses)) {
        if (plain === 'sound/0.wav') assert.notEqual(second.addresses[plain], first.addresses[plain]);
        else assert.equal(second.addresses[plain], first.addresses[plain], `${plain} was renamed`);
      }

      // A change to the page alone is a new version too, or browsers would keep the old page.
      fs.appendFileSync(path.join(stage, 'index.html'), '<p>changed</p>\n');
      assert.notEqual(publish(stage, path.join(work, 'third')).version, second.version);

      fs.rmSync(path.join(stage, 'service-worker.js'));
      const r = spawnSync('cmake', [`-DDIR=${stage}`, `-DOUT=${path.join(work, 'fourth')}`, '-DGZIP=gzip',
                                    '-DBROTLI=brotli', '-P', publishScript], { encoding: 'utf8' });
      assert.notEqual(r.status, 0, 'a page without its service worker was published');
      assert.match(r.stderr, /no service-worker\.js/);
    } finally {
      fs.rmSync(work, { recursive: true, force: true });
    }
  });
});
