// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: keeps a copy of every file the page needs, so that the game plays
// offline after the first visit (and starts from a home screen without a network).
//
// Every request goes to the network first, and each answer renews the kept copy, so a new
// build shows as soon as the network is there; without a network the kept copy answers.
const CACHE = 'velvet-limit';
const FILES = [
  'velvet-limit.html', 'velvet-limit.js', 'velvet-limit.wasm', 'velvet-limit.data',
  'velvet-music.js', 'velvet-music.data',
  'velvet-limit.webmanifest', 'velvet-limit-48.png', 'velvet-limit-256.png', 'menu-touch.png',
  'sound_deal.wav', 'sound_board.wav', 'sound_chips.wav', 'sound_check.wav', 'sound_fold.wav',
  'sound_won.wav', 'sound_lost.wav',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
    }
    return response;
  }).catch(() => caches.match(request, { ignoreSearch: true }).then((kept) =>
    kept || Response.error())));
});
