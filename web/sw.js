// Hunch's offline copy. The build writes its name and its files in (cmake/WebOffline.cmake):
// every build has a cache of its own, filled when this worker installs, and the caches of
// older builds go when it takes over. Stored progress is not here but in IndexedDB, which a
// new build leaves alone.
'use strict';

const BUILD = '@HUNCH_BUILD@';
const CACHE = 'hunch-' + BUILD;
const PREFIX = 'hunch-';
// The page, then the files it loads under this build's name.
const FILES = [@HUNCH_FILES@];
// A page that is slower than this to answer is taken from the cache (a phone on a poor link).
const PAGE_WAIT_MS = 4000;

const scoped = (file) => new URL(file, self.registration.scope).href;
const PAGE = scoped('index.html');

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // The page that registered this worker has just fetched every file: they are taken from
    // the browser's HTTP cache, stale or not ('force-cache'), so a first visit downloads each
    // file once even from a host that sends no-cache without validators. A file's name
    // changes with its bytes, so a kept copy is the right one; the page must be this build's,
    // else it is asked past the cache, and a server that already serves a newer one fails
    // this install (that newer build's worker installs instead).
    let page = await fetch(new Request(PAGE, { cache: 'force-cache' }));
    if (page.ok && (await page.clone().text()).indexOf(BUILD) < 0)
      page = await fetch(new Request(PAGE, { cache: 'no-cache' }));
    if (!page.ok) throw new Error('index.html: HTTP ' + page.status);
    if ((await page.clone().text()).indexOf(BUILD) < 0) throw new Error('the server has moved on from build ' + BUILD);
    await cache.put(PAGE, page);
    await cache.addAll(FILES.filter((f) => f !== 'index.html').map((f) => new Request(scoped(f), { cache: 'force-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page: from the network when it answers in time, so a new build starts on the next visit;
// else this build's copy. Never stored from the network: the cache holds only what this
// worker installed, so an offline start always finds a page and the files it names.
async function page(request) {
  const cache = await caches.open(CACHE);
  const network = fetch(request).then((r) => (r.ok ? r : Promise.reject(new Error('HTTP ' + r.status))));
  const cached = () => cache.match(PAGE);
  let timer;
  const late = new Promise((resolve) => { timer = setTimeout(resolve, PAGE_WAIT_MS); });
  try {
    const answer = await Promise.race([network, late.then(() => null)]);
    if (answer) return answer;
    return (await cached()) || (await network);
  } catch (e) {
    const copy = await cached();
    if (copy) return copy;
    throw e;
  } finally {
    clearTimeout(timer);
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(page(request));
    return;
  }
  // This build's files never change under their names: the cache answers, else the network.
  // Anything else (remote configuration, other builds' files) goes to the network untouched.
  if (!FILES.some((f) => scoped(f) === url.href)) return;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(url.href))
    .then((hit) => hit || fetch(request)));
});
