
// Keeps the page for offline play. Installing fetches every file of this build into a cache
// named after it; until every file is in, the worker does not take over, so a page is served
// either wholly from one build's cache or from the network. A new build's worker waits until
// no page of the old one is open, then drops the old caches.
self.addEventListener('install', (event) => {
  // Past the browser's own HTTP cache: what is kept must be this build's files.
  const requests = ['./'].concat(FILES.map((f) => './' + f))
                       .map((url) => new Request(url, {cache: 'reload'}));
  event.waitUntil(caches.open(BUILD).then((cache) => cache.addAll(requests)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) => Promise.all(
      keys.filter((k) => k.startsWith('fourchambers-') && k !== BUILD)
          .map((k) => caches.delete(k)))));
});

self.addEventListener('fetch', (event) => {
  const req = event.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(BUILD).then((cache) => cache.match(req, {ignoreSearch: true})
      .then((hit) => hit || fetch(req))));
});
