// Keeps one version of countup's files, so that the page starts from them
// without the network, and changes to a new version only as a whole.
//
// Every file but index.html and this one has its content's hash in its name, so
// a version is the list below; its cache is named after it. A new version is
// fetched whole into a cache of its own while the old one goes on serving; it
// takes over once no page of the old version is open, and only then is the old
// cache dropped. A child never gets the new page with the old files or the
// other way round.
'use strict';

// Written when the page is published: this version's name and its files.
const version = '@COUNTUP_VERSION@';
const files = ['@COUNTUP_FILES@'];

const cachePrefix = 'countup-';
const cacheName = cachePrefix + version;
const page = new URL('./', self.registration.scope).href;

async function keepThisVersion() {
  const cache = await caches.open(cacheName);
  // index.html has no hash in its name: ask the server past any HTTP cache, and
  // refuse a page from another version, which a server being updated can give.
  const response = await fetch(page, { cache: 'no-cache' });
  const text = response.ok ? await response.clone().text() : '';
  if (!text.includes(version)) throw new Error(`the server's page is not version ${version}`);
  await cache.addAll(files);
  await cache.put(page, response);
}

self.addEventListener('install', (event) => { event.waitUntil(keepThisVersion()); });

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith(cachePrefix) && name !== cacheName).map((name) => caches.delete(name)))));
});

// The page itself, however it is asked for (with or without index.html, with
// or without a query).
function isPage(url) {
  const u = new URL(url);
  u.search = '';
  u.hash = '';
  return u.href === page || u.href === page + 'index.html';
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const kept = isPage(request.url) ? await cache.match(page) : await cache.match(request);
    return kept || fetch(request);
  })());
});
