// Lighthouse's audit of the web build as a phone meets it: mobile form factor, simulated
// throttling, the build served compressed by scripts/serve-web. Prints the scores and the
// start-up figures behind them, each with its goal; part of `make bench`.
//
//   node tests/web/lighthouse.mjs WEB_DIR OUT_DIR [RUNS]
//
// Writes OUT_DIR/lighthouse-N.json (the whole report of each run). Exit status 0 when the
// figures were measured (within their goals or not: the lines say), 1 when the audit could not
// run, 77 when there is no web build, chromium or lighthouse here.
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync, spawn } from 'node:child_process';

const SKIP = 77;
const GOALS = { performance: 0.9, accessibility: 0.95, totalBlockingTimeMs: 200 };
const [webArg, outArg, runsArg] = process.argv.slice(2);
if (!webArg || !outArg) {
  console.error('usage: lighthouse.mjs WEB_DIR OUT_DIR [RUNS]');
  process.exit(1);
}
const webDir = path.resolve(webArg);
const outDir = path.resolve(outArg);
const runs = Math.max(1, Number(runsArg) || 3);
const skip = (why) => {
  console.log(`lighthouse: SKIPPED: ${why}`);
  process.exit(SKIP);
};
if (!fs.existsSync(path.join(webDir, 'index.html')) || fs.existsSync(path.join(webDir, 'UNAVAILABLE')))
  skip(`no web build in ${webDir} (make web)`);
let chromiumPath;
try {
  chromiumPath = execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']).toString().trim();
} catch { /* none */ }
if (!chromiumPath) skip('no chromium on PATH (apt-get install chromium)');
let lighthouse;
let chromeLauncher;
try {
  lighthouse = (await import('lighthouse')).default;
  chromeLauncher = await import('chrome-launcher');
} catch (e) {
  skip(`lighthouse is not installed (npm ci in tests/web): ${e.message}`);
}
fs.mkdirSync(outDir, { recursive: true });

const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const server = spawn(path.join(repo, 'scripts/web_server.py'), [webDir, '0', '--quiet'], { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((ok, no) => {
  let out = '';
  server.stdout.on('data', (d) => {
    out += d;
    const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(out);
    if (m) ok(m[0] + 'index.html');
  });
  server.on('exit', (code) => no(new Error(`scripts/web_server.py ended (${code})`)));
});

const flags = ['--headless=new', '--disable-background-networking', '--disable-component-update', '--no-first-run',
  '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--enable-gpu-compositing'];
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const seen = [];
try {
  for (let run = 1; run <= runs; run++) {
    const chrome = await chromeLauncher.launch({ chromePath: chromiumPath, chromeFlags: flags });
    try {
      const result = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error',
        onlyCategories: ['performance', 'accessibility'] });
      const lhr = result.lhr;
      fs.writeFileSync(path.join(outDir, `lighthouse-${run}.json`), result.report);
      if (lhr.runtimeError) throw new Error(`${lhr.runtimeError.code}: ${lhr.runtimeError.message}`);
      const audit = (id) => lhr.audits[id] || {};
      const longTasks = ((audit('long-tasks').details || {}).items || []).map((t) => Math.round(t.duration));
      seen.push({ performance: lhr.categories.performance.score, accessibility: lhr.categories.accessibility.score,
        tbt: audit('total-blocking-time').numericValue, fid: audit('max-potential-fid').numericValue,
        lcp: audit('largest-contentful-paint').numericValue, fcp: audit('first-contentful-paint').numericValue,
        longTasks, failing: Object.values(lhr.audits).filter((a) => a.score === 0 &&
          lhr.categories.accessibility.auditRefs.some((r) => r.id === a.id && r.weight > 0)).map((a) => a.id) });
      const s = seen[seen.length - 1];
      console.log(`lighthouse run ${run}: performance ${s.performance}, accessibility ${s.accessibility}, ` +
        `total blocking time ${Math.round(s.tbt)} ms, max potential first-input delay ${Math.round(s.fid)} ms, ` +
        `LCP ${(s.lcp / 1000).toFixed(1)} s, FCP ${(s.fcp / 1000).toFixed(1)} s; long tasks ${JSON.stringify(longTasks)} ms` +
        (s.failing.length ? `; accessibility fails ${s.failing.join(', ')}` : ''));
    } finally {
      await chrome.kill();
    }
  }
} catch (e) {
  console.error(`lighthouse: FAILED: ${e.message}`);
  server.kill();
  process.exit(1);
}
server.kill();
const m = { performance: median(seen.map((s) => s.performance)), accessibility: median(seen.map((s) => s.accessibility)),
  tbt: median(seen.map((s) => s.tbt)) };
const line = (what, value, goal, within) => console.log(`lighthouse ${what}: ${value} (goal ${goal}) ${within ? 'within the goal' : 'PAST THE GOAL'}`);
console.log(`lighthouse: median of ${runs} runs (mobile, simulated throttling, served gzip)`);
line('performance', m.performance, `>= ${GOALS.performance}`, m.performance >= GOALS.performance);
line('accessibility', m.accessibility, `>= ${GOALS.accessibility}`, m.accessibility >= GOALS.accessibility);
line('total blocking time', `${Math.round(m.tbt)} ms`, `<= ${GOALS.totalBlockingTimeMs} ms`, m.tbt <= GOALS.totalBlockingTimeMs);
