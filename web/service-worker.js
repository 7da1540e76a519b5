// Caches the whole site on the first visit, and from then on answers from
// the cache first: the page loads and converts with the network off. A new
// build has a cache of another name, which replaces the old one.
'use strict';

const CACHE = @CACHE@;
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  // Revalidated rather than fetched again: the first visit has just loaded
  // most of them, and a newer build's files are never taken from an old copy.
  const requests = FILES.map((file) => new Request(file, { cache: 'no-cache' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('zelk-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const cached = await cache.match(request, { ignoreSearch: true }) ||
      (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
    return cached || fetch(request);
  }));
});
