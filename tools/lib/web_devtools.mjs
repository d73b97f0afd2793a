// What the web page's browser scripts share: the page's files served on 127.0.0.1, a headless
// Chromium with its own fresh profile, one DevTools session on its page, and small waits.
// Whatever is started is ended by runCleanups(), in the reverse order.
import { spawn } from 'node:child_process';
import { createReadStream, existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { gzipSync } from 'node:zlib';
import { tmpdir } from 'node:os';
import { basename, extname, join } from 'node:path';

const BROWSER = process.env.CHROMIUM || 'chromium';

const MIME_TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.ico': 'image/x-icon', '.webp': 'image/webp',
};

const cleanups = [];

export async function runCleanups() {
  for (const cleanup of cleanups.reverse()) await cleanup();
  cleanups.length = 0;
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

export async function until(what, test, timeoutMs) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    const value = await test();
    if (value) return value;
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what}`);
}

// Serves the files under `root`; answers the server (its port: server.address().port).
// `holds` maps a file name to a promise the answer waits for (a network slow to bring it).
// With `compress`, a file goes gzipped (at its best) to a browser that takes gzip, as a real
// host sends it; without, as a plain static server does.
export function serve(root, holds = {}, { compress = false } = {}) {
  const packed = new Map();  // path -> its gzipped bytes
  const server = createServer(async (request, response) => {
    const path = join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (!path.startsWith(root) || !existsSync(path) || !statSync(path).isFile()) {
      response.writeHead(404).end();
      return;
    }
    await holds[basename(path)];
    const type = MIME_TYPES[extname(path)] || 'text/plain';
    if (compress && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      if (!packed.has(path)) packed.set(path, gzipSync(readFileSync(path), { level: 9 }));
      response.writeHead(200, { 'Content-Type': type, 'Content-Encoding': 'gzip',
                                'Vary': 'Accept-Encoding' });
      response.end(packed.get(path));
      return;
    }
    response.writeHead(200, { 'Content-Type': type });
    createReadStream(path).pipe(response);
  });
  cleanups.push(() => server.close());
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

// Starts the browser on a blank page; answers its DevTools address.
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

// The DevTools port of the browser the last pageSession started.
let devToolsPort = null;

// A fresh browser and a session on its one page.
export async function pageSession(timeoutMs) {
  const port = new URL(await startBrowser()).port;
  devToolsPort = port;
  const target = await until('the blank page', async () => {
    const list = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
    return list.find((candidate) => candidate.type === 'page');
  }, timeoutMs);
  return connect(target.webSocketDebuggerUrl);
}

// Another page in the browser of the last pageSession (its profile, so its storage too), opened
// on `url`, and a session on it.
export async function newPageSession(url) {
  const response = await fetch(`http://127.0.0.1:${devToolsPort}/json/new?${url}`,
                               { method: 'PUT' });
  const target = await response.json();
  return connect(target.webSocketDebuggerUrl);
}

export async function evaluate(session, expression) {
  const { result } = await session.send('Runtime.evaluate',
                                        { expression, returnByValue: true, awaitPromise: true });
  return result.value;
}

// The keys the scripts press, as the DevTools protocol wants them.
export const KEYS = {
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

export async function press(session, name) {
  const key = KEYS[name];
  await session.send('Input.dispatchKeyEvent', { type: 'keyDown', ...key });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key, text: undefined });
}

// A finger's tap at (x, y) in CSS pixels of the page (touch emulation must be on).
export async function tap(session, x, y) {
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
