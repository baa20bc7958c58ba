// Browser journeys of the web build, in Debian's chromium driven by playwright-core, as phones:
// touch, a mobile user agent, portrait 390 x 844 unless a journey says otherwise. One browser
// and one local server serve every journey; each journey gets a fresh browser context (its own
// storage, caches and service worker).
//
//   node tests/web/journeys.mjs WEB_DIR OUT_DIR [JOURNEY...]      (no JOURNEY: all of them)
//
// boot      the page loads, shows its first frame, reaches the game scene; journals reach the
//           console; pause on a hidden tab; the back gesture keeps the page
// install   the manifest is served and valid (fields, icons that load at their sizes); the
//           whole download stays within 5 MB gzipped
// progress  level 1 (Draw) won by a touch stroke, sound after that first touch, persistent
//           storage asked for after it; a reload continues at level 2 and keeps every stored key
// offline   after one visit, with the context offline and the server gone, a reload boots to
//           the game and a stroke wins level 1; then a new build is served: the next start runs
//           it, CurrentLevel is kept and only the new build's cache is left
// sound     the sound probed without a user gesture: suspended before the first touch, running
//           after one tap (touch events only) and again after the background, by headless
//           chromium's rule and by the phones' (a finger put down is no activation)
// loading   the loading bar, served gzip and plain: never back, follows the bytes, the one
//           loading screen until the game scene
// server    scripts/serve-web: gzip, ETag / Last-Modified and 304s, the game boots from it
// firstvisit a first visit fetches each file once, from a host sending no-cache without
//           validators
// remote    the remote configuration fetched through the browser: a value of the local
//           server's answer (ads_interval) reaches the game and the store; a malformed answer,
//           one over the size cap and one that never comes change nothing stored
// screens   four portrait sizes, a notched phone (safe-area insets), a landscape phone and a
//           landscape tablet (letterboxed, with the hint to turn it); OUT_DIR/screen-*.png
// rotate    a phone opened sideways and turned upright fills the screen without a reload
// typing    the developer's level field through the page's text entry (a phone's keyboard)
// device    vibration through navigator.vibrate, the quit button ending on the "thanks for
//           playing" screen, and the store page in a new tab from the rating popup's fifth star
//           after level 15
// speed     main-thread time per frame idle (level 5, where nothing moves), during a stroke
//           (level 1) and an eraser rub (level 3), frames per second, and the same at a 4x CPU
//           throttle with the first frame's time (Chrome's own metrics)
// art       the longest frame (the game's own frame work on the page's main thread) while level 1
//           is played (the menu's pictures decoded one a frame), while its win screen shows (the
//           next level's), as the next level opens, while it is played and as the menu opens
//
// Each journey prints PASSED or FAILED with what it saw; the page's console goes to
// OUT_DIR/<journey>-console.txt. The last line counts them. Exit status: 0 all passed, 1 one
// failed, 77 skipped (no web build, browser or playwright here): CTest reports 77 as SKIPPED.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import os from 'node:os';
import zlib from 'node:zlib';
import { execFileSync, spawn } from 'node:child_process';

const SKIP = 77;
const ALL = ['boot', 'install', 'progress', 'sound', 'loading', 'server', 'firstvisit', 'offline', 'remote', 'screens',
  'rotate', 'typing', 'device', 'speed', 'art'];
const [webArg, outArg, ...asked] = process.argv.slice(2);
const webDir = webArg && path.resolve(webArg);
const outDir = outArg && path.resolve(outArg);
const journeys = asked.length ? asked : ALL;
const PHONE_UA = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/120.0 Mobile Safari/537.36';
const phone = (width, height, extra = {}) => ({ viewport: { width, height }, deviceScaleFactor: 2,
  isMobile: true, hasTouch: true, userAgent: PHONE_UA, ...extra });

function skip(why) {
  console.log(`SKIPPED: ${why}`);
  process.exit(SKIP);
}
function usage(why) {
  console.error(`FAILED: ${why}`);
  process.exit(1);
}

if (!webDir || !outDir) usage(`usage: journeys.mjs WEB_DIR OUT_DIR [${ALL.join('|')} ...]`);
for (const j of journeys) if (!ALL.includes(j)) usage(`unknown journey '${j}' (${ALL.join(', ')})`);
const unavailable = path.join(webDir, 'UNAVAILABLE');
if (fs.existsSync(unavailable)) skip(fs.readFileSync(unavailable, 'utf8').trim());
const SHIPPED = ['index.html', 'hunch.js', 'hunch.wasm', 'hunch.data', 'content.js', 'sw.js',
  'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'build.txt'];
for (const f of SHIPPED)
  if (!fs.existsSync(path.join(webDir, f))) usage(`${webDir}/${f} is missing: the web build did not finish`);
const levelsPending = !!process.env.HUNCH_WEB_LEVELS_PENDING;

let chromiumPath;
try {
  chromiumPath = execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
} catch { /* none */ }
if (!chromiumPath) skip('no chromium on PATH (apt-get install chromium)');
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch (e) {
  skip(`playwright-core is not installed (npm ci in tests/web): ${e.message}`);
}
fs.mkdirSync(outDir, { recursive: true });
const BUILD = fs.readFileSync(path.join(webDir, 'build.txt'), 'utf8').trim();

// --- the local server ------------------------------------------------------------------------
// Serves one build folder (switchable, for the update journey), answers the remote
// configuration's URLs from `answers`, and, while `offline`, drops every connection.
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
  '.json': 'application/json' };
const served = { dir: webDir, offline: false, answers: {}, hits: [] };
const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://x');
  served.hits.push(url.pathname + url.search);
  if (served.offline) {
    req.socket.destroy();
    return;
  }
  const answer = served.answers[url.pathname];
  if (answer) {
    if (answer.never) return;  // headers never come: the fetch's own deadline must end it
    res.writeHead(answer.status || 200, { 'Content-Type': 'application/json', 'Cache-Control': 'no-store' });
    res.end(answer.body);
    return;
  }
  const name = decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.join(served.dir, path.normalize(name));
  if (!file.startsWith(served.dir + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
    'Content-Length': fs.statSync(file).size, 'Cache-Control': 'no-cache' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const origin = `http://127.0.0.1:${server.address().port}`;
// The local servers a page may reach: this one and scripts/serve-web while a journey runs it.
const localOrigins = new Set([origin]);
const pageUrl = (args = []) => `${origin}/index.html` +
  (args.length ? '?' + args.map((a) => 'arg=' + encodeURIComponent(a)).join('&') : '');

const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', '--enable-unsafe-swiftshader',
    // Composite on the (software) GPU as a phone does: headless Chromium otherwise reads the
    // whole WebGL canvas back to its main thread on every drawn frame, a cost no phone pays and
    // one that swings with the machine's load (9 to 31 ms a stroke frame on the same build).
    '--use-angle=swiftshader', '--enable-gpu-compositing',
    // As on a phone: no sound before the player touches the page.
    '--autoplay-policy=document-user-activation-required'],
});

// --- one game in one context -------------------------------------------------------------------
class Game {
  constructor(name, options = phone(390, 844)) {
    this.name = name;
    this.options = options;
    this.console = [];
  }

  // `cached`: no stand-in for other hosts, which would switch the browser's HTTP cache off
  // (playwright's routing does), for the journeys that watch what a first visit downloads.
  async open({ cached = false } = {}) {
    this.context = await browser.newContext(this.options);
    // Nothing from outside this machine: the store page and any other host get a stand-in.
    if (!cached)
      await this.context.route((url) => !localOrigins.has(url.origin), (route) =>
        route.fulfill({ status: 200, contentType: 'text/html', body: '<title>elsewhere</title>' }));
    this.page = await this.context.newPage();
    this.watch(this.page);
    return this;
  }

  watch(page) {
    page.on('console', (m) => this.console.push(m.text()));
    page.on('pageerror', (e) => this.console.push(`pageerror: ${e.stack || e.message}`));
  }

  async cdp() {
    if (!this.session) this.session = await this.context.newCDPSession(this.page);
    return this.session;
  }

  // Runs in the page through the DevTools protocol, which, unlike page.evaluate, is no user
  // gesture: what the page is allowed to do (start its sound) stays as a player left it.
  async quiet(expression) {
    const cdp = await this.cdp();
    const r = await cdp.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  }

  async quietUntil(what, expression, seconds) {
    await this.until(what, () => this.quiet(expression), seconds);
  }

  call(fn, ...args) {
    return this.page.evaluate(([f, a]) => {
      const types = a.map((v) => (typeof v === 'number' ? 'number' : 'string'));
      const ret = f === 'hunch_web_pref_int' ? 'number' : f === 'hunch_web_open_store_page' ? null : 'string';
      return Module.ccall(f, ret, types, a);
    }, [fn, args]);
  }

  check(selectors) {
    return this.call('hunch_web_check', JSON.stringify(selectors));
  }

  async until(what, probe, seconds) {
    const end = Date.now() + seconds * 1000;
    let last;
    for (;;) {
      last = await probe();
      if (last === true || last === '') return;
      if (Date.now() > end) throw new Error(`${what} did not happen within ${seconds} s (${last})`);
      await this.page.waitForTimeout(100);
    }
  }

  // Loads the page (or reloads it) and waits for the game scene; the first frame's time after
  // navigation, in ms.
  async boot(args = [], how = 'goto') {
    if (how === 'reload') await this.page.reload();
    else await this.page.goto(pageUrl(args));
    await this.until('the first frame', () => this.page.evaluate(() => !!(window.Module && Module.hunch &&
      Module.hunch.firstFrameMs) || 'still loading'), 120);
    await this.until('the game scene', () => this.check({ scene: 'GamePlay' }), 60);
    return this.page.evaluate(() => Module.hunch.firstFrameMs);
  }

  // The canvas's box and the game's screen fitted into it (letterboxed), in CSS pixels.
  async fitted() {
    const box = await this.page.locator('#canvas').boundingBox();
    const [w, h] = await this.page.evaluate(() => Module.hunch.screen);
    const scale = Math.min(box.width / w, box.height / h);
    return { box, scale, x0: box.x + (box.width - w * scale) / 2, y0: box.y + (box.height - h * scale) / 2 };
  }

  async screenToPage(screen) {
    const f = await this.fitted();
    return { x: f.x0 + screen[0] * f.scale, y: f.y0 + screen[1] * f.scale };
  }

  async worldToPage(world) {
    return this.screenToPage(JSON.parse(await this.call('hunch_web_world_to_screen', world[0], world[1])));
  }

  async touch(type, p) {
    const cdp = await this.cdp();
    await cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] : [] });
  }

  async tap(p) {
    await this.touch('touchStart', p);
    await this.page.waitForTimeout(60);
    await this.touch('touchEnd', null);
  }

  // A finger along the polyline (world units) at even speed, one touch event per 16 ms.
  async stroke(worldPoints, seconds) {
    const pts = [];
    for (const w of worldPoints) pts.push(await this.worldToPage(w));
    const lengths = [0];
    for (let i = 1; i < pts.length; i++)
      lengths.push(lengths[i - 1] + Math.hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y));
    const total = lengths[lengths.length - 1];
    const at = (d) => {
      let i = 1;
      while (i < pts.length - 1 && lengths[i] < d) i++;
      const span = lengths[i] - lengths[i - 1] || 1;
      const f = Math.min(1, Math.max(0, (d - lengths[i - 1]) / span));
      return { x: pts[i - 1].x + (pts[i].x - pts[i - 1].x) * f, y: pts[i - 1].y + (pts[i].y - pts[i - 1].y) * f };
    };
    await this.touch('touchStart', pts[0]);
    const steps = Math.max(2, Math.round((seconds * 1000) / 16));
    for (let s = 1; s <= steps; s++) {
      await this.page.waitForTimeout(16);
      await this.touch('touchMove', at((total * s) / steps));
    }
    await this.touch('touchEnd', null);
  }

  async storageSettled() {
    await this.until('the storage sync', () => this.page.evaluate(() => {
      const h = Module.hunch || {};
      return (!h.syncing && (h.syncsDone || 0) > 0) || `syncing=${h.syncing} done=${h.syncsDone}`;
    }), 20);
  }

  async prefs() {
    return JSON.parse(await this.call('hunch_web_prefs_dump', '/data'));
  }

  lines(re) {
    return this.console.filter((l) => re.test(l));
  }

  async screenshot(file) {
    await this.page.screenshot({ path: path.join(outDir, file) });
  }

  async close(failed) {
    fs.writeFileSync(path.join(outDir, `${this.name}-console.txt`), this.console.join('\n') + '\n');
    if (failed && this.page) await this.screenshot(`${this.name}-failed.png`).catch(() => {});
    if (this.context) await this.context.close().catch(() => {});
  }
}

// Level 1's winning line, as the level flow's headless journey draws it.
const LEVEL1_STROKE = [[-1.9, -1.55], [-0.75, 0.9], [0.55, 3.2], [1.75, 5.0], [1.8, 5.2]];
// A line that touches none of level 1's points: it fails, as a player's wrong try would.
const MISSING_STROKE = [[-4.5, -4.5], [-3.0, -4.2], [-1.5, -4.6], [0.0, -4.3]];

async function playingLevel(game, level) {
  await game.until(`level ${level} in play`, () => game.check({ 'GamePlayManager.currentLevel': level,
    'GamePlayManager.gameState': 'Playing' }), 30);
  await game.page.waitForTimeout(300);
}

async function winLevel1(game) {
  await playingLevel(game, 1);
  await game.stroke(LEVEL1_STROKE, 1.2);
  await game.until('the win', () => game.check({ 'GamePlayManager.gameState': 'Win', 'pref:CurrentLevel': 2 }), 15);
}

// --- the journeys ------------------------------------------------------------------------------
const JOURNEYS = {};

JOURNEYS.boot = async (game) => {
  const firstFrameMs = await game.boot();
  const sizes = ['hunch.wasm', 'hunch.data', 'hunch.js', 'content.js']
    .map((f) => `${f} ${(fs.statSync(path.join(webDir, f)).size / 1e6).toFixed(2)} MB`).join(', ');
  const { box } = await game.fitted();
  if (box.height <= box.width) throw new Error(`the canvas is not portrait: ${box.width} x ${box.height}`);
  const viewport = game.page.viewportSize();
  if (Math.abs(box.width - viewport.width) > 1 || Math.abs(box.height - viewport.height) > 1)
    throw new Error(`the canvas (${box.width} x ${box.height}) does not fill the phone's viewport`);
  if (!game.lines(/^\[hunch:device\] .*"type":"scene","name":"GamePlay"/).length)
    throw new Error('no device journal line for the GamePlay scene on the console');
  await game.page.waitForTimeout(1000);
  await game.screenshot('boot.png');
  // The tab goes to the background and comes back, twice: the game saves its play time on
  // each pause (a "TimePLay" log line), which it does only when it was running in between.
  const setHidden = (hidden) => game.page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const saves = () => game.lines(/^\[hunch:log\] TimePLay :/).length;
  for (let round = 1; round <= 2; round++) {
    const before = saves();
    await setHidden(true);
    await game.until(`pause ${round}`, () => saves() > before || 'no TimePLay line', 5);
    await setHidden(false);
    await game.page.waitForTimeout(200);
  }
  // The browser's back gesture reaches the game as its back key; the page stays.
  const before = game.page.url();
  await game.page.goBack().catch(() => {});
  await game.page.waitForTimeout(300);
  if (game.page.url() !== before) throw new Error(`the back gesture left the game for ${game.page.url()}`);
  await game.until('a frame after the back gesture', () => game.check({ scene: 'GamePlay' }), 5);
  return `first frame ${Math.round(firstFrameMs)} ms after navigation; canvas ${Math.round(box.width)} x ` +
    `${Math.round(box.height)} CSS px, game screen ${(await game.page.evaluate(() => Module.hunch.screen)).join(' x ')}; ${sizes}`;
};

// PNG width and height from its header.
function pngSize(bytes) {
  const sig = [137, 80, 78, 71, 13, 10, 26, 10];
  if (bytes.length < 24 || sig.some((b, i) => bytes[i] !== b)) return null;
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

JOURNEYS.install = async (game) => {
  await game.boot();
  const cdp = await game.cdp();
  const got = await cdp.send('Page.getAppManifest');
  if (!got.url || !got.url.endsWith('/manifest.webmanifest')) throw new Error(`no manifest linked (${got.url})`);
  if (got.errors && got.errors.length)
    throw new Error(`the browser rejects the manifest: ${got.errors.map((e) => e.message).join('; ')}`);
  const m = JSON.parse(got.data);
  const want = { name: 'Hunch', short_name: 'Hunch', display: 'standalone', orientation: 'portrait' };
  for (const [k, v] of Object.entries(want))
    if (m[k] !== v) throw new Error(`manifest ${k} is ${JSON.stringify(m[k])}, not ${JSON.stringify(v)}`);
  for (const k of ['theme_color', 'background_color'])
    if (!/^#[0-9a-fA-F]{6}$/.test(m[k] || '')) throw new Error(`manifest ${k} is not a colour: ${m[k]}`);
  const start = new URL(m.start_url, got.url);
  if (start.origin !== origin) throw new Error(`start_url ${m.start_url} leaves the site`);
  const seen = [];
  for (const px of [192, 512]) {
    const icon = (m.icons || []).find((i) => i.sizes === `${px}x${px}` && i.type === 'image/png');
    if (!icon) throw new Error(`no ${px}x${px} PNG icon in the manifest`);
    const res = await game.page.request.get(new URL(icon.src, got.url).href);
    if (!res.ok()) throw new Error(`icon ${icon.src}: HTTP ${res.status()}`);
    const size = pngSize(await res.body());
    if (!size || size[0] !== px || size[1] !== px) throw new Error(`icon ${icon.src} is ${size}, not ${px}x${px}`);
    seen.push(`${icon.src} ${px}x${px}`);
  }
  const start_ = await game.page.request.get(start.href);
  if (!start_.ok()) throw new Error(`start_url ${start.href}: HTTP ${start_.status()}`);
  // What a phone downloads once, as a host serves it compressed.
  const gzipped = SHIPPED.filter((f) => f !== 'build.txt')
    .reduce((n, f) => n + zlib.gzipSync(fs.readFileSync(path.join(webDir, f)), { level: 9 }).length, 0);
  if (gzipped > 5e6) throw new Error(`the download is ${(gzipped / 1e6).toFixed(2)} MB gzipped, over 5 MB`);
  return `manifest valid for the browser; ${seen.join(', ')}; theme ${m.theme_color}, background ` +
    `${m.background_color}; download ${(gzipped / 1e6).toFixed(2)} MB gzipped`;
};

JOURNEYS.progress = async (game) => {
  if (levelsPending) return 'SKIP: the game does not register the level flow yet';
  // The page's requests to keep its storage, counted (the browser's own call still runs).
  await game.context.addInitScript(() => {
    window.hunchPersistAsked = 0;
    if (!navigator.storage || !navigator.storage.persist) return;
    const real = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => { window.hunchPersistAsked++; return real(); };
  });
  const persistAsked = () => game.page.evaluate(() => window.hunchPersistAsked);
  await game.boot();
  await game.storageSettled();
  if (await persistAsked()) throw new Error('persistent storage asked for before there was any progress');
  // Phones' browsers hold sound back until the player touches the page, and the page resumes
  // it on that touch: the stroke is the first touch. (Headless chromium may let it run before;
  // what counts is that it runs after.)
  const audio = () => game.page.evaluate(() =>
    (Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state) || 'none');
  const soundBefore = await audio();
  await winLevel1(game);
  await game.until('the sound after the first touch', async () => (await audio()) === 'running' ||
    `audio ${await audio()} (before the touch: ${soundBefore})`, 5);
  await game.screenshot('progress-won.png');
  await game.storageSettled();
  await game.until('persistent storage asked for once level 1 is won', async () => (await persistAsked()) === 1 ||
    `asked ${await persistAsked()} times`, 5);
  const before = await game.prefs();
  await game.boot([], 'reload');
  const after = await game.prefs();
  const lost = Object.keys(before).filter((k) => !(k in after));
  if (lost.length) throw new Error(`keys lost in the reload: ${lost.join(', ')}`);
  await game.until('level 2 after the reload', () => game.check({ 'pref:CurrentLevel': 2,
    'GamePlayManager.currentLevel': 2 }), 30);
  await game.screenshot('reload.png');
  return `level 1 won by a touch stroke; after a reload CurrentLevel ${after.CurrentLevel} and ${Object.keys(after).length} keys kept`;
};

// The page's sound as the page itself sees it, read without a user gesture.
const AUDIO_STATE = "((window.Module && Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state) || 'none')";

// One phone's first touch: sound suspended before it, running after one tap (touch events
// only), and running again after the page comes back from the background. Headless chromium
// counts an injected touch's start as a user activation, which no phone does; `strict` plays
// by the phones' rule: a page's sound starts only within 5 s of a user activation (a key, a
// mouse button, a finger lifted: never a finger put down), and, as Safari has it, a sound that
// has once played may start again without one. Anything else refuses.
async function firstTouchSound(game, strict) {
  await game.context.addInitScript((strictRule) => {
    window.hunchInputSeen = {};
    for (const type of ['touchstart', 'touchend', 'mousedown', 'mouseup', 'click', 'keydown'])
      window.addEventListener(type, () => { window.hunchInputSeen[type] = (window.hunchInputSeen[type] || 0) + 1; }, true);
    if (!strictRule) return;
    let activatedAt = -Infinity;
    const activates = (e) => ['keydown', 'mousedown', 'touchend'].includes(e.type) ||
      (e.type === 'pointerdown' && e.pointerType === 'mouse') || (e.type === 'pointerup' && e.pointerType !== 'mouse');
    for (const type of ['keydown', 'mousedown', 'touchend', 'pointerdown', 'pointerup'])
      window.addEventListener(type, (e) => { if (activates(e)) activatedAt = performance.now(); }, true);
    const real = AudioContext.prototype.resume;
    const played = new WeakSet();
    AudioContext.prototype.resume = function () {
      if (!played.has(this) && performance.now() - activatedAt > 5000)
        return Promise.reject(new DOMException('not allowed to start without a user activation', 'NotAllowedError'));
      played.add(this);
      return real.call(this);
    };
  }, strict);
  // Nothing here may count as a user gesture but the finger: every probe goes through the
  // DevTools protocol.
  await game.page.goto(pageUrl());
  await game.quietUntil('the game scene', "window.Module && Module.hunch && Module.hunch.firstFrameMs && " +
    "Module.ccall('hunch_web_check', 'string', ['string'], ['{\"scene\":\"GamePlay\"}']) === '' || 'not yet'", 120);
  await game.quietUntil('a suspended sound before any touch', `${AUDIO_STATE} === 'suspended' || ${AUDIO_STATE}`, 10);
  await game.page.waitForTimeout(300);
  // A tap on the ground of level 1, touch events only.
  const { box } = await game.fitted();
  await game.tap({ x: box.x + box.width * 0.5, y: box.y + box.height * 0.9 });
  await game.quietUntil('the sound after the first tap', `${AUDIO_STATE} === 'running' || ${AUDIO_STATE}`, 5);
  const seen = await game.quiet('JSON.stringify(window.hunchInputSeen)');
  // The page goes to the background and the system stops its sound; back in front, it plays
  // again without another touch.
  const hide = (hidden) => game.quiet(`(async () => {
    Object.defineProperty(document, 'hidden', { value: ${hidden}, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: '${hidden ? 'hidden' : 'visible'}', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    if (${hidden}) await Module.SDL2.audioContext.suspend();
  })()`);
  await hide(true);
  const inBackground = await game.quiet(AUDIO_STATE);
  await hide(false);
  await game.quietUntil('the sound back after the background', `${AUDIO_STATE} === 'running' || ${AUDIO_STATE}`, 5);
  return `${strict ? "phones' rule" : "headless chromium's rule"}: running after one tap (events ${seen}), ${inBackground} ` +
    'in the background and running again in front';
}

JOURNEYS.sound = async (game) => {
  const seen = [await firstTouchSound(game, false)];
  const strict = await new Game('sound-strict').open();
  let ok = false;
  try {
    seen.push(await firstTouchSound(strict, true));
    ok = true;
  } finally {
    await strict.close(!ok);
  }
  return `suspended before the first touch; ${seen.join('; ')}`;
};

// --- the first load ------------------------------------------------------------------------------
// `make play-web`'s own server (scripts/serve-web) on a free port, for as long as `use` runs.
async function withServeWeb(use) {
  const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
  const child = spawn(path.join(repo, 'scripts/web_server.py'), [webDir, '0', '--quiet'], { stdio: ['ignore', 'pipe', 'inherit'] });
  try {
    const url = await new Promise((ok, no) => {
      let out = '';
      child.stdout.on('data', (d) => {
        out += d;
        const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
        if (m) {
          localOrigins.add(new URL(m[0]).origin);
          ok(m[0]);
        }
      });
      child.on('exit', (code) => no(new Error(`scripts/web_server.py ended (${code}) before it listened`)));
    });
    return await use(url);
  } finally {
    child.kill();
  }
}

// What the loading screen shows, sampled on every change from the page's first script on:
// the bar's width, its text, whether it is shown, whether the downloads are in and the scene.
async function watchLoading(game) {
  await game.context.addInitScript(() => {
    window.hunchLoading = [];
    const sample = () => {
      const fill = document.getElementById('fill');
      const cover = document.getElementById('loading');
      if (!fill || !cover) return;
      const done = ['hunch.wasm', 'hunch.data'].every((f) => performance.getEntriesByType('resource')
        .some((e) => e.name.includes('/' + f) && e.responseEnd > 0));
      let scene = '';
      try { scene = window.Module && Module.calledRun ? Module.ccall('hunch_web_scene', 'string', [], []) : ''; } catch { /* not yet */ }
      const last = window.hunchLoading[window.hunchLoading.length - 1];
      const now = { t: Math.round(performance.now()), width: parseFloat(fill.style.width) || 0,
        text: document.getElementById('status').textContent, shown: !cover.classList.contains('hidden'), done, scene };
      if (!last || last.width !== now.width || last.text !== now.text || last.shown !== now.shown ||
          last.done !== now.done || last.scene !== now.scene) window.hunchLoading.push(now);
    };
    const tick = () => { sample(); if (!window.hunchLoadingStop) requestAnimationFrame(tick); };
    document.addEventListener('DOMContentLoaded', () => {
      new MutationObserver(sample).observe(document.body, { subtree: true, attributes: true, childList: true, characterData: true });
      tick();
    });
  });
}

// The loading screen's samples, judged: the bar never goes back, it moves through the download
// (it counts bytes), it reads neither "Starting" nor 100% while a download runs, and it is the
// only loading screen (up until the game scene, gone with it). The game's own boot scene shows
// only behind it.
function judgeLoading(samples, what) {
  const shown = samples.filter((x) => x.shown);
  if (!shown.length) throw new Error(`${what}: the loading screen was never seen`);
  for (let i = 1; i < samples.length; i++)
    if (samples[i].width < samples[i - 1].width)
      throw new Error(`${what}: the bar went back from ${samples[i - 1].width}% to ${samples[i].width}% at ${samples[i].t} ms`);
  const downloading = shown.filter((x) => !x.done);
  const early = downloading.find((x) => x.width >= 100 || /Starting|启动/.test(x.text));
  if (early) throw new Error(`${what}: the bar read ${early.width}% "${early.text}" at ${early.t} ms, before the downloads were in`);
  const steps = new Set(downloading.map((x) => x.width)).size;
  if (steps < 5) throw new Error(`${what}: the bar took ${steps} steps over the download: it does not follow the bytes`);
  const gone = samples.findIndex((x) => !x.shown);
  if (gone < 0) throw new Error(`${what}: the loading screen never went`);
  const boot = samples.find((x) => x.scene && x.scene !== 'GamePlay' && !x.shown);
  if (boot) throw new Error(`${what}: the game's own boot scene ${boot.scene} showed at ${boot.t} ms without the loading screen`);
  if (samples[gone].scene !== 'GamePlay')
    throw new Error(`${what}: the loading screen went at ${samples[gone].t} ms in scene "${samples[gone].scene}", not the game scene`);
  const full = shown.find((x) => x.width >= 100);
  if (full && full.scene !== 'GamePlay' && samples[gone].t - full.t > 100)
    throw new Error(`${what}: the bar read 100% at ${full.t} ms, ${samples[gone].t - full.t} ms before the game showed`);
  const inAt = (samples.find((x) => x.done) || {}).t;
  return `${what}: ${steps} steps while downloading, in at ${inAt} ms, game at ${samples[gone].t} ms`;
}

// A slow phone link, so the download takes long enough to watch (about 4 Mbit/s).
async function slowLink(game) {
  const cdp = await game.cdp();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40,
    downloadThroughput: 500 * 1024, uploadThroughput: 250 * 1024 });
}

JOURNEYS.loading = async (game) => {
  const seen = [];
  // Compressed, as `make play-web` and real hosts serve it, then plain (the test server).
  await withServeWeb(async (url) => {
    await watchLoading(game);
    await slowLink(game);
    await game.page.goto(url + 'index.html');
    let shot = false;
    await game.until('the game scene', async () => {
      const samples = await game.page.evaluate(() => window.hunchLoading);
      const last = samples[samples.length - 1] || {};
      if (!shot && last.width >= 30 && last.shown) {
        shot = true;
        await game.screenshot('loading.png');
      }
      return last.scene === 'GamePlay' && !last.shown || `${last.width}% ${last.text}`;
    }, 120);
    seen.push(judgeLoading(await game.page.evaluate(() => window.hunchLoading), 'gzip'));
  });
  const plain = await new Game('loading-plain').open();
  let ok = false;
  try {
    await watchLoading(plain);
    await slowLink(plain);
    await plain.page.goto(pageUrl());
    await plain.until('the game scene', async () => {
      const samples = await plain.page.evaluate(() => window.hunchLoading);
      const last = samples[samples.length - 1] || {};
      return last.scene === 'GamePlay' && !last.shown || `${last.width}% ${last.text}`;
    }, 120);
    seen.push(judgeLoading(await plain.page.evaluate(() => window.hunchLoading), 'plain'));
    ok = true;
  } finally {
    await plain.close(!ok);
  }
  return seen.join('; ');
};

// One HTTP request to a local server: status, headers and the body as it came (not decoded).
function request(url, headers = {}) {
  return new Promise((ok, no) => {
    http.get(url, { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', no);
  });
}

JOURNEYS.server = async (game) => withServeWeb(async (url) => {
  const wasm = fs.readFileSync(path.join(webDir, 'hunch.wasm'));
  const name = `hunch.wasm?v=${BUILD}`;
  const gz = await request(url + name, { 'Accept-Encoding': 'gzip, deflate, br' });
  if (gz.status !== 200 || gz.headers['content-encoding'] !== 'gzip')
    throw new Error(`hunch.wasm: ${gz.status}, Content-Encoding ${gz.headers['content-encoding']}, not gzip`);
  if (!zlib.gunzipSync(gz.body).equals(wasm)) throw new Error('hunch.wasm: the gzip body is not the file');
  const { etag, 'last-modified': modified } = gz.headers;
  if (!etag || !modified) throw new Error(`hunch.wasm: no validators (ETag ${etag}, Last-Modified ${modified})`);
  if (!/immutable/.test(gz.headers['cache-control'] || '')) throw new Error(`${name}: Cache-Control ${gz.headers['cache-control']}`);
  const cases = [
    ['If-None-Match', { 'Accept-Encoding': 'gzip', 'If-None-Match': etag }, 304],
    ['If-None-Match of the other encoding', { 'If-None-Match': etag }, 200],
    ['If-Modified-Since', { 'Accept-Encoding': 'gzip', 'If-Modified-Since': modified }, 304],
    ['an older If-Modified-Since', { 'If-Modified-Since': 'Thu, 01 Jan 1970 00:00:00 GMT' }, 200],
  ];
  for (const [what, headers, want] of cases) {
    const r = await request(url + name, headers);
    if (r.status !== want) throw new Error(`hunch.wasm with ${what}: ${r.status}, not ${want}`);
    if (want === 304 && r.body.length) throw new Error(`hunch.wasm with ${what}: a 304 with a body`);
  }
  const plain = await request(url + 'hunch.wasm');
  if (plain.headers['content-encoding'] || !plain.body.equals(wasm))
    throw new Error('hunch.wasm without Accept-Encoding is not the plain file');
  const page = await request(url, { 'Accept-Encoding': 'gzip' });
  if (page.status !== 200 || page.headers['cache-control'] !== 'no-cache' ||
      !zlib.gunzipSync(page.body).equals(fs.readFileSync(path.join(webDir, 'index.html'))))
    throw new Error(`the page: ${page.status}, Cache-Control ${page.headers['cache-control']}`);
  for (const bad of ['../README.md', '%2e%2e/README.md', 'missing.js']) {
    const r = await request(url + bad);
    if (r.status !== 404) throw new Error(`${bad}: ${r.status}, not 404`);
  }
  // A browser plays from it: the page loads and reaches the game scene.
  await game.page.goto(url + 'index.html');
  await game.until('the game scene', () => game.page.evaluate(() => (window.Module && Module.hunch &&
    Module.hunch.firstFrameMs && Module.ccall('hunch_web_check', 'string', ['string'], ['{"scene":"GamePlay"}'])) ?? 'loading'), 60);
  return `hunch.wasm ${(wasm.length / 1e6).toFixed(2)} MB sent as ${(gz.body.length / 1e6).toFixed(2)} MB gzip; ` +
    `ETag and Last-Modified answer 304; the page no-cache, build files immutable; outside paths 404; the game boots from it`;
});

JOURNEYS.firstvisit = async (game) => {
  // The test server sends no-cache without validators: the browser may keep a copy but can
  // never check it, the case where the offline copy used to download everything again.
  await game.context.close();
  await game.open({ cached: true });
  const from = served.hits.length;
  await game.boot();
  await game.until('the offline copy', async () => {
    const s = await offlineState(game);
    return (s.active && s.controlled && s.caches.includes(`hunch-${BUILD}`)) || JSON.stringify(s);
  }, 60);
  const counts = {};
  for (const h of served.hits.slice(from)) {
    const file = h.replace(/\?.*$/, '').replace(/^\/$/, '/index.html');
    counts[file] = (counts[file] || 0) + 1;
  }
  // The tab's icon is the browser's own business: its icon loader asks for it again by itself.
  const twice = Object.entries(counts).filter(([f, n]) => n > 1 && f !== '/icon-192.png');
  if (twice.length) throw new Error(`fetched more than once: ${twice.map(([f, n]) => `${f} ${n} times`).join(', ')}`);
  for (const f of ['/index.html', '/hunch.wasm', '/hunch.data', '/hunch.js', '/content.js', '/sw.js'])
    if (!counts[f]) throw new Error(`${f} never fetched (${JSON.stringify(counts)})`);
  return `each file fetched once until the offline copy was full: ${Object.keys(counts).sort().join(', ')}`;
};

// The build folder again under a new build's name: what the next deployment looks like to the
// browser (every versioned file name and the worker change; the bytes are the same).
function newBuildDir() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'hunch-web-next-'));
  const next = (BUILD.slice(1) + 'x').slice(0, BUILD.length);
  for (const f of SHIPPED) {
    const from = path.join(webDir, f);
    if (['index.html', 'sw.js', 'build.txt'].includes(f))
      fs.writeFileSync(path.join(dir, f), fs.readFileSync(from, 'utf8').split(BUILD).join(next));
    else
      fs.symlinkSync(from, path.join(dir, f));
  }
  return { dir, next };
}

const offlineState = (game) => game.page.evaluate(async () => {
  const keys = await caches.keys();
  const reg = await navigator.serviceWorker.getRegistration();
  return { caches: keys, controlled: !!navigator.serviceWorker.controller,
    active: !!(reg && reg.active && reg.active.state === 'activated'),
    waiting: !!(reg && (reg.installing || reg.waiting)) };
});

JOURNEYS.offline = async (game) => {
  if (levelsPending) return 'SKIP: the game does not register the level flow yet';
  const t0 = Date.now();
  const phases = [];
  const phase = (what) => phases.push(`${what} ${((Date.now() - t0) / 1000).toFixed(1)} s`);
  await game.boot();
  await game.until('the offline copy', async () => {
    const s = await offlineState(game);
    return (s.active && s.controlled && s.caches.includes(`hunch-${BUILD}`)) || JSON.stringify(s);
  }, 60);
  phase('cached');
  // No network at all: the browser context is offline and the server drops every connection.
  await game.context.setOffline(true);
  served.offline = true;
  const hitsBefore = served.hits.length;
  try {
    await game.boot([], 'reload');
    phase('offline boot');
    await winLevel1(game);
    await game.storageSettled();
    phase('offline win');
    await game.screenshot('offline-won.png');
  } finally {
    served.offline = false;
    await game.context.setOffline(false);
  }
  const offlineFirstFrame = await game.page.evaluate(() => Math.round(Module.hunch.firstFrameMs));
  const reached = served.hits.length - hitsBefore;

  const { dir, next } = newBuildDir();
  served.dir = dir;
  try {
    await game.boot([], 'reload');
    const running = await game.page.evaluate(() => Module.hunch.build);
    if (running !== next) throw new Error(`the next start after a new build ran build ${running}, not ${next}`);
    phase('new build');
    await game.until('CurrentLevel kept across the new build', () => game.check({ 'pref:CurrentLevel': 2,
      'GamePlayManager.currentLevel': 2 }), 30);
    await game.until('only the new build cached', async () => {
      const s = await offlineState(game);
      return (s.active && !s.waiting && s.caches.length === 1 && s.caches[0] === `hunch-${next}`) ||
        `${JSON.stringify(s)}; sw.js fetched ${served.hits.filter((h) => h.startsWith('/sw.js')).length} times`;
    }, 60);
    phase('old cache gone');
  } finally {
    served.dir = webDir;
  }
  return `offline reload booted (first frame ${offlineFirstFrame} ms, ${reached} connections refused) and level 1 ` +
    `won; new build ${next} ran on the next start with CurrentLevel 2 kept, old cache removed (${phases.join(', ')})`;
};

const REMOTE_KEYS = ['fullads_enable', 'banner_enable', 'ads_interval', 'ads_interval_ios', 'level_noads',
  'level_active_shop'];

JOURNEYS.remote = async (game) => {
  served.answers['/remote/good.json'] = { body: JSON.stringify({ ads_interval: 37, level_noads: 4 }) };
  served.answers['/remote/bad.json'] = { body: '{"ads_interval": 55, "level_noads": ' };
  served.answers['/remote/never.json'] = { never: true };
  served.answers['/remote/huge.json'] = { body: JSON.stringify({ ads_interval: 55, pad: 'x'.repeat(300 * 1024) }) };
  const remote = (name) => ['--remote', `${origin}/remote/${name}.json`];
  const fetched = (name) => served.hits.filter((h) => h === `/remote/${name}.json`).length;

  await game.boot(remote('good'));
  await game.until('the remote value in the game', () => game.check({
    'RemoteConfigControl.ads_interval': 37, 'RemoteConfigControl.level_noads': 4,
    'pref:ads_interval': 37, 'pref:level_noads': 4 }), 15);
  if (!fetched('good')) throw new Error('the server never saw the fetch');
  await game.storageSettled();
  const stored = await game.prefs();

  const keep = async (name, failure, seconds) => {
    await game.boot(remote(name));
    await game.until(`the ${name} answer's failure`, () => game.lines(failure).length > 0 ||
      'no failed fetch in the log', seconds);
    await game.page.waitForTimeout(300);
    const now = await game.prefs();
    const changed = REMOTE_KEYS.filter((k) => now[k] !== stored[k]);
    if (changed.length)
      throw new Error(`the ${name} answer changed ${changed.map((k) => `${k} ${stored[k]} -> ${now[k]}`).join(', ')}`);
    const held = await game.check({ 'RemoteConfigControl.ads_interval': 37 });
    if (held) throw new Error(`after the ${name} answer: ${held}`);
  };
  await keep('bad', /remote config: fetch from .*bad\.json.* failed: the answer is not valid JSON/, 10);
  await keep('huge', /remote config: fetch from .*huge\.json.* failed: the answer's body is larger than 262144 bytes/, 10);
  const start = Date.now();
  await keep('never', /remote config: fetch from .*never\.json.* failed: no whole answer within 5 s/, 12);
  const waited = (Date.now() - start) / 1000;
  return `ads_interval 37 and level_noads 4 from the local server reached the game and the store; a ` +
    `malformed answer, one over the size cap and one that never came (given up after the 5 s deadline, ` +
    `${waited.toFixed(1)} s with the boot) changed nothing stored`;
};

// The screens a player holds: each boots, and the game's box must lie inside what the phone
// leaves free, with the game's screen shape.
const SCREENS = [
  { name: '360x640', options: phone(360, 640) },
  { name: '390x844', options: phone(390, 844) },
  { name: '430x932', options: phone(430, 932) },
  { name: '430x932@3', options: phone(430, 932, { deviceScaleFactor: 3 }) },
  { name: '768x1024', options: phone(768, 1024, { deviceScaleFactor: 2 }) },
  { name: '390x844-notch', options: phone(390, 844), insets: { top: 47, bottom: 34, left: 0, right: 0 } },
  { name: '844x390-landscape', options: phone(844, 390), insets: { top: 0, bottom: 21, left: 47, right: 47 },
    landscape: 'phone' },
  { name: '1024x768-tablet-landscape', options: phone(1024, 768), landscape: 'tablet' },
];

JOURNEYS.screens = async (_game) => {
  const seen = [];
  for (const s of SCREENS) {
    const game = await new Game(`screens-${s.name}`, s.options).open();
    let ok = false;
    try {
      if (s.insets) {
        const cdp = await game.cdp();
        await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: s.insets });
      }
      await game.boot();
      await game.page.waitForTimeout(800);
      const { box } = await game.fitted();
      const vp = s.options.viewport;
      const ins = s.insets || { top: 0, bottom: 0, left: 0, right: 0 };
      const free = { left: ins.left, top: ins.top, right: vp.width - ins.right, bottom: vp.height - ins.bottom };
      const eps = 1;
      if (box.x < free.left - eps || box.y < free.top - eps || box.x + box.width > free.right + eps ||
          box.y + box.height > free.bottom + eps)
        throw new Error(`${s.name}: the game (${JSON.stringify(box)}) reaches outside the safe area ${JSON.stringify(free)}`);
      const [w, h] = await game.page.evaluate(() => Module.hunch.screen);
      if (Math.abs(box.width / box.height - w / h) > 0.01)
        throw new Error(`${s.name}: the canvas ${box.width} x ${box.height} is squeezed (game screen ${w} x ${h})`);
      // Fills the free area along one side at least: letterboxed, never shrunk for nothing.
      const fills = Math.abs(box.width - (free.right - free.left)) <= eps || Math.abs(box.height - (free.bottom - free.top)) <= eps;
      if (!fills) throw new Error(`${s.name}: the game box ${box.width} x ${box.height} fills neither side`);
      const hint = await game.page.evaluate(() => {
        const t = document.getElementById('turn');
        const r = t.getBoundingClientRect();
        return { shown: getComputedStyle(t).display !== 'none', text: t.textContent, box: [r.left, r.top, r.width, r.height] };
      });
      // Upright, the game's pixels are the display's own under its box: never stretched.
      const dpr = s.options.deviceScaleFactor;
      if (!s.landscape && Math.abs(w - box.width * dpr) > 2)
        throw new Error(`${s.name}: a ${w} px wide game screen stretched over ${box.width * dpr} display pixels`);
      if (s.landscape) {
        if (w / h > 0.6) throw new Error(`${s.name}: landscape runs a ${w} x ${h} screen, not the upright game`);
        if (!hint.shown || !new RegExp(`turn your ${s.landscape}`, 'i').test(hint.text))
          throw new Error(`${s.name}: no "turn your ${s.landscape}" hint (${JSON.stringify(hint)})`);
        if (hint.box[0] + hint.box[2] > box.x + eps) throw new Error(`${s.name}: the hint covers the game`);
      } else if (hint.shown) {
        throw new Error(`${s.name}: the "turn your phone" hint shows on an upright phone`);
      }
      await game.screenshot(`screen-${s.name}.png`);
      seen.push(`${s.name} ${Math.round(box.width)}x${Math.round(box.height)}@${Math.round(box.x)},${Math.round(box.y)} (${w}x${h})`);
      ok = true;
    } finally {
      await game.close(!ok);
    }
  }
  return seen.join('; ');
};

// A phone opened sideways, turned upright, sideways again and upright with the browser's bars
// gone (a taller screen): each time the game's box fills what the screen leaves it, the game's
// own screen takes the box's shape (no letterbox inside the canvas), and the level goes on
// where it was, without a reload.
JOURNEYS.rotate = async (game) => {
  await game.context.close();
  game.options = phone(844, 390);
  await game.open();
  await game.boot();
  await game.page.waitForTimeout(500);
  await game.screenshot('rotate-sideways.png');
  // The level in play, read from what a selector that cannot hold says it found.
  const found = /found (\d+)/.exec(await game.check({ 'GamePlayManager.currentLevel': -1 }));
  if (!found) throw new Error('no level in play before the turns');
  const level = Number(found[1]);
  const navigations = [];
  game.page.on('framenavigated', (f) => { if (f === game.page.mainFrame()) navigations.push(f.url()); });
  const seen = [];
  const turns = [
    { name: 'upright', width: 390, height: 844, fills: true },
    { name: 'sideways', width: 844, height: 390, fills: false },
    { name: 'upright-taller', width: 390, height: 860, fills: true },
  ];
  for (const t of turns) {
    await game.page.setViewportSize({ width: t.width, height: t.height });
    await game.until(`the game's screen after turning ${t.name}`, async () => {
      const { box } = await game.fitted();
      const [w, h] = await game.page.evaluate(() => Module.hunch.screen);
      const inside = Math.abs(box.width / box.height - w / h) <= 0.005;
      const fills = !t.fills || (Math.abs(box.width - t.width) <= 1 && Math.abs(box.height - t.height) <= 1);
      return (inside && fills) || `a ${Math.round(box.width)} x ${Math.round(box.height)} box showing a ${w} x ${h} screen`;
    }, 5);
    await game.page.waitForTimeout(300);
    await game.screenshot(`rotate-${t.name}.png`);
    const { box } = await game.fitted();
    const screen = await game.page.evaluate(() => Module.hunch.screen);
    seen.push(`${t.name} ${Math.round(box.width)} x ${Math.round(box.height)} (game ${screen.join(' x ')})`);
    const hint = await game.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
    if (t.fills && hint !== 'none') throw new Error(`the "turn your phone" hint stays on the ${t.name} phone`);
  }
  if (navigations.length) throw new Error(`turning the phone reloaded the page (${navigations.join(', ')})`);
  await game.until('the same level after the turns', () => game.check({ scene: 'GamePlay',
    'GamePlayManager.currentLevel': level }), 5);
  return `${seen.join('; ')}; no reload, level ${level} still in play`;
};

// The developer's level field on a phone: a tap brings up the keyboard (the page's own text
// entry takes the focus), what the keyboard types reaches the field, Done ends the edit, and a
// second use replaces the kept number.
JOURNEYS.typing = async (game) => {
  if (levelsPending) return 'SKIP: the game does not register the level flow yet';
  await game.boot();
  await playingLevel(game, 1);
  // Developer mode: eleven taps on its hidden button.
  const cheat = await game.call('hunch_web_control_center', '#GamePlayManager.Cheat');
  if (!cheat) throw new Error('no developer-mode button');
  const at = await game.screenToPage(JSON.parse(cheat));
  for (let i = 0; i < 11; i++) {
    await game.tap(at);
    await game.page.waitForTimeout(120);
  }
  await game.until('the developer panel', () => game.check({ '@GamePlayManager.DevMode.active': true }), 5);
  await game.page.waitForTimeout(300);
  const field = await game.call('hunch_web_control_center', 'GamePlay/Canvas/DevMode/Input');
  if (!field) throw new Error('no level field on the developer panel');
  const fieldAt = await game.screenToPage(JSON.parse(field));
  const focused = () => game.page.evaluate(() => document.activeElement && document.activeElement.id);
  const cdp = await game.cdp();
  const seen = [];
  for (const [number, expected] of [['1234', '1234'], ['7', '7']]) {
    await game.tap(fieldAt);
    await game.until('the keyboard', async () => (await focused()) === 'typing' || `focus on ${await focused()}`, 5);
    // As a phone's keyboard commits its text, then its Done key.
    await cdp.send('Input.insertText', { text: number });
    await game.until(`${expected} in the field`, () => game.check({ 'InputField.text': expected }), 5);
    await game.page.keyboard.press('Enter');
    await game.until('the edit ended', async () => (await focused()) !== 'typing' || 'still typing', 5);
    const text = await game.check({ 'InputField.text': expected });
    if (text) throw new Error(`after Done: ${text}`);
    seen.push(expected);
  }
  // Backspace on the keyboard: the kept text is selected by the tap, so it clears the field.
  await game.tap(fieldAt);
  await game.until('the keyboard', async () => (await focused()) === 'typing' || `focus on ${await focused()}`, 5);
  await game.page.keyboard.press('Backspace');
  await game.until('the field cleared', () => game.check({ 'InputField.text': '' }), 5);
  await cdp.send('Input.insertText', { text: '12' });
  await game.until('12 in the field', () => game.check({ 'InputField.text': '12' }), 5);
  return `the keyboard came with each tap on the field; typed ${seen.join(', then ')} (the second replacing the first), ` +
    'Backspace cleared the kept text, then 12';
};

JOURNEYS.device = async (game) => {
  // The vibration calls the page makes, kept for the test (the browser's own call still runs).
  await game.context.addInitScript(() => {
    window.hunchVibrations = [];
    const real = navigator.vibrate ? navigator.vibrate.bind(navigator) : null;
    navigator.vibrate = (p) => { window.hunchVibrations.push(p); return real ? real(p) : true; };
  });
  await game.boot();
  if (!levelsPending) {
    await playingLevel(game, 1);
    await game.stroke(MISSING_STROKE, 0.6);
    await game.until('a vibration for the failed stroke', () => game.page.evaluate(() =>
      window.hunchVibrations.length > 0 || 'navigator.vibrate was not called'), 5);
  }
  const vibrations = await game.page.evaluate(() => window.hunchVibrations);

  // Quit: the back key opens the quit popup, its button ends the game on the thanks screen.
  await game.call('hunch_web_back');
  let quit = '';
  await game.until('the quit popup', async () => (quit = await game.call('hunch_web_control_center',
    '#GamePlayManager.QuitGame')) !== '' || 'no quit button shown', 5);
  await game.page.waitForTimeout(600);  // the popup's opening animation
  quit = await game.call('hunch_web_control_center', '#GamePlayManager.QuitGame');
  await game.tap(await game.screenToPage(JSON.parse(quit)));
  await game.until('the thanks screen', () => game.page.evaluate(() => {
    const e = document.getElementById('ended');
    return (getComputedStyle(e).display !== 'none' && /thanks for playing/i.test(e.textContent)) ||
      'not shown';
  }), 10);
  await game.screenshot('device-thanks.png');
  // A tap there plays again.
  await game.tap({ x: 195, y: 422 });
  await game.until('the game again after the thanks screen', async () => {
    try {
      return (await game.page.evaluate(() => !!(window.Module && Module.hunch && Module.hunch.firstFrameMs &&
        !Module.hunch.ended))) || 'not yet';
    } catch (e) {
      return e.message;
    }
  }, 60);
  // The store page, as a player reaches it: level 15 won, the rating popup it brings, its fifth
  // star. Level 15 is played as a Draw level without points (as the desktop's rating journey
  // does), so the first clean tap wins it whatever its own mode asks for.
  await game.boot(['--set', 'GameManager.leveltest=15', '--set', 'GameManager.maxLevel=26',
    '--set', 'LevelManager.mode=Draw']);
  await playingLevel(game, 15);
  await game.tap(await game.worldToPage([0, 2]));
  await game.until('the rating popup after level 15', () => game.check({ 'GamePlayManager.gameState': 'Win',
    '@GamePlayManager.popupRate.active': true, '@GamePlayManager.Rate.active': true }), 10);
  await game.page.waitForTimeout(600);  // the popup's opening animation
  const fifth = await game.call('hunch_web_control_center', '#GamePlayManager.Rate_Star(5)');
  if (!fifth) throw new Error('the rating popup shows no fifth star');
  const framesBefore = await game.page.evaluate(() => Module.hunch.frames);
  const opened = game.context.waitForEvent('page', { timeout: 10000 });
  await game.tap(await game.screenToPage(JSON.parse(fifth)));
  const tab = await opened;
  await tab.waitForLoadState('domcontentloaded').catch(() => {});
  const tabUrl = tab.url();
  if (!/^https:\/\/play\.google\.com\/store\/apps\/details\?id=/.test(tabUrl))
    throw new Error(`the new tab shows ${tabUrl}, not the store page`);
  if (game.page.url().indexOf('/index.html') < 0) throw new Error(`the game's tab moved to ${game.page.url()}`);
  await tab.close();
  await game.page.bringToFront();
  await game.until('frames after the store page', async () =>
    (await game.page.evaluate(() => Module.hunch.frames)) > framesBefore + 5 || 'no frames', 5);
  const stars = await game.call('hunch_web_pref_int', 'KeyStar', 0);
  if (stars !== 5) throw new Error(`the fifth star stored KeyStar ${stars}`);
  return `navigator.vibrate(${JSON.stringify(vibrations)}); quit ended on the thanks screen, a tap played ` +
    `again; after level 15 the rating popup's fifth star opened the store page in a new tab (${tabUrl})`;
};

// --- speed -------------------------------------------------------------------------------------
// Goals for the page's main thread (Chrome's TaskDuration over the game's frames); a figure
// past 1.5x its goal fails.
const GOALS = { idleMs: 5, strokeMs: 8, throttledMs: 20, fps: 50, throttledFirstFrameMs: 3000 };
const SLACK = 1.5;
const SPEED_ENFORCED = true;

async function sample(game, seconds, during) {
  const cdp = await game.cdp();
  await cdp.send('Performance.enable');
  const read = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const m = Object.fromEntries(metrics.map((x) => [x.name, x.value]));
    return { task: m.TaskDuration, script: m.ScriptDuration, t: m.Timestamp,
      frames: await game.page.evaluate(() => Module.hunch.frames) };
  };
  const a = await read();
  if (during) await during();
  else await game.page.waitForTimeout(seconds * 1000);
  const b = await read();
  const frames = Math.max(1, b.frames - a.frames);
  return { msPerFrame: ((b.task - a.task) * 1000) / frames, scriptMsPerFrame: ((b.script - a.script) * 1000) / frames,
    fps: frames / (b.t - a.t) };
}

// Back and forth over level 1's empty ground, touching none of its points.
const RUB = [[-4, -4], [4, -4.4], [-4, -4.8], [4, -5.2], [-4, -4.2], [4, -4.6]];

// Back and forth over the picture level 3 (Delete) has the player rub out, with its eraser.
const ERASER_RUB = [[-1.5, 4.9], [1.0, 4.9], [-1.5, 4.6], [1.0, 4.6], [-1.5, 4.3], [1.0, 4.3]];

// Idle is measured where nothing moves: level 1 (and 2, 3, 7) shows a moving tutorial hand,
// which is drawn every frame as it should be.
const IDLE_LEVEL = 5;

async function measure(game) {
  await playingLevel(game, 1);
  await game.page.waitForTimeout(500);
  const stroke = await sample(game, 0, () => game.stroke(RUB, 2));
  await game.boot(['--set', `GameManager.leveltest=${IDLE_LEVEL}`]);
  await playingLevel(game, IDLE_LEVEL);
  await game.page.waitForTimeout(1000);
  const idle = await sample(game, 2);
  await game.boot(['--set', 'GameManager.leveltest=3']);
  await playingLevel(game, 3);
  await game.page.waitForTimeout(500);
  const rub = await sample(game, 0, () => game.stroke(ERASER_RUB, 2));
  return { idle, stroke, rub };
}

JOURNEYS.speed = async (game) => {
  if (levelsPending) return 'SKIP: the game does not register the level flow yet';
  await game.boot();
  const plain = await measure(game);
  await game.close(false);

  const slow = await new Game('speed-throttled').open();
  let throttled;
  let firstFrameMs;
  try {
    const cdp = await slow.cdp();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    firstFrameMs = await slow.boot();
    throttled = await measure(slow);
  } finally {
    await slow.close(false);
  }
  const f = (x) => x.toFixed(1);
  const figures = `unthrottled: idle ${f(plain.idle.msPerFrame)} ms/frame (script ${f(plain.idle.scriptMsPerFrame)}) at ` +
    `${f(plain.idle.fps)} fps, stroke ${f(plain.stroke.msPerFrame)} ms/frame (script ${f(plain.stroke.scriptMsPerFrame)}) at ` +
    `${f(plain.stroke.fps)} fps, eraser rub ${f(plain.rub.msPerFrame)} ms/frame (script ${f(plain.rub.scriptMsPerFrame)}) ` +
    `at ${f(plain.rub.fps)} fps; 4x throttle: first frame ${Math.round(firstFrameMs)} ms, idle ` +
    `${f(throttled.idle.msPerFrame)} ms/frame at ${f(throttled.idle.fps)} fps, stroke ${f(throttled.stroke.msPerFrame)} ` +
    `ms/frame at ${f(throttled.stroke.fps)} fps, eraser rub ${f(throttled.rub.msPerFrame)} ms/frame at ` +
    `${f(throttled.rub.fps)} fps`;
  fs.writeFileSync(path.join(outDir, 'speed.json'), JSON.stringify({ goals: GOALS, plain, throttled, firstFrameMs }, null, 1));
  // Each figure against 1.5x its goal. Idle, stroke and eraser rub, plain and at 4x, and the idle
  // frame rate fail the journey (composited on the GPU, on 2 cores: 1.8, 5.1, 3.2 ms; 6.7, 17.9,
  // 11.6 ms at 4x). The throttled first frame is reported: on a loaded 2-core machine it came
  // within 7% of its bound, and a flaky journey guards nothing.
  const over = [];
  const failing = [];
  const most = (what, value, goal, enforced) => {
    if (value <= goal * SLACK) return;
    over.push(`${what} ${f(value)} > ${SLACK} x ${goal}`);
    if (enforced) failing.push(over[over.length - 1]);
  };
  most('idle ms/frame', plain.idle.msPerFrame, GOALS.idleMs, true);
  most('stroke ms/frame', plain.stroke.msPerFrame, GOALS.strokeMs, true);
  most('eraser rub ms/frame', plain.rub.msPerFrame, GOALS.strokeMs, true);
  most('throttled idle ms/frame', throttled.idle.msPerFrame, GOALS.throttledMs, true);
  most('throttled stroke ms/frame', throttled.stroke.msPerFrame, GOALS.throttledMs, true);
  most('throttled eraser rub ms/frame', throttled.rub.msPerFrame, GOALS.throttledMs, true);
  most('throttled first frame ms', firstFrameMs, GOALS.throttledFirstFrameMs, false);
  if (plain.idle.fps < GOALS.fps / SLACK) {
    over.push(`idle fps ${f(plain.idle.fps)} < ${GOALS.fps} / ${SLACK}`);
    failing.push(over[over.length - 1]);
  }
  if (!(plain.idle.fps > 0 && throttled.idle.fps > 0)) throw new Error(`no frames measured (${figures})`);
  fs.writeFileSync(path.join(outDir, 'speed.txt'), `${figures}\n${over.length ? 'past the goals: ' + over.join('; ') : 'within the goals'}\n`);
  if (failing.length && SPEED_ENFORCED) throw new Error(`${failing.join('; ')} (${figures})`);
  return over.length ? `${figures}; NOT YET within the goals: ${over.join('; ')}` : figures;
};

// --- art ---------------------------------------------------------------------------------------
// No frame may hold more than this much of the game's own work, wherever the player goes: the
// browser has no threads to decode pictures on, so they are decoded one a frame ahead of need.
const ART_GOAL_MS = 20;

// Each animation frame's callback timed: the game's main loop runs in them, one frame each.
function timeFrames() {
  window.hunchLongestFrame = 0;
  const real = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => real((t) => {
    const began = performance.now();
    try {
      callback(t);
    } finally {
      window.hunchLongestFrame = Math.max(window.hunchLongestFrame, performance.now() - began);
    }
  });
}

async function longestFrameOver(game, during) {
  await game.page.evaluate(() => { window.hunchLongestFrame = 0; });
  await during();
  return game.page.evaluate(() => window.hunchLongestFrame);
}

async function tapControl(game, target, what) {
  let at = '';
  await game.until(what, async () => (at = await game.call('hunch_web_control_center', target)) !== '' ||
    `${target} not shown`, 10);
  await game.tap(await game.screenToPage(JSON.parse(at)));
}

JOURNEYS.art = async (game) => {
  if (levelsPending) return 'SKIP: the game does not register the level flow yet';
  await game.context.addInitScript(timeFrames);
  await game.boot();
  // Level 1 played for the first seconds: the menu's pictures are decoded meanwhile.
  const firstLevel = await longestFrameOver(game, async () => {
    await playingLevel(game, 1);
    await game.page.waitForTimeout(3000);
  });
  await winLevel1(game);
  const winScreen = await longestFrameOver(game, () => game.page.waitForTimeout(2500));
  const nextLevel = await longestFrameOver(game, async () => {
    await tapControl(game, '@GamePlayManager.btnNext', 'the next button');
    await playingLevel(game, 2);
    await game.page.waitForTimeout(200);
  });
  const playing = await longestFrameOver(game, () => game.page.waitForTimeout(3000));
  const menu = await longestFrameOver(game, async () => {
    await tapControl(game, '#GamePlayManager.ClickButtonMenu', 'the menu button');
    await game.until('the menu', () => game.check({ scene: 'Menu1' }), 10);
    await game.page.waitForTimeout(500);
  });
  const f = (x) => x.toFixed(1);
  const figures = `longest frame: level 1 played ${f(firstLevel)} ms, win screen ${f(winScreen)} ms, level 2 opening ${f(nextLevel)} ms, level 2 ` +
    `played ${f(playing)} ms, menu opening ${f(menu)} ms (goal <= ${ART_GOAL_MS})`;
  fs.writeFileSync(path.join(outDir, 'art.txt'), `${figures}\n`);
  if (!(winScreen > 0 && menu > 0)) throw new Error(`no frames timed (${figures})`);
  const over = Object.entries({ 'level 1 played': firstLevel, 'win screen': winScreen, 'level opening': nextLevel, playing, 'menu opening': menu })
    .filter(([, ms]) => ms > ART_GOAL_MS).map(([what, ms]) => `${what} ${f(ms)} ms`);
  return over.length ? `${figures}; NOT YET within the goal: ${over.join(', ')}` : figures;
};

// --- run ---------------------------------------------------------------------------------------
let passed = 0;
let failed = 0;
let skipped = 0;
for (const name of journeys) {
  const started = Date.now();
  const game = new Game(name);
  let result;
  let error;
  try {
    await game.open();
    result = await Promise.race([JOURNEYS[name](game), new Promise((_, no) =>
      setTimeout(() => no(new Error('took longer than 240 s')), 240000).unref())]);
  } catch (e) {
    error = e;
  }
  await game.close(!!error);
  const secs = ((Date.now() - started) / 1000).toFixed(1);
  if (error) {
    failed++;
    console.error(`FAILED: ${name} (${secs} s): ${error.message}`);
    console.error(`  console of the page: ${path.join(outDir, `${name}-console.txt`)}`);
  } else if (typeof result === 'string' && result.startsWith('SKIP: ')) {
    skipped++;
    console.log(`SKIPPED: ${name}: ${result.slice(6)}`);
  } else {
    passed++;
    console.log(`PASSED: ${name} (${secs} s): ${result}`);
  }
}
await browser.close().catch(() => {});
server.close();
console.log(`journeys: ${passed} passed, ${failed} failed` + (skipped ? `, ${skipped} skipped` : ''));
process.exit(failed ? 1 : passed ? 0 : SKIP);
