// The page's service worker: after one visit the game starts with no network.
// Everything of one build is kept in one cache named by the build; the files
// whose names carry a hash never change, so they are answered from it at once.
// The page itself is asked of the network first, so an online start finds a
// new build (and with it a new worker, which keeps the new files and drops
// the old build's cache); offline, the kept page answers.
'use strict';
const build = '@VELMORA_BUILD@';
const files = @VELMORA_FILES@;
const cacheName = `velmora-${build}`;
const page = new URL('./', self.registration.scope).href;
const kept = [page, 'manifest.webmanifest', ...Object.values(files).map((f) => f.url)];

self.addEventListener('install', (event) => {
  // The page registers this once it is ready, so these come from the HTTP cache, not the wire.
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(kept)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('velmora-') && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

const hashed = /\.[0-9a-f]{12}\.[a-z]+$/;

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (hashed.test(url.pathname)) {
    event.respondWith(caches.match(request, { cacheName }).then((hit) => hit || fetch(request)));
    return;
  }
  if (request.mode === 'navigate' || url.pathname.endsWith('/manifest.webmanifest')) {
    event.respondWith((async () => {
      const key = request.mode === 'navigate' ? page : request;
      // A network that answers nothing for long counts as none.
      const fresh = fetch(request);
      fresh.catch(() => {});
      const late = new Promise((ok) => setTimeout(ok, 4000));
      try {
        const answer = await Promise.race([fresh, late.then(() => caches.match(key, { ignoreSearch: true }))]);
        if (answer) return answer;
        return await fresh;
      } catch (e) {
        const hit = await caches.match(key, { ignoreSearch: true });
        if (hit) return hit;
        throw e;
      }
    })());
  }
});
