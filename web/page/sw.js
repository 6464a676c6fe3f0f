// sw.js: the service worker: the site's files kept in a cache named by the build's content, so that the
// game starts and plays with no network after one visit, and a new build waits until the next start.
//
// SiteFiles is written at build time (web/site_files.cmake): each file of the site with the SHA-256 of
// its bytes and 1 when the worker fetches it as it installs (the page, its modules, the gzipped
// runtime, the sounds, the help page) or 0 when it keeps it once the page has used it (the default
// skins, the plain runtime, the icons): a first visit fetches only the skins it shows. A file is kept
// only when its bytes have the listed hash, so a file of another build never sits in this build's cache.
// The worker never touches the player's records (localStorage and IndexedDB): they are the page's.
const SiteFiles = {};
const CachePrefix = 'orvanta-';
// The list's own listing key in each cache: the next build reads it to take over unchanged files.
const ListKey = 'site-files.json';
// Every page of the game holds this shared lock (Web Locks) from the moment its game begins
// (worker_registration.js).
const GameLock = 'orvanta-game';

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

async function buildName() {
  const names = Object.keys(SiteFiles).sort();
  const text = names.map((name) => `${name} ${SiteFiles[name][0]}\n`).join('');
  return `${CachePrefix}${(await sha256(new TextEncoder().encode(text))).slice(0, 16)}`;
}
const cacheName = buildName();

const fileUrl = (name) => new URL(name, self.registration.scope).href;

// The site file a request asks for ('index.html' for the folder itself), or null.
function siteFile(request) {
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = decodeURIComponent(url.pathname.slice(scope.pathname.length)) || 'index.html';
  return Object.hasOwn(SiteFiles, name) ? name : null;
}

// Puts the response into the cache when its bytes are the listed ones; returns whether it did.
async function keep(cache, name, response) {
  if (!response || !response.ok) return false;
  const bytes = await response.clone().arrayBuffer();
  if ((await sha256(bytes)) !== SiteFiles[name][0]) return false;
  await cache.put(fileUrl(name), response);
  return true;
}

// A file of an older build's cache with the same hash, so that an update fetches only what changed
// (and a skin shown before stays offline).
async function fromOlderBuild(name, current) {
  for (const key of await caches.keys()) {
    if (!key.startsWith(CachePrefix) || key === current) continue;
    const older = await caches.open(key);
    const list = await older.match(fileUrl(ListKey));
    const files = list ? await list.json().catch(() => ({})) : {};
    if (files[name]?.[0] !== SiteFiles[name][0]) continue;
    const response = await older.match(fileUrl(name));
    if (response) return response;
  }
  return null;
}

async function fetchAndKeep(cache, name) {
  if (await cache.match(fileUrl(name))) return;
  const older = await fromOlderBuild(name, await cacheName);
  if (older && (await keep(cache, name, older))) return;
  // Revalidated, so that a stale copy in the browser's own cache is not kept under this build; a server
  // that tells modification times only to the second may call a file changed within that second
  // unchanged, so a copy of other bytes is fetched once more past the browser's cache.
  if (await keep(cache, name, await fetch(fileUrl(name), { cache: 'no-cache' }))) return;
  if (!(await keep(cache, name, await fetch(fileUrl(name), { cache: 'reload' })))) throw new Error(`${name}: not this build's file`);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(await cacheName);
    const names = Object.keys(SiteFiles);
    await Promise.all(names.filter((name) => SiteFiles[name][1]).map((name) => fetchAndKeep(cache, name)));
    // What an older build kept once used, and this build has unchanged, it keeps too.
    await Promise.all(names.filter((name) => !SiteFiles[name][1]).map(async (name) => {
      const older = await fromOlderBuild(name, await cacheName);
      if (older) await keep(cache, name, older);
    }));
    await cache.put(fileUrl(ListKey), new Response(JSON.stringify(SiteFiles), { headers: { 'Content-Type': 'application/json' } }));
  })());
});

// Once it is active (the first visit, or a start that let it take over), older builds' caches go. It
// claims no page: a page is this build's from its next start.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const current = await cacheName;
    const keys = await caches.keys();
    await Promise.all(keys.filter((key) => key.startsWith(CachePrefix) && key !== current).map((key) => caches.delete(key)));
  })());
});

self.addEventListener('message', (event) => {
  const message = event.data || {};
  // A page starting while this build waits: this build takes over when no game has begun in any page
  // (none holds the game lock), so no game finds its files changed under it; the answer goes back on
  // the port. A page that gave up waiting holds the lock by the time this runs, or its time to wait is
  // past (until), and is refused.
  if (message.type === 'take-over') {
    event.waitUntil((async () => {
      const held = self.navigator.locks ? (await self.navigator.locks.query()).held : null;
      const now = held !== null && !held.some((lock) => lock.name === GameLock) && Date.now() < (Number(message.until) || 0);
      // The answer first: a page told yes starts again whether or not the take-over is done by then.
      event.ports[0]?.postMessage(now);
      if (now) await self.skipWaiting();
    })());
  }
  // The files a page fetched before this worker served it (a first visit's default skins).
  if (message.type === 'keep' && Array.isArray(message.files)) {
    event.waitUntil((async () => {
      const cache = await caches.open(await cacheName);
      await Promise.all(message.files.filter((name) => Object.hasOwn(SiteFiles, name)).map((name) => fetchAndKeep(cache, name).catch(() => {
        // Left for the next time the page uses it.
      })));
    })());
  }
});

// Cache first; a listed file not kept yet comes from the network and is kept when it is this build's.
self.addEventListener('fetch', (event) => {
  const name = siteFile(event.request);
  if (name === null) return;
  event.respondWith((async () => {
    const cache = await caches.open(await cacheName);
    const kept = await cache.match(fileUrl(name));
    if (kept) return kept;
    const response = await fetch(event.request);
    if (response.ok && response.status === 200) {
      const copy = response.clone();
      event.waitUntil(keep(cache, name, copy).catch(() => false));
    }
    return response;
  })());
});
