// SPDX-License-Identifier: GPL-3.0-or-later
// How heavy the web page is before its first frame: bytes fetched and milliseconds from the
// navigation to the splash, in headless Chromium over the DevTools protocol, once with the
// network as it is and once emulated as a phone's 3G (1.6 Mbit/s down, 150 ms latency).
//
// Each run is a fresh browser with nothing cached: it opens the page, presses a key as soon as
// the start prompt shows (the gesture the page waits for), and stops the clock at the game's
// "Splash screen showed!". Bytes are the bodies received by then; what the page fetches after
// the splash (until the network has been idle for a while) is counted apart. Prints each file
// with its bytes before and after the splash, and the median of the runs.
//
// Usage (node 20 needs the flag for its built-in WebSocket):
//   node --experimental-websocket tools/measure/web_weight.mjs [--runs N] [build-web]
// tools/measure/web_weight.sh builds the page first and runs this.
import { existsSync } from 'node:fs';
import { basename, join, resolve } from 'node:path';
import { evaluate, pageSession, press, runCleanups, serve, sleep,
         until } from '../lib/web_devtools.mjs';

const argv = process.argv.slice(2);
const runsAt = argv.indexOf('--runs');
const RUNS = runsAt >= 0 ? Number(argv[runsAt + 1]) : 3;
const SITE = resolve(argv.filter((a, i) => !a.startsWith('--') && argv[i - 1] !== '--runs')[0] ||
                     'build-web');
const PAGE = 'velvet-limit.html';
const TIMEOUT_MS = 120000;
// The page counts as done fetching once nothing was in flight for this long.
const IDLE_MS = 3000;

const NETWORKS = [
  { name: 'unthrottled', conditions: null },
  { name: '3G (1.6 Mbit/s, 150 ms)',
    conditions: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                  uploadThroughput: 0.75e6 / 8 } },
];

// One visit, with its own server and browser: answers { promptMs, splashMs, files: { name: { before, after } } }.
async function visit(conditions) {
  const server = await serve(SITE);
  const url = `http://127.0.0.1:${server.address().port}/${PAGE}`;
  const session = await pageSession(TIMEOUT_MS);
  const requests = new Map();  // request id -> { name, bytes, finished }
  let splashAt = 0;
  let bytesAtSplash = null;  // request name -> bytes received when the splash showed
  let lastNews = Date.now();
  session.on('Network.requestWillBeSent', ({ requestId, request }) => {
    requests.set(requestId, { name: basename(new URL(request.url).pathname), bytes: 0,
                              finished: false });
    lastNews = Date.now();
  });
  session.on('Network.dataReceived', ({ requestId, dataLength }) => {
    if (requests.has(requestId)) requests.get(requestId).bytes += dataLength;
    lastNews = Date.now();
  });
  const finish = ({ requestId }) => {
    if (requests.has(requestId)) requests.get(requestId).finished = true;
    lastNews = Date.now();
  };
  session.on('Network.loadingFinished', finish);
  session.on('Network.loadingFailed', finish);
  session.on('Runtime.consoleAPICalled', ({ args }) => {
    if (splashAt || !args.some((arg) => arg.value === 'Splash screen showed!')) return;
    splashAt = Date.now();
    bytesAtSplash = new Map();
    for (const { name, bytes } of requests.values())
      bytesAtSplash.set(name, (bytesAtSplash.get(name) || 0) + bytes);
  });
  await session.send('Runtime.enable');
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (conditions) await session.send('Network.emulateNetworkConditions', conditions);

  const navigated = Date.now();
  await session.send('Page.navigate', { url });
  const prompt = `document.getElementById('start').textContent.includes('start')`;
  await until('the start prompt', async () => {
    if (await evaluate(session, prompt)) return true;
    await sleep(10);
    return false;
  }, TIMEOUT_MS);
  const promptAt = Date.now();
  await press(session, 'Enter');
  await until('the splash', () => splashAt, TIMEOUT_MS);
  await until('the page to stop fetching', () =>
    [...requests.values()].every((r) => r.finished) && Date.now() - lastNews > IDLE_MS,
  TIMEOUT_MS);

  const files = {};
  for (const { name, bytes } of requests.values()) {
    const entry = files[name] || (files[name] = { before: 0, after: 0 });
    entry.after += bytes;
  }
  for (const [name, entry] of Object.entries(files)) {
    entry.before = bytesAtSplash.get(name) || 0;
    entry.after -= entry.before;
  }
  await runCleanups();
  return { promptMs: promptAt - navigated, splashMs: splashAt - navigated, files };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => `${(bytes / 1000).toFixed(1)} KB`.padStart(10);

async function main() {
  if (!existsSync(join(SITE, PAGE))) {
    console.log(`${join(SITE, PAGE)} is missing (tools/build/web_build.sh)`);
    return 1;
  }
  for (const { name, conditions } of NETWORKS) {
    const visits = [];
    for (let run = 0; run < RUNS; ++run) visits.push(await visit(conditions));
    console.log(`\n${name}, ${RUNS} visits (median):`);
    console.log(`  ${'file'.padEnd(28)}${'before splash'.padStart(14)}${'after'.padStart(12)}`);
    const names = Object.keys(visits[0].files).sort();
    let before = 0;
    let after = 0;
    for (const file of names) {
      const b = median(visits.map((v) => v.files[file]?.before || 0));
      const a = median(visits.map((v) => v.files[file]?.after || 0));
      before += b;
      after += a;
      console.log(`  ${file.padEnd(28)}${kb(b).padStart(14)}${kb(a).padStart(12)}`);
    }
    console.log(`  ${'all'.padEnd(28)}${kb(before).padStart(14)}${kb(after).padStart(12)}`);
    console.log(`  start prompt after ${median(visits.map((v) => v.promptMs))} ms, splash after ` +
                `${median(visits.map((v) => v.splashMs))} ms ` +
                `(runs: ${visits.map((v) => v.splashMs).join(', ')} ms)`);
  }
  return 0;
}

let status = 1;
try {
  status = await main();
} catch (error) {
  console.log(`failed: ${error.message}`);
}
await runCleanups();
process.exit(status);
