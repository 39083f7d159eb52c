// The page's service worker: this version's files in a cache of its own, so that after one visit
// with the network every activity opens without it.
// The first version caches the shell at once and every package as the page fetches it (in the
// menu's order, after the first frame). A later version caches all of its files before it takes
// over from the old one, whose cache then goes as a whole: a page never mixes two versions.
"use strict";
const version = "@VERSION@";
const shell = "@SHELL@";
const files = "@FILES@";
const cacheName = "tumbleroo-" + version;

self.addEventListener("install", event => {
  event.waitUntil(caches.keys().then(names => {
    const update = names.some(n => n.startsWith("tumbleroo-") && n !== cacheName);
    return caches.open(cacheName).then(cache => cache.addAll(update ? files : shell));
  }));
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith("tumbleroo-") && n !== cacheName)
                                    .map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page with any query is the page.
function key(url) {
  return url.pathname.endsWith("/") ? new URL("./", location.href).href : url.origin + url.pathname;
}

self.addEventListener("fetch", event => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== location.origin) return;
  const ours = files.map(f => new URL(f, location.href).href);
  event.respondWith(caches.open(cacheName).then(cache => cache.match(key(url)).then(hit => {
    if (hit) return hit;
    return fetch(event.request).then(response => {
      if (response.ok && ours.includes(key(url))) cache.put(key(url), response.clone());
      return response;
    });
  })));
});
