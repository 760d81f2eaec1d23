// The page's service worker: it keeps this build's files in a cache of its
// own, so that after one visit the page opens and solves with no network.
//
// The build writes in its version, a hash of every file it caches, so a new
// build is a new worker with a new cache. That worker fills its cache whole
// (from the network, past the browser's HTTP cache) before it counts as
// installed, and it takes over only when no page of the old one is open: a
// page is served by one worker from one build, never a mix of two. Once it
// takes over, it deletes the old build's cache.
'use strict';

const cacheName = 'solvance-@VERSION@';
const files = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(files.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith('solvance-') && name !== cacheName)
    .map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(event.request)));
});
