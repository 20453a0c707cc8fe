// countup's page against a floor page under the slow mobile profile that web
// tools use for a cheap device on school Wi-Fi (150 ms round trip, 1.6 Mbit/s
// down, 750 kbit/s up, processor 4× slower), both served by a plain static
// server that gzips what it sends, as most servers are set up to.
//
//   node web_load.mjs <countup-web folder> <Imgmain.jpg> [runs] [language]
//
// With a language code, countup's page is opened as ?lang=<code>: its word pack
// and messages come before the first frame too.
//
// Figures per page, as medians (min–max) of the runs, countup's also as a ratio
// to the floor's: the cold first frame after navigation (a fresh profile each
// run), the bytes received before it, and for countup when what the menu does not
// need had arrived too. Runs alternate countup and floor, so a machine that other
// work slows down slows both alike.
//
// A visit is one entry of `visits`: a further kind of visit (from the cache,
// without a network) is one more entry.
import { createRequire } from 'node:module';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '../../tests/web/package.json'));
const puppeteer = require('puppeteer-core');

const [webDir, menuPicture, runsArg, language] = process.argv.slice(2);
const runs = Number(runsArg || 5);
if (!webDir || !menuPicture) {
  console.error('usage: node web_load.mjs <countup-web folder> <Imgmain.jpg> [runs]');
  process.exit(2);
}

export const slowMobile = {
  latency: 150,
  downloadThroughput: (1.6 * 1024 * 1024) / 8,
  uploadThroughput: (750 * 1024) / 8,
  cpuSlowdown: 4,
};

// ------------------------------------------------------------ a plain server

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.wav': 'audio/wav', '.jpg': 'image/jpeg', '.png': 'image/png', '.bmp': 'image/bmp',
  '.ico': 'image/x-icon', '.css': 'text/css', '.dat': 'application/octet-stream',
};
// Pictures that are compressed already gain nothing from gzip; servers leave them alone.
const precompressed = new Set(['.jpg', '.png']);

export function serve(root) {
  const gzipped = new Map();
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(root)) return res.writeHead(403).end();
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    if (!fs.existsSync(file)) return res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
    const stat = fs.statSync(file);
    const ext = path.extname(file);
    const headers = { 'Content-Type': types[ext] || 'application/octet-stream',
                      'Last-Modified': stat.mtime.toUTCString() };
    if (req.headers['if-modified-since'] === headers['Last-Modified']) return res.writeHead(304, headers).end();
    let body = fs.readFileSync(file);
    if (!precompressed.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      const key = file + stat.mtimeMs;
      if (!gzipped.has(key)) gzipped.set(key, zlib.gzipSync(body, { level: 6 }));
      body = gzipped.get(key);
      headers['Content-Encoding'] = 'gzip';
      headers.Vary = 'Accept-Encoding';
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers).end(req.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close(),
  })));
}

// The floor: a bare page that draws the menu picture on a canvas, nothing else.
function floorFolder() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'countup-floor-'));
  fs.copyFileSync(menuPicture, path.join(dir, 'Imgmain.jpg'));
  fs.writeFileSync(path.join(dir, 'index.html'), `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>floor</title></head>
<body style="margin:0"><canvas id="c" width="800" height="600"></canvas>
<script>
fetch('Imgmain.jpg').then(function (r) { return r.blob(); }).then(createImageBitmap).then(function (picture) {
  document.getElementById('c').getContext('2d').drawImage(picture, 0, 0);
  window.firstFrameMs = performance.now();
  if (navigator.serviceWorker) navigator.serviceWorker.register('sw.js');
});
</script></body></html>
`);
  // The floor keeps its two files for a visit from the cache or without a network, as countup does.
  fs.writeFileSync(path.join(dir, 'sw.js'), `
self.addEventListener('install', (e) => e.waitUntil(caches.open('floor').then((c) => c.addAll(['./', 'Imgmain.jpg']))));
self.addEventListener('fetch', (e) => e.respondWith(caches.match(e.request).then((r) => r || fetch(e.request))));
`);
  return dir;
}

// ------------------------------------------------------------ one visit

// Loads `url` in `context` under the slow profile; resolves with the first frame
// (ms after navigation), the bytes received before it, and, when the page tells,
// when everything it fetches later was in.
export async function visit(context, url, { profile = slowMobile, offline = false } = {}) {
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline, latency: profile.latency,
    downloadThroughput: profile.downloadThroughput, uploadThroughput: profile.uploadThroughput,
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: profile.cpuSlowdown });
  let start = null;
  const finished = new Map();
  const chunks = [];
  cdp.on('Network.requestWillBeSent', (e) => {
    if (start === null && e.type === 'Document') start = e.timestamp;
  });
  cdp.on('Network.dataReceived', (e) => chunks.push({ id: e.requestId, at: e.timestamp, bytes: e.encodedDataLength }));
  cdp.on('Network.loadingFinished', (e) => finished.set(e.requestId, { at: e.timestamp, bytes: e.encodedDataLength }));
  await page.goto(url, { waitUntil: 'domcontentloaded', timeout: 120000 });
  await page.waitForFunction(() => (window.Module ? Module.page.firstFrameMs : window.firstFrameMs) != null,
                             { timeout: 120000, polling: 50 });
  const firstFrameMs = await page.evaluate(() => (window.Module ? Module.page.firstFrameMs : window.firstFrameMs));
  let allInMs = null;
  if (await page.evaluate(() => !!(window.Module && Module.page.fetchedFiles))) {
    allInMs = await page.evaluate(() => Module.page.fetchedFiles().then(() => performance.now()));
  }
  // Bytes before the first frame: whole files finished by then, and what had
  // arrived of the others.
  const frameAt = start + firstFrameMs / 1000;
  let bytes = 0;
  for (const [, f] of finished) if (f.at <= frameAt) bytes += f.bytes;
  for (const c of chunks) if (c.at <= frameAt && !(finished.has(c.id) && finished.get(c.id).at <= frameAt)) bytes += c.bytes;
  let total = 0;
  for (const [, f] of finished) total += f.bytes;
  await page.close();
  return { firstFrameMs, bytes, allInMs, total };
}

// ------------------------------------------------------------ the runs

export const visits = {
  // A first visit: a fresh profile, nothing cached.
  cold: async (browser, url) => {
    const context = await browser.createBrowserContext();
    try {
      return await visit(context, url);
    } finally {
      await context.close();
    }
  },
};

// A first visit, unmeasured, until the page's service worker has kept its files.
async function keep(context, url) {
  const page = await context.newPage();
  await page.goto(url, { timeout: 120000 });
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return !!(registration && registration.active);
  }, { timeout: 120000, polling: 200 });
  await page.close();
}

// The visits after a first one: from what the browser kept, with the network
// there (second) and gone (offline).
for (const [name, options] of [['second', {}], ['offline', { offline: true }]]) {
  visits[name] = async (browser, url) => {
    const context = await browser.createBrowserContext();
    try {
      await keep(context, url);
      return await visit(context, url, options);
    } finally {
      await context.close();
    }
  };
}

function median(values) {
  const v = values.filter((x) => x !== null).sort((a, b) => a - b);
  if (v.length === 0) return null;
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
}

function summary(values, unit) {
  const v = values.filter((x) => x !== null);
  if (v.length === 0) return '-';
  const f = (x) => (unit === 'KB' ? (x / 1000).toFixed(0) : x.toFixed(0));
  return `${f(median(v))} ${unit} (${f(Math.min(...v))}–${f(Math.max(...v))})`;
}

async function main() {
  const floorDir = floorFolder();
  const countup = await serve(path.resolve(webDir));
  const floor = await serve(floorDir);
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'],
  });
  const results = {};
  try {
    for (const [name, run] of Object.entries(visits)) {
      results[name] = { countup: [], floor: [] };
      for (let i = 0; i < runs; i++) {
        results[name].countup.push(await run(browser, countup.url + (language ? `?lang=${language}` : '')));
        results[name].floor.push(await run(browser, floor.url));
      }
    }
  } finally {
    await browser.close();
    countup.close();
    floor.close();
    fs.rmSync(floorDir, { recursive: true, force: true });
  }
  if (language) console.log(`countup's page in the language ${language}`);
  console.log(`slow mobile profile: ${slowMobile.latency} ms round trip, 1.6 Mbit/s, processor ${slowMobile.cpuSlowdown}× slower; ` +
              `median (min–max) of ${runs} runs`);
  for (const [name, r] of Object.entries(results)) {
    const c = (k) => r.countup.map((x) => x[k]);
    const f = (k) => r.floor.map((x) => x[k]);
    const ratio = median(f('firstFrameMs')) ? (median(c('firstFrameMs')) / median(f('firstFrameMs'))).toFixed(2) : '-';
    console.log(`${name}:`);
    console.log(`  countup first frame  ${summary(c('firstFrameMs'), 'ms')}, ${ratio}× the floor's`);
    console.log(`  countup bytes before ${summary(c('bytes'), 'KB')}`);
    console.log(`  countup all fetched  ${summary(c('allInMs'), 'ms')}, ${summary(c('total'), 'KB')} in all`);
    console.log(`  floor first frame    ${summary(f('firstFrameMs'), 'ms')}`);
    console.log(`  floor bytes before   ${summary(f('bytes'), 'KB')}`);
  }
  if (process.env.COUNTUP_WEB_LOAD_JSON) fs.writeFileSync(process.env.COUNTUP_WEB_LOAD_JSON, JSON.stringify(results, null, 2));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await main();
