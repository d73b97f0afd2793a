// How heavy and how fast the web page is on a phone's network, and how an outside judge rates
// it; exits 1 when a figure is past its limit.
//
// - Bytes before the first frame: every body the page received by the time its splash showed,
//   as a plain static server sends them, and beside them what the same files weigh compressed
//   (gzip -9 and brotli, as a real host would send them). What the page fetches after the
//   splash (until the network has been idle for a while) is counted apart.
// - Time to the splash: from the navigation to the game's "Splash screen showed!", a key
//   pressed as soon as the start prompt shows (the gesture the page waits for); each visit a
//   fresh browser with nothing cached, the network unthrottled and as DevTools' Slow 4G and 3G
//   presets; the median of the runs. On the phone's networks the files come gzipped, as a real
//   host sends them, and that time has the limit; as a plain static server sends them is shown
//   beside it.
// - A first visit with no tap: the browser's installability errors (none wanted), then the
//   server stopped and the page opened again: it must start and bring its pictures and music
//   from the service worker's copy.
// - Lighthouse (tools/measure/lighthouse, pinned) on an emulated phone, one run: its four
//   scores and every audit that failed.
//
// Usage (node 20 needs the flag for its built-in WebSocket):
//   node --experimental-websocket tools/measure/web_weight.mjs [--runs N] [--no-lighthouse] [build-web]
// tools/measure/web_weight.sh builds the page first and runs this.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { evaluate, pageSession, press, runCleanups, serve, sleep,
         until } from '../lib/web_devtools.mjs';

const argv = process.argv.slice(2);
const runsAt = argv.indexOf('--runs');
const RUNS = runsAt >= 0 ? Number(argv[runsAt + 1]) : 3;
const LIGHTHOUSE = !argv.includes('--no-lighthouse');
const SITE = resolve(argv.filter((a, i) => !a.startsWith('--') && argv[i - 1] !== '--runs')[0] ||
                     'build-web');
const PAGE = 'velvet-limit.html';
const HERE = dirname(fileURLToPath(import.meta.url));
const TIMEOUT_MS = 120000;
// The page counts as done fetching once nothing was in flight for this long.
const IDLE_MS = 3000;

// The limits.
const MAX_BYTES_BEFORE_SPLASH = 450000;
const LIGHTHOUSE_MINIMA = { performance: 0.98, accessibility: 1, 'best-practices': 1, seo: 1 };

// DevTools' own presets (throughput in bytes per second).
const NETWORKS = [
  { name: 'unthrottled', conditions: null, limitMs: null },
  { name: 'Slow 4G (1.44 Mbit/s, 562.5 ms)', limitMs: 3000,
    conditions: { offline: false, latency: 562.5, downloadThroughput: 1.44e6 / 8,
                  uploadThroughput: 0.675e6 / 8 } },
  { name: '3G (0.4 Mbit/s, 2000 ms)', limitMs: 10000,
    conditions: { offline: false, latency: 2000, downloadThroughput: 0.4e6 / 8,
                  uploadThroughput: 0.4e6 / 8 } },
];

const failures = [];
function judge(ok, what) {
  console.log(`  ${ok ? 'ok  ' : 'OVER'} ${what}`);
  if (!ok) failures.push(what);
}

// Watches a session's network: the bytes of each request, and whether anything is in flight.
function watchNetwork(session) {
  const requests = new Map();  // request id -> { name, bytes, finished }
  const watch = { requests, lastNews: Date.now() };
  session.on('Network.requestWillBeSent', ({ requestId, request }) => {
    requests.set(requestId, { name: basename(new URL(request.url).pathname), bytes: 0,
                              finished: false });
    watch.lastNews = Date.now();
  });
  session.on('Network.dataReceived', ({ requestId, dataLength }) => {
    if (requests.has(requestId)) requests.get(requestId).bytes += dataLength;
    watch.lastNews = Date.now();
  });
  const finish = ({ requestId }) => {
    if (requests.has(requestId)) requests.get(requestId).finished = true;
    watch.lastNews = Date.now();
  };
  session.on('Network.loadingFinished', finish);
  session.on('Network.loadingFailed', finish);
  watch.idle = () => [...requests.values()].every((r) => r.finished) &&
                     Date.now() - watch.lastNews > IDLE_MS;
  return watch;
}

const PROMPT_SHOWS = `document.getElementById('start').textContent.includes('start')`;

// One visit, with its own server and browser: answers { splashMs, files: { name: { before,
// after } } }; what comes after the splash is waited for only when `after` is asked.
async function visit(conditions, after, compress = false) {
  const server = await serve(SITE, {}, { compress });
  const url = `http://127.0.0.1:${server.address().port}/${PAGE}`;
  const session = await pageSession(TIMEOUT_MS);
  const network = watchNetwork(session);
  let splashAt = 0;
  let bytesAtSplash = null;  // request name -> bytes received when the splash showed
  session.on('Runtime.consoleAPICalled', ({ args }) => {
    if (splashAt || !args.some((arg) => arg.value === 'Splash screen showed!')) return;
    splashAt = Date.now();
    bytesAtSplash = new Map();
    for (const { name, bytes } of network.requests.values())
      bytesAtSplash.set(name, (bytesAtSplash.get(name) || 0) + bytes);
  });
  await session.send('Runtime.enable');
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (conditions) await session.send('Network.emulateNetworkConditions', conditions);

  const navigated = Date.now();
  await session.send('Page.navigate', { url });
  await until('the start prompt', async () => {
    if (await evaluate(session, PROMPT_SHOWS)) return true;
    await sleep(10);
    return false;
  }, TIMEOUT_MS);
  await press(session, 'Enter');
  await until('the splash', () => splashAt, TIMEOUT_MS);
  if (after) await until('the page to stop fetching', () => network.idle(), TIMEOUT_MS);

  const files = {};
  for (const { name, bytes } of network.requests.values()) {
    const entry = files[name] || (files[name] = { before: 0, after: 0 });
    entry.after += bytes;
  }
  for (const [name, entry] of Object.entries(files)) {
    entry.before = bytesAtSplash.get(name) || 0;
    entry.after -= entry.before;
  }
  await runCleanups();
  return { splashMs: splashAt - navigated, files };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`;

// What a file weighs sent compressed: gzip at its best, and brotli.
function compressed(name) {
  const path = join(SITE, name);
  if (!existsSync(path)) return { gzip: 0, brotli: 0 };
  const bytes = readFileSync(path);
  return {
    gzip: gzipSync(bytes, { level: 9 }).length,
    brotli: brotliCompressSync(bytes, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    }).length,
  };
}

async function weigh() {
  for (const [index, { name, conditions, limitMs }] of NETWORKS.entries()) {
    const visits = [];
    // The unthrottled visits also wait for what comes after the splash, which is counted apart.
    for (let run = 0; run < RUNS; ++run) visits.push(await visit(conditions, index === 0));
    const splashMs = median(visits.map((v) => v.splashMs));
    console.log(`\n${name}, ${RUNS} visits${limitMs ? ', plain' : ''}: splash after ${splashMs} ms (median; runs: ` +
                `${visits.map((v) => v.splashMs).join(', ')} ms)`);
    if (index === 0) {
      const pad = (text, width) => String(text).padStart(width);
      console.log(`  ${'file'.padEnd(26)}${pad('before splash', 14)}${pad('gzip', 11)}` +
                  `${pad('brotli', 11)}${pad('after', 12)}`);
      const names = Object.keys(visits[0].files).sort();
      const sum = { before: 0, gzip: 0, brotli: 0, after: 0 };
      for (const file of names) {
        const before = median(visits.map((v) => v.files[file]?.before || 0));
        const later = median(visits.map((v) => v.files[file]?.after || 0));
        const packed = before ? compressed(file) : { gzip: 0, brotli: 0 };
        sum.before += before;
        sum.gzip += packed.gzip;
        sum.brotli += packed.brotli;
        sum.after += later;
        console.log(`  ${file.padEnd(26)}${pad(kb(before), 14)}${pad(kb(packed.gzip), 11)}` +
                    `${pad(kb(packed.brotli), 11)}${pad(kb(later), 12)}`);
      }
      console.log(`  ${'all'.padEnd(26)}${pad(kb(sum.before), 14)}${pad(kb(sum.gzip), 11)}` +
                  `${pad(kb(sum.brotli), 11)}${pad(kb(sum.after), 12)}`);
      judge(sum.before <= MAX_BYTES_BEFORE_SPLASH,
            `bytes before the first frame: ${kb(sum.before)} (at most ${kb(MAX_BYTES_BEFORE_SPLASH)}; ` +
            `gzip ${kb(sum.gzip)}, brotli ${kb(sum.brotli)})`);
    }
    if (!limitMs) continue;
    const gzipped = [];
    for (let run = 0; run < RUNS; ++run) gzipped.push(await visit(conditions, false, true));
    const gzippedMs = median(gzipped.map((v) => v.splashMs));
    console.log(`  gzipped, as a real host sends them: splash after ${gzippedMs} ms (median; runs: ` +
                `${gzipped.map((v) => v.splashMs).join(', ')} ms)`);
    judge(gzippedMs <= limitMs, `splash on ${name}, gzipped: ${gzippedMs} ms (at most ${limitMs} ms; ` +
          `${splashMs} ms plain)`);
  }
}

// A first visit with no tap: installable, and playing offline once the server is gone.
async function firstVisit() {
  console.log('\nA first visit with no tap, then offline:');
  const server = await serve(SITE);
  const url = `http://127.0.0.1:${server.address().port}/${PAGE}`;
  const session = await pageSession(TIMEOUT_MS);
  const warnings = [];
  session.on('Runtime.consoleAPICalled', ({ type, args }) => {
    if (type === 'warning' || type === 'error') warnings.push(args.map((a) => a.value).join(' '));
  });
  await session.send('Runtime.enable');
  await session.send('Page.enable');
  await session.send('Page.navigate', { url });
  await until('the start prompt', () => evaluate(session, PROMPT_SHOWS), TIMEOUT_MS);
  // The worker has its version's files once it is active.
  const active = await until('the service worker', () => evaluate(session,
    `navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active))`), 30000)
    .catch(() => false);
  judge(active, 'the service worker is active with every file kept, no tap needed');
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  judge(installabilityErrors.length === 0, `installable: ${installabilityErrors.length ? installabilityErrors.map((e) => e.errorId).join(', ') : 'no installability errors'}`);
  server.closeAllConnections();
  server.close();
  await session.send('Page.reload', { ignoreCache: false });
  await until('the start prompt offline', () => evaluate(session, PROMPT_SHOWS), TIMEOUT_MS)
    .catch(() => false);
  await press(session, 'Enter');
  const came = await until('the pictures and the music offline', () => evaluate(session,
    `!Module.picturesOnTheirWay && !Module.musicOnItsWay`), 30000).catch(() => false);
  const missing = warnings.filter((w) => /not loaded|No offline copy/.test(w));
  judge(came && !missing.length,
        `offline, the page starts and its pictures and music come from the kept copy${missing.length ? ': ' + missing.join('; ') : ''}`);
  await runCleanups();
}

// Lighthouse's mobile run on the page: the four scores, and each failed audit.
async function lighthouse() {
  console.log('\nLighthouse (mobile, one run, gzipped as a real host sends the files):');
  const cli = join(HERE, 'lighthouse/node_modules/lighthouse/cli/index.js');
  if (!existsSync(cli)) {
    judge(false, `Lighthouse is missing (cd tools/measure/lighthouse && npm ci)`);
    return;
  }
  const server = await serve(SITE, {}, { compress: true });
  const url = `http://127.0.0.1:${server.address().port}/${PAGE}`;
  const out = mkdtempSync(join(tmpdir(), 'velvet-lighthouse-'));
  const flags = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--disable-quic'];
  // Chromium will not start as root without it; it turns the browser's sandbox off.
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  const which = spawnSync('sh', ['-c', `command -v "${process.env.CHROMIUM || 'chromium'}"`],
                          { encoding: 'utf8' }).stdout.trim();
  // Run asynchronously, so that this process's server answers the browser meanwhile.
  const { spawn } = await import('node:child_process');
  const report = join(out, 'report.json');
  const code = await new Promise((done) => {
    const child = spawn(process.execPath, [cli, url, '--quiet', '--output=json', `--output-path=${report}`,
      '--only-categories=performance,accessibility,best-practices,seo',
      `--chrome-flags=${flags.join(' ')}`], { stdio: ['ignore', 'ignore', 'inherit'],
      env: { ...process.env, CHROME_PATH: which } });
    child.on('exit', done);
  });
  await runCleanups();
  if (code !== 0 || !existsSync(report)) {
    judge(false, `Lighthouse ended with ${code}`);
    rmSync(out, { recursive: true, force: true });
    return;
  }
  const result = JSON.parse(readFileSync(report, 'utf8'));
  if (process.env.VELVET_LIGHTHOUSE_REPORT)
    (await import('node:fs')).copyFileSync(report, process.env.VELVET_LIGHTHOUSE_REPORT);
  rmSync(out, { recursive: true, force: true });
  for (const [id, minimum] of Object.entries(LIGHTHOUSE_MINIMA)) {
    const category = result.categories[id];
    const failed = category.auditRefs.map((ref) => result.audits[ref.id])
      .filter((audit) => audit.score !== null && audit.score < 1 &&
                         audit.scoreDisplayMode !== 'informative' && audit.scoreDisplayMode !== 'manual')
      .map((audit) => `${audit.id}${audit.displayValue ? ` (${audit.displayValue})` : ''}`);
    judge(category.score >= minimum, `${category.title}: ${category.score} (at least ${minimum})` +
          (failed.length ? `; below full marks: ${failed.join(', ')}` : ''));
  }
  const lcp = result.audits['largest-contentful-paint'];
  const weight = result.audits['total-byte-weight'];
  console.log(`  LCP ${lcp.displayValue}, ${weight.displayValue}`);
}

async function main() {
  if (!existsSync(join(SITE, PAGE))) {
    console.log(`${join(SITE, PAGE)} is missing (tools/build/web_build.sh)`);
    return 1;
  }
  await weigh();
  await firstVisit();
  if (LIGHTHOUSE) await lighthouse();
  console.log(failures.length ? `\nweb weight: ${failures.length} over the limits` : '\nweb weight: every figure within its limit');
  return failures.length ? 1 : 0;
}

let status = 1;
try {
  status = await main();
} catch (error) {
  console.log(`failed: ${error.message}`);
}
await runCleanups();
process.exit(status);
