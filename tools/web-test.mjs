// Smoke test of the web page in a real headless Chromium, driven over the DevTools protocol.
//
// Serves build-web/ on 127.0.0.1, opens velvet-limit.html, and plays with the keyboard: a key
// to start, a key past the splash, B on the menu's upper start button, the volume keys and a
// call at the human's first turn, then START until the menu's START has gone back to the
// splash. Checks the game's log in the browser's console (the splash line, "New Round", the
// human's turn and its answers, the music) and that the canvas shows a picture, and saves a
// screenshot of each step. With --whole-game it then plays an elimination game at three seats
// and the fastest speed to its end, raising at every turn. Exits 0 when every check passed.
//
// Usage (node 20 needs the flag for its built-in WebSocket; tools/web-test.sh passes it):
//   node --experimental-websocket tools/web-test.mjs [--whole-game] [build-web] [shots/web]
import { spawn } from 'node:child_process';
import { createReadStream, existsSync, mkdirSync, mkdtempSync, rmSync, statSync,
         writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';

const WHOLE_GAME = process.argv.includes('--whole-game');
const [siteArgument, shotsArgument] = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const SITE = resolve(siteArgument || 'build-web');
const SHOTS = resolve(shotsArgument || 'shots/web');
const PAGE = 'velvet-limit.html';
// The longest any one step may take: the page's first start compiles the game.
const STEP_TIMEOUT_MS = 60000;
// The whole game must end within this, and is taken as waiting for START (the final win, or
// the menu after a game over) when the log stays quiet this long.
const WHOLE_GAME_TIMEOUT_MS = 600000;
// The first track lasts about a minute; the second must have followed it by this time.
const SECOND_TRACK_TIMEOUT_MS = 150000;
const QUIET_MS = 3000;
const BROWSER = process.env.CHROMIUM || 'chromium';

const MIME_TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png',
};

// The keys the test presses, as the DevTools protocol wants them.
const KEYS = {
  Enter: { key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' },
  b: { key: 'b', code: 'KeyB', windowsVirtualKeyCode: 66, text: 'b' },
  c: { key: 'c', code: 'KeyC', windowsVirtualKeyCode: 67, text: 'c' },
  y: { key: 'y', code: 'KeyY', windowsVirtualKeyCode: 89, text: 'y' },
  '+': { key: '+', code: 'Equal', windowsVirtualKeyCode: 187, text: '+', modifiers: 8 },
  '-': { key: '-', code: 'Minus', windowsVirtualKeyCode: 189, text: '-' },
  ArrowDown: { key: 'ArrowDown', code: 'ArrowDown', windowsVirtualKeyCode: 40 },
  ArrowLeft: { key: 'ArrowLeft', code: 'ArrowLeft', windowsVirtualKeyCode: 37 },
  ArrowRight: { key: 'ArrowRight', code: 'ArrowRight', windowsVirtualKeyCode: 39 },
};

const log = [];  // every console line the page wrote, in order
const failures = [];
const cleanups = [];

function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
  return ok;
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function until(what, test, timeoutMs = STEP_TIMEOUT_MS) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    const value = await test();
    if (value) return value;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}`);
}

// --- the page's files on 127.0.0.1 -----------------------------------------------------------

function serve(root) {
  const server = createServer((request, response) => {
    const path = join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (!path.startsWith(root) || !existsSync(path) || !statSync(path).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': MIME_TYPES[extname(path)] || 'text/plain' });
    createReadStream(path).pipe(response);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

// --- the browser and its DevTools connection -------------------------------------------------

function startBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'velvet-web-'));
  const browser = spawn(BROWSER, [
    '--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run',
    '--no-default-browser-check', '--remote-debugging-port=0', '--remote-allow-origins=*',
    `--user-data-dir=${profile}`, '--window-size=800,1000', 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  const ended = new Promise((done) => browser.on('exit', done));
  cleanups.push(async () => {
    // The browser and its helper processes, which share its process group.
    try {
      process.kill(-browser.pid, 'SIGKILL');
    } catch {
      // already gone
    }
    await ended;
    await sleep(200);
    try {
      rmSync(profile, { recursive: true, force: true, maxRetries: 10 });
    } catch (error) {
      console.log(`     could not remove ${profile}: ${error.message}`);
    }
  });
  return new Promise((done, fail) => {
    let seen = '';
    browser.stderr.on('data', (chunk) => {
      seen += chunk;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(seen);
      if (found) done(found[1]);
    });
    browser.on('exit', (code) => fail(new Error(`${BROWSER} ended (${code}): ${seen}`)));
  });
}

// One DevTools session: send(method, params) answers the command's result; events go to the
// listeners by method name.
function connect(url) {
  const socket = new WebSocket(url);
  let nextId = 1;
  const pending = new Map();
  const listeners = new Map();
  socket.onmessage = (message) => {
    const data = JSON.parse(message.data);
    if (data.id && pending.has(data.id)) {
      const { done, fail } = pending.get(data.id);
      pending.delete(data.id);
      if (data.error) fail(new Error(JSON.stringify(data.error)));
      else done(data.result);
    } else if (data.method && listeners.has(data.method)) {
      listeners.get(data.method)(data.params);
    }
  };
  const send = (method, params = {}) => new Promise((done, fail) => {
    const id = nextId++;
    pending.set(id, { done, fail });
    socket.send(JSON.stringify({ id, method, params }));
  });
  const on = (method, listener) => listeners.set(method, listener);
  cleanups.push(() => socket.close());
  return new Promise((done, fail) => {
    socket.onopen = () => done({ send, on });
    socket.onerror = () => fail(new Error(`cannot connect to ${url}`));
  });
}

async function pageSession(browserUrl) {
  const port = new URL(browserUrl).port;
  const targets = await until('the blank page', async () => {
    const list = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
    return list.find((target) => target.type === 'page');
  });
  return connect(targets.webSocketDebuggerUrl);
}

// --- steps ------------------------------------------------------------------------------------

async function press(session, name) {
  const key = KEYS[name];
  await session.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key, text: undefined });
}

// Waits until the log has a line with this text after the first `from` lines; answers its index.
function logLine(text, from = 0, timeoutMs = STEP_TIMEOUT_MS) {
  return until(`the log line "${text}"`, () => {
    const index = log.findIndex((line, at) => at >= from && line.includes(text));
    return index >= 0 ? index + 1 : 0;
  }, timeoutMs).then((next) => next - 1);
}

// As logLine, as a check named `what`; a line that never comes also ends the test.
async function expectLine(text, from, what) {
  const index = await logLine(text, from).catch(() => -1);
  if (!check(index >= 0, what)) throw new Error(`no log line "${text}"`);
  return index;
}

async function evaluate(session, expression) {
  const { result } = await session.send('Runtime.evaluate',
                                        { expression, returnByValue: true, awaitPromise: true });
  return result.value;
}

// How many different colours the canvas shows: a blank or single-colour canvas has 1.
const CANVAS_COLOURS = `(() => {
  const canvas = document.getElementById('canvas');
  const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const colours = new Set();
  for (let i = 0; i < pixels.length; i += 4)
    colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
  return colours.size;
})()`;

async function screenshot(session, name) {
  const { data } = await session.send('Page.captureScreenshot', { format: 'png' });
  const file = join(SHOTS, `${name}.png`);
  writeFileSync(file, Buffer.from(data, 'base64'));
  console.log(`     screenshot ${file}`);
}

const count = (text) => log.filter((line) => line === text).length;

// Presses START every so often until the splash has been shown `times` times in all.
async function startUntilSplash(session, times) {
  for (let presses = 0; presses < 40 && count('Splash screen showed!') < times; ++presses) {
    await press(session, 'Enter');
    await sleep(700);
  }
  return check(count('Splash screen showed!') >= times, 'START leads back to the splash');
}

// An elimination game at three seats and "Lightning", raising at every turn and going on from
// every result, until the game waits for START (final win, or the menu after a game over).
async function wholeGame(session) {
  await press(session, 'b');  // past the splash, into the menu (row 0)
  await sleep(300);
  // Down: lower start button; Right: speed, Y down to "Lightning"; Down: seats, Y down to "3";
  // Left, Down: back to the lower start button; B: the elimination game.
  for (const key of ['ArrowDown', 'ArrowRight', 'y', 'ArrowDown', 'y', 'y', 'y', 'y', 'y',
                     'ArrowLeft', 'ArrowDown', 'b']) {
    await press(session, key);
    await sleep(100);
  }
  const started = Date.now();
  const from = log.length;
  let seen = from;
  let lastNews = Date.now();
  let raises = 0;
  while (Date.now() - lastNews < QUIET_MS) {
    if (Date.now() - started > WHOLE_GAME_TIMEOUT_MS) throw new Error('the game never ended');
    for (; seen < log.length; ++seen, lastNews = Date.now()) {
      if (log[seen] === 'Waits on GP2X action button...') {
        await press(session, 'b');
        ++raises;
      } else if (log[seen] === 'Before Delay') {
        await press(session, 'b');
      }
    }
    await sleep(50);
  }
  const seconds = (Date.now() - started) / 1000;
  const hands = log.slice(from).filter((line) => line === '----------FINISHED-----------').length;
  console.log(`     the game took ${seconds.toFixed(0)} s: ${hands} hands, ${raises} turns`);
  check(hands > 0, 'the elimination game played hands until it waited for START');
  await screenshot(session, '7-game-end');
  // When the first track ends, the music hook starts the second.
  const next = await logLine('velvet_two.ogg and music is', 0, SECOND_TRACK_TIMEOUT_MS)
                   .catch(() => -1);
  check(next >= 0 && !log[next].endsWith('is 0x0 '), 'the second track followed the first');
  await startUntilSplash(session, count('Splash screen showed!') + 1);
}

async function play(session) {
  session.on('Runtime.consoleAPICalled', ({ args }) => {
    const line = args.map((arg) => arg.value ?? arg.description ?? '').join(' ');
    log.push(line);
  });
  session.on('Runtime.exceptionThrown', ({ exceptionDetails }) => {
    failures.push(`page error: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  });
  await session.send('Runtime.enable');
  await session.send('Page.enable');
  const server = await serve(SITE);
  cleanups.push(() => server.close());
  const url = `http://127.0.0.1:${server.address().port}/${PAGE}`;
  await session.send('Page.navigate', { url });

  await until('the start prompt', () =>
    evaluate(session, `document.getElementById('start').textContent.includes('start')`));
  await screenshot(session, '1-start');

  await press(session, 'Enter');  // the gesture that starts the game (and its sound)
  const splash = await expectLine('Splash screen showed!', 0, 'the splash line is in the log');
  await sleep(500);
  await screenshot(session, '2-splash');

  await press(session, 'b');  // any button goes on from the splash
  await expectLine('Music started playing', splash, 'the music started');
  check(!log.some((line) => line.startsWith('No music loaded!')), 'the first track loaded');
  await sleep(500);
  check(await evaluate(session, CANVAS_COLOURS) > 16, 'the menu is drawn on the canvas');
  await screenshot(session, '3-menu');

  await press(session, 'b');  // B on the upper start button: a game
  const round = await expectLine('New Round', splash, '"New Round" is in the log');
  const turn = await expectLine('Waits on GP2X action button...', round,
                                "the human's turn is in the log");
  await sleep(300);
  check(await evaluate(session, CANVAS_COLOURS) > 16, 'the table is drawn on the canvas');
  await screenshot(session, '4-table');

  check(log.some((line) => line.endsWith('is it playing? 1')), 'the music plays');

  await press(session, '+');
  await press(session, '-');
  const volume = await expectLine('VolDowj pressed', turn, 'the - key turns the volume down');
  check(log[volume - 1] === 'VolUp pressed', 'the + key turns the volume up');

  await press(session, 'c');  // Y: call
  const answer = await expectLine('Y Pressed', turn, 'the c key is the Y button');
  check(log[answer + 1] === 'Call!!', 'the c key answers the turn with "Call!!"');
  await sleep(1500);
  await screenshot(session, '5-after-call');

  // START at the table: the menu after the hand; START in the menu: the splash again.
  await startUntilSplash(session, 2);
  await sleep(300);
  await screenshot(session, '6-splash-again');

  if (WHOLE_GAME) await wholeGame(session);
}

async function main() {
  if (!check(existsSync(join(SITE, PAGE)), `${join(SITE, PAGE)} exists (tools/web-build.sh)`))
    return 1;
  if (!check(typeof WebSocket === 'function',
             'node has its WebSocket (node 20 with --experimental-websocket, or 22 and later)'))
    return 1;
  mkdirSync(SHOTS, { recursive: true });
  const started = Date.now();
  try {
    const session = await pageSession(await startBrowser());
    await play(session);
  } catch (error) {
    check(false, error.message);
  }
  const logFile = join(SHOTS, 'console.log');
  writeFileSync(logFile, log.join('\n') + '\n');
  console.log(`     the page's log: ${logFile} (${log.length} lines)`);
  console.log(`     ${((Date.now() - started) / 1000).toFixed(1)} s in the browser`);
  for (const failure of failures.filter((f) => f.startsWith('page error'))) console.log(failure);
  return failures.length ? 1 : 0;
}

const status = await main();
for (const cleanup of cleanups.reverse()) await cleanup();
console.log(status ? 'web smoke test FAILED' : 'web smoke test passed');
process.exit(status);
