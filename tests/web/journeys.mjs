// Browser journeys of the web build, in Debian's chromium driven by playwright-core, as a
// phone: a portrait 390 x 844 viewport, touch, a mobile user agent.
//
//   node tests/web/journeys.mjs WEB_DIR OUT_DIR JOURNEY
//
// JOURNEY: boot   the page loads, shows its first frame, reaches the game scene; journals
//                 reach the console; a screenshot of the phone goes to OUT_DIR/boot.png
//          draw   level 1 (a Draw level) is won by a touch stroke
//          reload after the win, a reload continues where the player was (CurrentLevel), and
//                 every stored key survives it
//
// Exit status: 0 passed, 1 failed, 77 skipped (the web toolchain or browser is not available
// here, or the game does not play its levels yet): CTest reports 77 as SKIPPED.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { execFileSync } from 'node:child_process';

const SKIP = 77;
const [webArg, outArg, journey] = process.argv.slice(2);
const webDir = webArg && path.resolve(webArg);
const outDir = outArg && path.resolve(outArg);
const PHONE = {
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/120.0 Mobile Safari/537.36',
};

function skip(why) {
  console.log(`SKIPPED: ${why}`);
  process.exit(SKIP);
}
function fail(why) {
  console.error(`FAILED: ${why}`);
  process.exit(1);
}

if (!webDir || !outDir || !['boot', 'draw', 'reload'].includes(journey))
  fail('usage: journeys.mjs WEB_DIR OUT_DIR boot|draw|reload');
const unavailable = path.join(webDir, 'UNAVAILABLE');
if (fs.existsSync(unavailable)) skip(fs.readFileSync(unavailable, 'utf8').trim());
for (const f of ['index.html', 'hunch.js', 'hunch.wasm', 'hunch.data', 'content.js'])
  if (!fs.existsSync(path.join(webDir, f))) fail(`${webDir}/${f} is missing: the web build did not finish`);
if ((journey === 'draw' || journey === 'reload') && process.env.HUNCH_WEB_LEVELS_PENDING)
  skip('the game does not register the level flow yet (app/register_types.cpp), so level 1 cannot be played');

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

// A static server for the build folder on loopback.
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png' };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.join(webDir, path.normalize(name));
  if (!file.startsWith(webDir + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
    'Content-Length': fs.statSync(file).size, 'Cache-Control': 'no-cache' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const url = `http://127.0.0.1:${server.address().port}/index.html`;

const browser = await chromium.launch({
  executablePath: chromiumPath,
  headless: true,
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', '--enable-unsafe-swiftshader',
    // As on a phone: no sound before the player touches the page.
    '--autoplay-policy=document-user-activation-required'],
});
const context = await browser.newContext(PHONE);
const page = await context.newPage();
const consoleLines = [];
page.on('console', (m) => consoleLines.push(m.text()));
page.on('pageerror', (e) => consoleLines.push(`pageerror: ${e.stack || e.message}`));

let finished = false;
async function finish(code, message) {
  if (finished) return;
  finished = true;
  if (message) (code === 0 ? console.log : console.error)(message);
  fs.writeFileSync(path.join(outDir, `${journey}-console.txt`), consoleLines.join('\n') + '\n');
  if (code !== 0) {
    console.error(`console of the page: ${path.join(outDir, `${journey}-console.txt`)}`);
    await page.screenshot({ path: path.join(outDir, `${journey}-failed.png`) }).catch(() => {});
  }
  await browser.close().catch(() => {});
  server.close();
  process.exit(code);
}
const deadline = setTimeout(() => finish(1, `FAILED: ${journey} took longer than 240 s`), 240000);
deadline.unref();

// --- talking to the game -------------------------------------------------------------------
const call = (fn, ...args) => page.evaluate(([f, a]) => {
  const types = a.map((v) => (typeof v === 'number' ? 'number' : 'string'));
  const ret = f === 'hunch_web_pref_int' ? 'number' : 'string';
  return Module.ccall(f, ret, types, a);
}, [fn, args]);
const check = (selectors) => call('hunch_web_check', JSON.stringify(selectors));

async function until(what, probe, seconds) {
  const end = Date.now() + seconds * 1000;
  let last;
  for (;;) {
    last = await probe();
    if (last === true || last === '') return;
    if (Date.now() > end) throw new Error(`${what} did not happen within ${seconds} s (${last})`);
    await page.waitForTimeout(100);
  }
}

async function boot() {
  await page.goto(url);
  await until('the first frame', () => page.evaluate(() => !!(window.Module && Module.hunch &&
    Module.hunch.firstFrameMs) || 'still loading'), 120);
  await until('the game scene', () => check({ scene: 'GamePlay' }), 60);
  return page.evaluate(() => Module.hunch.firstFrameMs);
}

// World units to the page's CSS pixels: the main camera gives the game's screen pixels, which
// the canvas shows fitted (letterboxed) into its box.
async function toPage(world) {
  const screen = JSON.parse(await call('hunch_web_world_to_screen', world[0], world[1]));
  const box = await page.locator('#canvas').boundingBox();
  const [w, h] = await page.evaluate(() => Module.hunch.screen);  // the game's screen in pixels
  const scale = Math.min(box.width / w, box.height / h);
  const x0 = box.x + (box.width - w * scale) / 2;
  const y0 = box.y + (box.height - h * scale) / 2;
  return { x: x0 + screen[0] * scale, y: y0 + screen[1] * scale };
}

// A finger along the polyline at even speed, one touch event per 16 ms.
async function stroke(worldPoints, seconds) {
  const pts = [];
  for (const w of worldPoints) pts.push(await toPage(w));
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
  const cdp = await context.newCDPSession(page);
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] : [] });
  await touch('touchStart', pts[0]);
  const steps = Math.max(2, Math.round((seconds * 1000) / 16));
  for (let s = 1; s <= steps; s++) {
    await page.waitForTimeout(16);
    await touch('touchMove', at((total * s) / steps));
  }
  await touch('touchEnd', null);
}

async function storageSettled() {
  await until('the storage sync', () => page.evaluate(() => {
    const h = Module.hunch || {};
    return (!h.syncing && (h.syncsDone || 0) > 0) || `syncing=${h.syncing} done=${h.syncsDone}`;
  }), 20);
}

const countLines = (re) => consoleLines.filter((l) => re.test(l)).length;

// The tab goes to the background and comes back, twice: the game saves its play time on each
// pause (a "TimePLay" log line), which it does only when it was running again in between.
async function pauseAndResume() {
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const saves = () => countLines(/^\[hunch:log\] TimePLay :/);
  for (let round = 1; round <= 2; round++) {
    const before = saves();
    await setHidden(true);
    await until(`pause ${round}`, () => saves() > before || 'no TimePLay line', 5);
    await setHidden(false);
    await page.waitForTimeout(200);
  }
}

// The browser's back gesture reaches the game as its back key; the page stays.
async function backGesture() {
  const before = page.url();
  await page.goBack().catch(() => {});
  await page.waitForTimeout(300);
  if (page.url() !== before) throw new Error(`the back gesture left the game for ${page.url()}`);
  await until('a frame after the back gesture', () => check({ scene: 'GamePlay' }), 5);
}

// Level 1's winning line, as the level flow's headless journey draws it.
const LEVEL1_STROKE = [[-1.9, -1.55], [-0.75, 0.9], [0.55, 3.2], [1.75, 5.0], [1.8, 5.2]];

const audioState = () => page.evaluate(() =>
  (Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state) || 'none');

async function winLevel1() {
  await until('level 1 in play', () => check({ 'GamePlayManager.currentLevel': 1,
    'GamePlayManager.gameState': 'Playing' }), 30);
  await page.waitForTimeout(300);
  // Phones' browsers hold sound back until the player touches the page, and the page resumes
  // it on that touch: the stroke is the first touch. (Headless chromium may let it run before;
  // what counts is that it runs after.)
  const soundBefore = await audioState();
  await stroke(LEVEL1_STROKE, 1.2);
  await until('the sound after the first touch', async () => (await audioState()) === 'running' ||
    `audio ${await audioState()} (before the touch: ${soundBefore})`, 5);
  await until('the win', () => check({ 'GamePlayManager.gameState': 'Win', 'pref:CurrentLevel': 2 }), 15);
}

try {
  const firstFrameMs = await boot();
  if (journey === 'boot') {
    const sizes = ['hunch.wasm', 'hunch.data', 'hunch.js', 'content.js']
      .map((f) => `${f} ${(fs.statSync(path.join(webDir, f)).size / 1e6).toFixed(2)} MB`).join(', ');
    const box = await page.locator('#canvas').boundingBox();
    if (box.height <= box.width) throw new Error(`the canvas is not portrait: ${box.width} x ${box.height}`);
    const viewport = page.viewportSize();
    if (Math.abs(box.width - viewport.width) > 1 || Math.abs(box.height - viewport.height) > 1)
      throw new Error(`the canvas (${box.width} x ${box.height}) does not fill the phone's viewport`);
    if (!consoleLines.some((l) => /^\[hunch:device\] .*"type":"scene","name":"GamePlay"/.test(l)))
      throw new Error('no device journal line for the GamePlay scene on the console');
    await page.waitForTimeout(1000);
    await page.screenshot({ path: path.join(outDir, 'boot.png') });
    await pauseAndResume();
    await backGesture();
    await finish(0, `PASSED: boot; first frame ${Math.round(firstFrameMs)} ms after navigation; ` +
      `canvas ${Math.round(box.width)} x ${Math.round(box.height)} CSS px, game screen ` +
      `${(await page.evaluate(() => Module.hunch.screen)).join(' x ')}; ${sizes}`);
  }
  await winLevel1();
  await page.screenshot({ path: path.join(outDir, `${journey}-won.png`) });
  if (journey === 'draw') await finish(0, 'PASSED: draw; level 1 won by a touch stroke');

  await storageSettled();
  const before = JSON.parse(await call('hunch_web_prefs_dump', '/data'));
  await page.reload();
  await boot();
  const after = JSON.parse(await call('hunch_web_prefs_dump', '/data'));
  const lost = Object.keys(before).filter((k) => !(k in after));
  if (lost.length) throw new Error(`keys lost in the reload: ${lost.join(', ')}`);
  await until('level 2 after the reload', () => check({ 'pref:CurrentLevel': 2,
    'GamePlayManager.currentLevel': 2 }), 30);
  await page.screenshot({ path: path.join(outDir, 'reload.png') });
  await finish(0, `PASSED: reload; CurrentLevel ${after.CurrentLevel} and ${Object.keys(after).length} keys kept`);
} catch (e) {
  await finish(1, `FAILED: ${journey}: ${e.message}`);
}
