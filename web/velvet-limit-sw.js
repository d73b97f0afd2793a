// The page's service worker: keeps every file of one version of the page, so that the game
// starts at once and plays offline after the first visit (and from a home screen).
//
// Its cache is named after the version, a hash of all the files below (@VERSION@ is filled in
// by the build, tools/build/web_version.cmake). A new build is a new worker: the browser
// installs it beside the old one, which keeps serving its own files until the page is closed;
// the next start gets the new version whole, so an old .wasm never meets a new script. Each
// request is answered from the version's cache, with no wait on the network; what the cache
// lacks goes to the network, and is given up after NETWORK_MS so that a slow network never
// holds up the start.
const VERSION = '@VERSION@';
const CACHE = 'velvet-limit-' + VERSION;
const NETWORK_MS = 5000;
const FILES = [
  'velvet-limit.html', 'velvet-limit.js', 'velvet-limit.wasm', 'velvet-limit.data',
  'velvet-pictures.js', 'velvet-pictures.data', 'velvet-music.js', 'velvet-music.data',
  'velvet-limit.webmanifest', 'velvet-limit-192.png', 'velvet-limit-512.png',
  'velvet-limit-maskable.png', 'favicon.ico', 'web-pictures/menu-touch.webp',
  'sound_deal.wav', 'sound_board.wav', 'sound_chips.wav', 'sound_check.wav', 'sound_fold.wav',
  'sound_won.wav', 'sound_lost.wav',
];

self.addEventListener('install', (event) => {
  // All or nothing: a version whose files did not all come is not installed.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

// The version in use drops the caches of older ones.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith('velvet-limit-') && name !== CACHE)
    .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});

function fromNetwork(request) {
  return new Promise((answer, fail) => {
    const timer = setTimeout(() => fail(new Error('the network is too slow')), NETWORK_MS);
    fetch(request).then((response) => {
      clearTimeout(timer);
      answer(response);
    }, (error) => {
      clearTimeout(timer);
      fail(error);
    });
  });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  // The page's own address may carry ?seed or ?replay: the same file.
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((kept) =>
      kept || fromNetwork(request).catch(() => Response.error()))));
});
