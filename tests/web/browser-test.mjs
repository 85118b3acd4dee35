// The browser build in headless Chromium, spoken to through the DevTools protocol (Node's WebSocket):
// the page loads with no console error, level 1 is won with touch events on the canvas, the hub shows,
// a reload keeps the won part, the canvas picture is not blank, the manifest and the service worker
// register, and a second tab is turned away.
//
//   node --experimental-websocket tests/web/browser-test.mjs SITE_FOLDER [--shots FOLDER]
// CHROMIUM names the browser (default: chromium on PATH); NF_BROWSER_LOG=1 prints the page's console.
import {spawn, spawnSync} from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";

const args = process.argv.slice(2);
const site = args[0] && path.resolve(args[0]);
const shotsAt = args.indexOf("--shots");
const shots = shotsAt >= 0 ? args[shotsAt + 1] : null;
if (!site || !fs.existsSync(path.join(site, "index.html"))) {
  console.error("browser-test: give the built site folder (build-web/site)");
  process.exit(2);
}
// Every wait is bounded: a fault fails in seconds, never by the runner's time-out.
const kLoadLimitMs = 90000;
const kWinLimitMs = 180000;

function fail(message) {
  throw new Error(message);
}

// The site, served as any static host would; /broken/ serves a copy whose content pack lacks a file.
const kTypes = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".json": "application/json",
                ".webmanifest": "application/manifest+json", ".png": "image/png", ".data": "application/octet-stream"};
function serve(broken) {
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    let root = site;
    if (name.startsWith("/broken/")) {
      root = broken;
      name = name.slice("/broken".length);
    }
    const file = path.join(root, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {"Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
                             "Cache-Control": "no-cache"});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// A copy of the site whose content pack lacks `missing` (packed with emscripten's file_packager).
function brokenSite(missing) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "nf-broken-site-"));
  for (const name of fs.readdirSync(site)) fs.cpSync(path.join(site, name), path.join(folder, name), {recursive: true});
  const content = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../content");
  const packager = process.env.NF_FILE_PACKAGER || "/usr/share/emscripten/tools/file_packager";
  const packed = spawnSync(packager, [path.join(folder, "content.data"), "--preload", content + "@/content",
                                      "--exclude", path.join(content, missing), "--js-output=" + path.join(folder, "content.js")],
                           {encoding: "utf8"});
  if (packed.status !== 0) fail("file_packager: " + packed.stderr);
  const build = JSON.parse(fs.readFileSync(path.join(folder, "build.json"), "utf8"));
  for (const name of Object.keys(build.sizes)) build.sizes[name] = fs.statSync(path.join(folder, name)).size;
  fs.writeFileSync(path.join(folder, "build.json"), JSON.stringify(build));
  return folder;
}

async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "nf-browser-"));
  const flags = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--no-first-run", "--no-default-browser-check", "--remote-debugging-port=0",
                 "--user-data-dir=" + profile, "about:blank"];
  if (process.getuid && process.getuid() === 0) flags.unshift("--no-sandbox");
  const child = spawn(process.env.CHROMIUM || "chromium", flags, {stdio: ["ignore", "ignore", "pipe"]});
  let stderr = "";
  child.stderr.on("data", (chunk) => { stderr += chunk; });
  const portFile = path.join(profile, "DevToolsActivePort");
  const deadline = Date.now() + 30000;
  while (!fs.existsSync(portFile) || fs.readFileSync(portFile, "utf8").split("\n").length < 2) {
    if (Date.now() > deadline || child.exitCode !== null) fail("chromium did not start: " + stderr.slice(-2000));
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const [port, target] = fs.readFileSync(portFile, "utf8").split("\n");
  const close = async () => {
    const exited = new Promise((resolve) => child.once("exit", resolve));
    child.kill();
    await Promise.race([exited, new Promise((resolve) => setTimeout(resolve, 5000))]);
    fs.rmSync(profile, {recursive: true, force: true, maxRetries: 20, retryDelay: 250});
  };
  return {url: "ws://127.0.0.1:" + port.trim() + target.trim(), close};
}

// One DevTools connection; sessions of pages share it.
class DevTools {
  constructor(url) {
    this.socket = new WebSocket(url);
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.socket.onmessage = (event) => {
      const message = JSON.parse(event.data);
      if (message.id && this.waiting.has(message.id)) {
        const {resolve, reject} = this.waiting.get(message.id);
        this.waiting.delete(message.id);
        if (message.error) reject(new Error(message.error.message));
        else resolve(message.result);
      } else if (message.method) {
        for (const listener of this.listeners) listener(message);
      }
    };
  }
  open() {
    return new Promise((resolve, reject) => {
      this.socket.onopen = resolve;
      this.socket.onerror = () => reject(new Error("the DevTools connection failed"));
    });
  }
  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    this.socket.send(JSON.stringify({id, method, params, sessionId}));
    return new Promise((resolve, reject) => this.waiting.set(id, {resolve, reject}));
  }
}

class Page {
  static async open(devtools) {
    const {targetId} = await devtools.send("Target.createTarget", {url: "about:blank"});
    const {sessionId} = await devtools.send("Target.attachToTarget", {targetId, flatten: true});
    const page = new Page(devtools, sessionId, targetId);
    devtools.listeners.push((message) => {
      if (message.sessionId === sessionId) page.onEvent(message);
    });
    await page.send("Runtime.enable");
    await page.send("Log.enable");
    await page.send("Page.enable");
    // A phone: 390 × 844 CSS pixels at 3 device pixels each, with touch.
    await page.send("Emulation.setDeviceMetricsOverride", {width: 390, height: 844, deviceScaleFactor: 3, mobile: true});
    await page.send("Emulation.setTouchEmulationEnabled", {enabled: true, maxTouchPoints: 5});
    return page;
  }
  constructor(devtools, sessionId, targetId) {
    this.devtools = devtools;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.errors = [];
  }
  send(method, params = {}) { return this.devtools.send(method, params, this.sessionId); }
  onEvent(message) {
    const p = message.params;
    if (process.env.NF_BROWSER_LOG && message.method === "Runtime.consoleAPICalled")
      console.log("page " + p.type + ": " + p.args.map((a) => a.value ?? a.description).join(" "));
    if (message.method === "Runtime.consoleAPICalled" && p.type === "error")
      this.errors.push("console.error: " + p.args.map((a) => a.value ?? a.description).join(" "));
    if (process.env.NF_BROWSER_LOG && message.method === "Runtime.exceptionThrown")
      console.log("page exception: " + JSON.stringify(p.exceptionDetails).slice(0, 1500));
    if (message.method === "Runtime.exceptionThrown")
      this.errors.push("exception: " + (p.exceptionDetails.exception?.description || p.exceptionDetails.text));
    if (message.method === "Log.entryAdded" && p.entry.level === "error")
      this.errors.push("log: " + p.entry.text + (p.entry.url ? " (" + p.entry.url + ")" : ""));
  }
  async evaluate(expression) {
    const result = await this.send("Runtime.evaluate", {expression, awaitPromise: true, returnByValue: true});
    if (result.exceptionDetails)
      fail("in the page: " + (result.exceptionDetails.exception?.description || result.exceptionDetails.text));
    return result.result.value;
  }
  async waitFor(expression, limitMs, what) {
    const deadline = Date.now() + limitMs;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > deadline) {
        const page = await this.evaluate(`location.href + " [" + document.readyState + "] " +
                                          (document.getElementById("status")?.textContent ?? "")`);
        fail("timed out waiting for " + what + "; the page: " + page);
      }
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  }
  async request(line) {
    const answer = JSON.parse(await this.evaluate("window.nimbusFold.request(" + JSON.stringify(JSON.stringify(line)) + ")"));
    if (!answer.ok) fail("driver: " + JSON.stringify(line) + " answered " + JSON.stringify(answer));
    return answer;
  }
  async state() { return (await this.request({op: "state"})); }
  async touch(type, x, y) {
    await this.send("Input.dispatchTouchEvent", {type, touchPoints: type === "touchEnd" ? [] : [{x, y, id: 1}]});
  }
  async screenshot(file) {
    const {data} = await this.send("Page.captureScreenshot", {format: "png"});
    if (file) fs.writeFileSync(file, Buffer.from(data, "base64"));
    return data;
  }
  // Distinct colours of a screenshot, counted in the page on a 2D canvas.
  async colours(png) {
    return this.evaluate(`(async () => {
      const image = new Image();
      image.src = "data:image/png;base64,${png}";
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width; canvas.height = image.height;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      const seen = new Set();
      for (let i = 0; i < pixels.length; i += 4 * 97) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
      return seen.size;
    })()`);
  }
  async close() { await this.devtools.send("Target.closeTarget", {targetId: this.targetId}); }
}

function screensOf(state) { return state.screens || []; }
function onScreen(state, name) { return screensOf(state).includes(name); }
// The parts of the first main collection the record holds.
function obtainedParts(state) {
  const progress = state.user?.main_series_progress?.collection_progress ?? {};
  return progress["1"]?.obtained_parts ?? [];
}

const results = [];
function check(name, ok, detail = "") {
  results.push({name, ok, detail});
  console.log((ok ? "ok   " : "FAIL ") + name + (detail ? " (" + detail + ")" : ""));
}

async function loadGame(page, address) {
  const started = Date.now();
  const navigation = await page.send("Page.navigate", {url: address});
  if (navigation.errorText) fail("the page cannot be opened: " + navigation.errorText + " (" + address + ")");
  await page.waitFor(`performance.getEntriesByName("nimbus-fold-first-frame").length > 0 ||
                      !!document.getElementById("cover")?.classList.contains("failed")`, kLoadLimitMs, "the game to start");
  const failure = await page.evaluate(`document.getElementById("cover").classList.contains("failed")
                                         ? document.getElementById("status").textContent : ""`);
  if (failure) fail("the page shows: " + failure);
  const firstFrame = await page.evaluate("performance.getEntriesByName('nimbus-fold-first-frame')[0]?.startTime ?? -1");
  return {wallMs: Date.now() - started, firstFrameMs: firstFrame};
}

// The first state answer with `name` on screen that `ready` accepts.
async function waitForScreen(page, name, limitMs, ready = () => true) {
  const deadline = Date.now() + limitMs;
  for (;;) {
    const state = await page.state();
    if (onScreen(state, name) && ready(state)) return state;
    if (Date.now() > deadline) fail("timed out waiting for the " + name + " screen; screens: " + JSON.stringify(screensOf(state)));
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

// With --shots: the level's frame time through the driver, then the bot plays on to the paint phase.
async function showMore(page, base) {
  await waitForScreen(page, "Game", 60000);
  await page.waitFor(`window.nimbusFold.request('{"op":"state"}').then((t) => { const s = JSON.parse(t);
                       return s.game && s.game.loading === false && s.game.isPlay; })`, 60000, "the level to be playable");
  // The page's own frames: one game frame per animation frame, the picture drawn each time.
  const perSecond = await page.evaluate(`new Promise((resolve) => { let frames = 0; const start = performance.now();
    const count = () => { ++frames; if (performance.now() - start < 3000) requestAnimationFrame(count);
                          else resolve(frames * 1000 / (performance.now() - start)); };
    requestAnimationFrame(count); })`);
  console.log("show: " + perSecond.toFixed(1) + " animation frames per second in the level");
  const kFrames = 300;
  const ms = await page.evaluate(`(async () => { const start = performance.now();
    await window.nimbusFold.request('{"op":"step","frames":${kFrames}}'); return performance.now() - start; })()`);
  console.log("show: level frame " + (ms / kFrames).toFixed(2) + " ms (" + kFrames + " frames through the driver, rendered)");
  // Levels 2 and 3 held through as level 1, "Next" on the hub, then the toy painted with strokes.
  await page.request({op: "ads", off: true});
  const canvasBox = () => page.evaluate(`(() => { const c = document.getElementById("canvas");
    const r = c.getBoundingClientRect(); return [r.left, r.top, r.width, r.height, c.width / r.width]; })()`);
  const deadline = Date.now() + 300000;
  let holding = false;
  for (let step = 0; ; ++step) {
    if (Date.now() > deadline) fail("the paint phase was not reached");
    const state = await page.state();
    if (process.env.NF_BROWSER_LOG && step % 20 === 0)
      console.log("show: " + JSON.stringify(state.screens) + " " + JSON.stringify(state.collection ?? {}).slice(0, 200));
    const [left, top, width, height, scale] = await canvasBox();
    const playing = onScreen(state, "Game") && state.game && state.game.isPlay && !state.game.isWin && !state.game.loading;
    if (playing) {
      await page.touch(holding ? "touchMove" : "touchStart", left + width / 2 + (step % 2), top + height * 0.6);
      holding = true;
    } else if (holding) {
      await page.touch("touchEnd", 0, 0);
      holding = false;
    }
    const hub = onScreen(state, "ShowCollection") ? state.collection : null;
    if (hub && hub.isPaint && hub.rect) {
      if ((hub.clearedRatio ?? 0) > 0.08) break;  // painting under way
      // A stroke across the toy: pixels from the bottom-left to page points.
      const [x, y, w, h] = hub.rect;
      const row = (step % 8 + 0.5) / 8;
      const py = top + (height * scale - (y + h * row)) / scale;
      await page.touch("touchStart", left + x / scale, py);
      for (let i = 1; i <= 12; ++i) await page.touch("touchMove", left + (x + (w * i) / 12) / scale, py);
      await page.touch("touchEnd", 0, 0);
    } else if (hub && hub.bottomGroupShown && !hub.isPaint && !hub.IsOnWin) {
      await page.request({op: "tap", name: "Next"}).catch(() => null);
    }
    await new Promise((resolve) => setTimeout(resolve, 150));
  }
  await page.screenshot(path.join(shots, "paint.png"));
  console.log("show: screenshots in " + shots);
}

async function main() {
  const kMissing = "Data/Collection.json";
  const broken = brokenSite(kMissing);
  const server = await serve(broken);
  const base = "http://127.0.0.1:" + server.address().port + "/";
  const browser = await launchBrowser();
  const devtools = new DevTools(browser.url);
  await devtools.open();
  try {
    const page = await Page.open(devtools);
    const timing = await loadGame(page, base + "?driver=1");
    check("the page starts the game", timing.firstFrameMs > 0, "first frame " + Math.round(timing.firstFrameMs) + " ms after navigation");
    let state = await waitForScreen(page, "Game", 60000, (s) => !!s.game);
    check("level 1 shows", state.game?.m_StageId === 1, "stage " + state.game?.m_StageId);
    await page.waitFor(`window.nimbusFold.request('{"op":"state"}').then((t) => { const s = JSON.parse(t);
                         return s.game && s.game.loading === false && s.game.isPlay; })`, 60000, "the level to be playable");
    await new Promise((resolve) => setTimeout(resolve, 1000));  // the board fades in
    const board = await page.screenshot(shots && path.join(shots, "game.png"));
    const colours = await page.colours(board);
    check("the canvas picture is not blank", colours > 8, colours + " colours sampled");

    // Easy control: the finger held on the board steers the laser until the level is won.
    const centre = await page.evaluate(`(() => { const r = document.getElementById("canvas").getBoundingClientRect();
                                          return [r.left + r.width / 2, r.top + r.height * 0.6]; })()`);
    await page.touch("touchStart", centre[0], centre[1]);
    const deadline = Date.now() + kWinLimitMs;
    let won = false;
    for (let moved = 0; Date.now() < deadline; ++moved) {
      state = await page.state();
      if (state.game && state.game.isWin) { won = true; break; }
      if (onScreen(state, "ShowCollection")) { won = true; break; }
      await page.touch("touchMove", centre[0] + (moved % 2), centre[1]);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    await page.touch("touchEnd", 0, 0);
    check("level 1 is won with touches on the canvas", won, won ? "" : "level: " + JSON.stringify(state.game).slice(0, 300));
    if (!won) fail("level 1 was not won");

    state = await waitForScreen(page, "ShowCollection", 60000, (s) => !!s.collection);
    check("the hub shows", state.collection?.collectionId === 1, "collection " + state.collection?.collectionId);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    if (shots) await page.screenshot(path.join(shots, "hub.png"));
    const partsWon = obtainedParts(state);
    check("the record holds the won part", partsWon.includes(1), JSON.stringify(partsWon));

    // Installable: the manifest parses and the service worker is active.
    const manifest = await page.send("Page.getAppManifest");
    check("the manifest registers", manifest.errors.length === 0 && !!manifest.url,
          manifest.errors.map((e) => e.message).join("; "));
    const worker = await page.evaluate(`Promise.race([navigator.serviceWorker.ready.then((r) => !!r.active),
                                          new Promise((resolve) => setTimeout(() => resolve(false), 30000))])`);
    check("the service worker registers", worker === true);

    // A second tab on the same record is turned away while this one plays.
    const second = await Page.open(devtools);
    await second.send("Page.navigate", {url: base});
    const refused = await second.waitFor(`document.getElementById("status")?.textContent.includes("open in another tab")
                                            ? document.getElementById("status").textContent : ""`, 30000, "the second tab's notice");
    check("a second tab says the game is open in another tab", !!refused);
    await second.close();
    await page.send("Page.bringToFront");  // the second tab had pushed it to the background

    // Hidden, the game goes to the background (paused, reminders scheduled); shown, it comes back.
    const setHidden = (hidden) => page.evaluate(`(() => {
      for (const [name, value] of [["hidden", ${hidden}], ["visibilityState", ${hidden} ? "hidden" : "visible"]]) {
        if (${hidden}) Object.defineProperty(document, name, {configurable: true, get: () => value});
        else delete document[name];
      }
      document.dispatchEvent(new Event("visibilitychange"));
      return true;
    })()`);
    await setHidden(true);
    await new Promise((resolve) => setTimeout(resolve, 500));  // frames the page may still be given
    state = await page.state();
    const reminders = state.services?.reminders ?? [];
    check("a hidden page pauses the game and schedules the reminders", state.paused === true && reminders.length > 0,
          "paused " + state.paused + ", " + reminders.length + " reminder(s)");
    await setHidden(false);
    state = await page.state();
    check("a shown page resumes the game", state.paused === false);

    // The won part survives a reload.
    await loadGame(page, base + "?driver=1");
    state = await page.state();
    const partsKept = obtainedParts(state);
    check("a reload keeps the won part", partsKept.includes(1), "parts after the reload: " + JSON.stringify(partsKept));

    check("no console errors", page.errors.length === 0, page.errors.slice(0, 5).join(" | "));
    if (shots) await showMore(page, base);

    // A store broken in the browser's storage is recovered as on the desktop: moved aside, its backup used.
    await page.evaluate(`(() => {
      Module.FS.writeFile("/data/preferences.json", "{not json");
      Module._nf_web_page_hidden();
      return true;
    })()`);
    await page.waitFor("!Module.nfStorage.writing", 30000, "the broken store to be stored");
    await loadGame(page, base + "?driver=1");
    state = await page.state();
    const logText = JSON.stringify(state.log ?? []);
    const keptAside = /preferences\.json cannot be read/.test(logText);
    check("a broken store is moved aside and the game plays on", keptAside && !!state.user,
          keptAside ? "parts " + JSON.stringify(obtainedParts(state)) : "log: " + logText.slice(0, 300));
    await page.waitFor("!Module.nfStorage.writing", 30000, "the recovered folder to be stored");
    await loadGame(page, base + "?driver=1");
    state = await page.state();
    check("the recovery is stored: the next visit finds no broken store",
          !/cannot be read/.test(JSON.stringify(state.log ?? [])) && !!state.user);

    // A content pack without a file: the page says which, as the desktop's log does.
    await page.close();
    const lacking = await Page.open(devtools);
    // The closed tab lets go of its lock a moment after it has gone.
    await lacking.send("Page.navigate", {url: base + "build.json"});
    await lacking.waitFor("navigator.locks.query().then((q) => q.held.length === 0)", 30000, "the first tab's lock to go");
    await lacking.send("Page.navigate", {url: base + "broken/"});
    const notice = await lacking.waitFor(`document.getElementById("cover")?.classList.contains("failed")
                                            ? document.getElementById("status").textContent : ""`, kLoadLimitMs,
                                         "the missing file's notice");
    check("a missing content file is named on the page", notice.includes(kMissing), notice);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(broken, {recursive: true, force: true});
  }
  const failed = results.filter((r) => !r.ok);
  if (failed.length) {
    console.error("browser-test: " + failed.length + " check(s) failed");
    process.exit(1);
  }
  console.log("browser-test: all " + results.length + " checks passed");
}

main().catch((error) => {
  console.error("browser-test: " + error.message);
  process.exit(1);
});
