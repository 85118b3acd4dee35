"use strict";
// Keeps this build's files for offline play. The build writes its version and file list below; a new
// build is a new cache, and the old ones are deleted once it is in place.
const kVersion = "@NF_BUILD_VERSION@";
const kFiles = @NF_BUILD_FILES@;
const kCache = "nimbus-fold-" + kVersion;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(kCache)
      .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, {cache: "reload"}))))
      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith("nimbus-fold-") && name !== kCache)
                                        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(kCache)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((cached) => cached || fetch(event.request)));
});
