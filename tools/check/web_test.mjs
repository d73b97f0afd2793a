// SPDX-License-Identifier: GPL-3.0-or-later
// Smoke test of the web page in a real headless Chromium, driven over the DevTools protocol.
//
// First opens velvet-limit.html from disk (file://), where it must say in words how to serve it.
// Then serves build-web/ on 127.0.0.1, opens velvet-limit.html, and plays with the keyboard: a key
// to start, a key past the splash, B on the menu's upper start button, the volume keys and a
// call at the human's first turn, then START until the menu's START has gone back to the
// splash. Checks the game's log in the browser's console (the splash line, "New Round", the
// human's turn and its answers, the music) and that the canvas shows a picture, and saves a
// screenshot of each step. With --whole-game it then plays an elimination game at three seats
// and the fastest speed to its end, raising at every turn (its first turns with the sounds box
// unticked: no table sound then, and sounds again once it is ticked). Then, on an emulated
// phone, it plays by taps on the picture; and on phones of 360x640, 390x844 and 844x390 by the
// thumb buttons alone, measuring each button (at least 48x48 CSS pixels, within the viewport)
// and reading the live region (the human's cards named at a turn) and the wake lock; with
// --whole-game the last two play an elimination game to its end that way. Upright the choices stand at the bottom of
// the screen with START well above them; at the ask the thumbs are lit and the live region says
// it is your turn. Last, on 390x844 and 844x390, the turn's moment: ten presses, each within 50 ms
// after the ask, all count; presses while the others play do not. Exits 0 when every check
// passed.
//
// Usage (node 20 needs the flag for its built-in WebSocket; tools/check/web_test.sh passes it):
//   node --experimental-websocket tools/check/web_test.mjs [--whole-game] [build-web] [shots/web]
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { evaluate, pageSession, press, runCleanups, serve, sleep, tap,
         until as untilWithin } from '../lib/web_devtools.mjs';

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
// How many of the table's sound files the page has fetched.
const SOUNDS_FETCHED = `performance.getEntriesByType('resource')
  .filter((entry) => /sound_[a-z]+\\.wav$/.test(entry.name)).length`;
const QUIET_MS = 5000;
// How many of the table's sounds (not the music) the mixer has started since the count began.
const TABLE_SOUNDS_PLAYED =
  `window.soundsPlayed.filter((source) => source.endsWith('.wav')).length`;
// The whole game's first turns, played with the sounds box unticked.
const SILENT_TURNS = 3;

const log = [];  // every console line the page wrote, in order
const failures = [];

function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
  return ok;
}

const until = (what, test, timeoutMs = STEP_TIMEOUT_MS) => untilWithin(what, test, timeoutMs);

// --- steps ------------------------------------------------------------------------------------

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

// How many different colours the canvas shows: a blank or single-colour canvas has 1.
const CANVAS_COLOURS = `(() => {
  const canvas = document.getElementById('canvas');
  const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const colours = new Set();
  for (let i = 0; i < pixels.length; i += 4)
    colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
  return colours.size;
})()`;

// A checksum of the canvas's pixels, to see that it changed.
const CANVAS_SUM = `(() => {
  const canvas = document.getElementById('canvas');
  const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let sum = 0;
  for (let i = 0; i < pixels.length; ++i) sum = (sum * 31 + pixels[i]) >>> 0;
  return sum;
})()`;

async function screenshot(session, name) {
  const { data } = await session.send('Page.captureScreenshot', { format: 'png' });
  const file = join(SHOTS, `${name}.png`);
  writeFileSync(file, Buffer.from(data, 'base64'));
  console.log(`     screenshot ${file}`);
}

const count = (text) => log.filter((line) => line === text).length;

// Waits until the page has written nothing for `quietMs` (at most `limitMs`), so a busy machine
// never gets a second key before the game has answered the first.
async function settle(quietMs = 1500, limitMs = 15000) {
  const started = Date.now();
  let seen = log.length;
  let lastNews = Date.now();
  while (Date.now() - lastNews < quietMs && Date.now() - started < limitMs) {
    await sleep(100);
    if (log.length !== seen) [seen, lastNews] = [log.length, Date.now()];
  }
}

// Presses START with `pressStart`, one press at a time, until the splash has been shown `times`
// times in all.
async function untilSplash(times, pressStart, what) {
  for (let presses = 0; presses < 40 && count('Splash screen showed!') < times; ++presses) {
    await pressStart();
    await settle();
  }
  return check(count('Splash screen showed!') >= times, what);
}

const startUntilSplash = (session, times) =>
  untilSplash(times, () => press(session, 'Enter'), 'START leads back to the splash');

// An elimination game at three seats and "Lightning", raising at every turn and going on from
// every result, until the game waits for START (final win, or the menu after a game over).
async function wholeGame(session) {
  const from = log.length;  // before the keys: on a quick machine the game is under way at once
  await press(session, 'b');  // past the splash, into the menu (row 0)
  await sleep(300);
  // Down: lower start button; Right: speed, Y down to "Lightning"; Down: seats, Y down to "3";
  // Left, Down: back to the lower start button; B: the elimination game.
  for (const key of ['ArrowDown', 'ArrowRight', 'y', 'ArrowDown', 'y', 'y', 'y', 'y', 'y',
                     'ArrowLeft', 'ArrowDown', 'b']) {
    await press(session, key);
    await sleep(100);
  }
  // The sounds box unticked for the first turns: none of the table's sounds (the music goes on);
  // ticked again, they come back.
  await evaluate(session, `(() => {
    document.getElementById('sounds-box').click();
    window.soundsPlayed = [];
  })()`);
  let silentSounds = null;
  const started = Date.now();
  // The page writes its log when the game yields to the browser: the start of a game may come
  // in one burst after a while, so quiet counts only from the game's first hand on.
  await logLine('New Round', from);
  let seen = from;
  let lastNews = Date.now();
  let raises = 0;
  while (Date.now() - lastNews < QUIET_MS) {
    if (Date.now() - started > WHOLE_GAME_TIMEOUT_MS) throw new Error('the game never ended');
    for (; seen < log.length; ++seen, lastNews = Date.now()) {
      if (log[seen] === 'Waits on GP2X action button...') {
        if (raises === SILENT_TURNS) {
          silentSounds = await evaluate(session, TABLE_SOUNDS_PLAYED);
          await evaluate(session, `document.getElementById('sounds-box').click()`);
        }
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
  check(silentSounds === 0, `the sounds box unticked: no table sound in ${SILENT_TURNS} turns ` +
                            `(${silentSounds} played)`);
  check(await evaluate(session, TABLE_SOUNDS_PLAYED) > 0,
        'the sounds box ticked again: the table sounds again');
  await screenshot(session, '7-game-end');
  // When the first track ends, the music hook starts the second.
  const next = await logLine('velvet_two.ogg and music is', 0, SECOND_TRACK_TIMEOUT_MS)
                   .catch(() => -1);
  check(next >= 0 && !log[next].endsWith('is 0x0 '), 'the second track followed the first');
  await startUntilSplash(session, count('Splash screen showed!') + 1);
}

// The page's console lines go to the log, its errors to the failures.
async function listen(session) {
  session.on('Runtime.consoleAPICalled', ({ args }) => {
    const line = args.map((arg) => arg.value ?? arg.description ?? '').join(' ');
    log.push(line);
  });
  session.on('Runtime.exceptionThrown', ({ exceptionDetails }) => {
    failures.push(`page error: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  });
  await session.send('Runtime.enable');
  await session.send('Page.enable');
}

// Opened from disk the browser fetches none of the game's files: the page must say in words that
// it has to be served and how, and keep saying it, never "Loading..." for ever.
async function fromDisk(session) {
  await session.send('Page.navigate', { url: pathToFileURL(join(SITE, PAGE)).href });
  const said = `document.getElementById('start')?.textContent || ''`;
  const first = await until('the page opened from disk to say something', async () => {
    const text = await evaluate(session, said);
    return !/^Loading/.test(text) && text;
  }, 15000).catch(() => 'Loading...');
  await sleep(2000);
  check(/must be served/.test(first) && first.includes('python3 -m http.server') &&
        await evaluate(session, said) === first,
        `opened as a file, the page says it must be served and how: "${first}"`);
  await screenshot(session, '0-file-page');
}

async function play(session) {
  await listen(session);
  // The music package is held back until the menu shows, as on a slow network.
  let bringMusic;
  const musicHeld = new Promise((done) => { bringMusic = done; });
  const server = await serve(SITE, { 'velvet-music.data': musicHeld });
  const url = `http://127.0.0.1:${server.address().port}/${PAGE}`;
  await session.send('Page.navigate', { url });

  await until('the start prompt', () =>
    evaluate(session, `document.getElementById('start').textContent.includes('start')`));
  await screenshot(session, '1-start');
  // The table's sounds: each one the mixer starts is noted; before the tap none is fetched.
  await evaluate(session, `(() => {
    window.soundsPlayed = [];
    Module.onSoundPlayed = (source) => window.soundsPlayed.push(source);
  })()`);
  check(await evaluate(session, SOUNDS_FETCHED) === 0, 'no sound is fetched before the tap');

  await press(session, 'Enter');  // the gesture that starts the game (and its sound)
  const splash = await expectLine('Splash screen showed!', 0, 'the splash line is in the log');
  await sleep(500);
  await screenshot(session, '2-splash');
  const splashSum = await evaluate(session, CANVAS_SUM);

  await press(session, 'b');  // any button goes on from the splash
  await until('the menu', async () => await evaluate(session, CANVAS_SUM) !== splashSum)
      .catch(() => {});
  check(await evaluate(session, CANVAS_COLOURS) > 16 &&
        await evaluate(session, CANVAS_SUM) !== splashSum, 'the menu is drawn on the canvas');
  check(!log.some((line) => line.includes('Music started playing')),
        'the game went on to the menu while the music was still on its way');
  bringMusic();
  await expectLine('Music started playing', splash, 'the music started once it came');
  check(!log.some((line) => line.startsWith('No music loaded!')), 'the first track loaded');
  await sleep(500);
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
  check(await evaluate(session, SOUNDS_FETCHED) === 7, 'the seven sounds came after the tap');
  const played = await evaluate(session, `window.soundsPlayed.join(' ')`);
  check(played.includes('/data/sound_deal.wav') && played.includes('/data/sound_chips.wav'),
        `the table's sounds play: ${played.slice(0, 120)}`);

  // START at the table: the menu after the hand; START in the menu: the splash again.
  await startUntilSplash(session, 2);
  await sleep(300);
  await screenshot(session, '6-splash-again');

  if (WHOLE_GAME) await wholeGame(session);
}

// --- the page on a phone -----------------------------------------------------------------------

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };
const START_BUTTON = '#pad button[data-key="Enter"]';

// The centre of the element that `selector` finds, in the page's CSS pixels.
const centreOf = (session, selector) => evaluate(session, `(() => {
  const box = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
  return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
})()`);

async function tapOn(session, selector) {
  const { x, y } = await centreOf(session, selector);
  await tap(session, x, y);
}

// Where the test taps on the game's picture, in game pixels (the hit areas of input/hit_areas.h).
const GAME_SPOTS = {
  middle: [160, 120],  // the splash, a result panel and the final win take a tap anywhere
  plainGame: [73, 155], elimination: [84, 197],  // the menu's start buttons
  speedBack: [150, 199], seatsBack: [150, 226],  // the left parts of two value rows
  call: [48, 200], fold: [33, 222], raise: [82, 222],  // the Buttons panel's Y, A and B
};

// A finger's tap on a game pixel of the canvas, wherever and however large the page shows it.
async function tapGame(session, spot) {
  const [x, y] = GAME_SPOTS[spot];
  const box = await evaluate(session, `(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    return { left: box.left, top: box.top, width: box.width, height: box.height };
  })()`);
  await tap(session, box.left + (x + 0.5) * box.width / 320, box.top + (y + 0.5) * box.height / 240);
}

// Taps until the log shows `text` after `from` (a tap may fall in a moment the game does not
// wait); answers whether it came.
async function tapFor(session, spot, text, from) {
  for (let taps = 0; taps < 5; ++taps) {
    await tapGame(session, spot);
    if (await logLine(text, from, 3000).catch(() => -1) >= 0) return true;
  }
  return false;
}

// Plays by taps on the picture from the log line `from` on: every turn of the human's is
// answered by a tap on `answer(turn)` (a spot, or null to stop there and answer its index),
// every result panel is left by a tap. When nothing new comes for a while, a tap on the speed
// row's left part shows whether the menu is back (the final win takes it as START); answers
// -1 then, with a screenshot `quietShot` (if named) of what showed before the probe. Gives up
// after `limitMs`.
async function playByTaps(session, from, answer, limitMs, quietShot) {
  const started = Date.now();
  let seen = from;
  let lastNews = Date.now();
  let turns = 0;
  for (;;) {
    if (Date.now() - started > limitMs) throw new Error('the game by taps never ended');
    for (; seen < log.length; ++seen, lastNews = Date.now()) {
      if (log[seen] === 'Waits on GP2X action button...') {
        const spot = answer(turns++);
        if (!spot) return seen;
        await tapGame(session, spot);
      } else if (log[seen] === 'Before Delay') {
        await tapGame(session, 'middle');
      }
    }
    if (Date.now() - lastNews > QUIET_MS) {
      if (quietShot) await screenshot(session, quietShot);
      const probe = log.length;
      await tapGame(session, 'speedBack');
      if (await logLine('Y Pressed', probe, 3000).catch(() => -1) >= 0) return -1;
      lastNews = Date.now();
    }
    await sleep(50);
  }
}

// A hand by taps: "Plain Game", a call, then raises until the hand is over; at the next turn
// the on-screen START leaves the game.
async function handByTaps(session) {
  const from = log.length;
  check(await tapFor(session, 'plainGame', 'New Round', from), 'a tap on "Plain Game" starts a game');
  await playByTaps(session, from, (turn) => {
    const finished = log.slice(from).includes('----------FINISHED-----------');
    return finished ? null : (turn === 0 ? 'call' : 'raise');
  }, STEP_TIMEOUT_MS * 3);
  const taps = log.slice(from);
  check(taps.includes('Y Pressed') && taps.includes('Call!!'), 'a tap on "Y-Call" calls');
  check(taps.includes('----------FINISHED-----------'), 'the hand was played to its end by taps');
  await screenshot(session, 'phone-4-table');
}

// An elimination game at three seats and "Lightning", chosen and played by taps alone (raising
// at every turn), to its end.
async function wholeGameByTaps(session) {
  await tapGame(session, 'middle');  // past the splash, into the menu
  await settle();
  let stepped = 0;
  for (let seats = 0; seats < 5; ++seats)
    stepped += await tapFor(session, 'seatsBack', 'Y Pressed', log.length) ? 1 : 0;
  stepped += await tapFor(session, 'speedBack', 'Y Pressed', log.length) ? 1 : 0;
  check(stepped === 6, 'taps on the menu\'s rows step the seats and the speed down');
  await screenshot(session, 'phone-5-menu-chosen');
  const game = log.length;
  check(await tapFor(session, 'elimination', 'New Round', game),
        'a tap on "Elimination" starts the game');
  const started = Date.now();
  await playByTaps(session, game, () => 'raise', WHOLE_GAME_TIMEOUT_MS, 'phone-6-game-end');
  const hands = log.slice(game).filter((line) => line === '----------FINISHED-----------').length;
  console.log(`     the game by taps took ${((Date.now() - started) / 1000).toFixed(0)} s: ${hands} hands`);
  check(hands > 0, 'the elimination game was played to its end by taps alone');
}

const startButtonUntilSplash = (session, times) =>
  untilSplash(times, () => tapOn(session, START_BUTTON),
              'the on-screen START leads back to the splash');

// The page in a phone's viewport with touch, played by taps: it fits the screen, its buttons
// work, it can be added to a home screen, and once visited it starts again without a network.
async function phone(session) {
  await listen(session);
  await session.send('Emulation.setDeviceMetricsOverride', PHONE);
  await session.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  const server = await serve(SITE);
  const url = `http://127.0.0.1:${server.address().port}/${PAGE}`;
  await session.send('Page.navigate', { url });
  await until('the start prompt', () =>
    evaluate(session, `document.getElementById('start').textContent.includes('start')`));

  const layout = await evaluate(session, `(() => {
    const canvas = document.getElementById('canvas').getBoundingClientRect();
    const shown = (selector) => getComputedStyle(document.querySelector(selector)).display !== 'none';
    return { left: canvas.left, right: canvas.right, width: canvas.width, height: canvas.height,
             pageWidth: document.documentElement.scrollWidth, keys: shown('table.keys'),
             pad: shown('#pad'), rendering: getComputedStyle(document.getElementById('canvas')).imageRendering };
  })()`);
  check(layout.left >= 0 && layout.right <= PHONE.width && layout.width >= PHONE.width - 20,
        `the canvas fills the phone's width and stays inside it (${layout.left}..${layout.right})`);
  check(Math.abs(layout.height - layout.width * 3 / 4) < 1, 'the canvas keeps its 4:3 aspect');
  check(layout.pageWidth <= PHONE.width, 'the page is no wider than the phone');
  check(layout.rendering === 'pixelated', 'the canvas shows sharp pixels');
  check(layout.pad && !layout.keys, 'the on-screen buttons replace the key table');
  await screenshot(session, 'phone-1-start');

  const from = log.length;
  await tapOn(session, '#start');  // the gesture that starts the game (and its sound)
  const splash = await expectLine('Splash screen showed!', from, 'a tap starts the game');
  await sleep(500);
  await screenshot(session, 'phone-2-splash');
  const splashSum = await evaluate(session, CANVAS_SUM);

  await tapGame(session, 'middle');  // the splash goes on at a tap anywhere
  await until('the menu', async () => await evaluate(session, CANVAS_SUM) !== splashSum)
      .catch(() => {});
  check(await evaluate(session, CANVAS_SUM) !== splashSum, 'a tap goes on from the splash');
  await expectLine('Music started playing', splash, 'the music started');
  await screenshot(session, 'phone-3-menu');

  // A hand by taps; the on-screen START at the table, then in the menu: back to the splash.
  await handByTaps(session);
  await startButtonUntilSplash(session, count('Splash screen showed!') + 1);

  if (WHOLE_GAME) {
    await wholeGameByTaps(session);
    await startButtonUntilSplash(session, count('Splash screen showed!') + 1);
  }

  const worker = await until('the service worker', () => evaluate(session,
    `navigator.serviceWorker.getRegistration().then((r) => r && r.active && r.active.state)`))
      .catch(() => null);
  check(worker === 'activated', 'the service worker is active');
  const { errors, data } = await session.send('Page.getAppManifest');
  const manifest = data ? JSON.parse(data) : {};
  check(errors.length === 0 && manifest.name === 'Velvet Limit' && manifest.icons?.length >= 2,
        'the web app manifest loads, with the icons');

  // Without a network (and without the server), the page comes from the service worker.
  server.closeAllConnections();
  await new Promise((done) => server.close(done));
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions',
                     { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const offline = log.length;
  await session.send('Page.reload', { ignoreCache: false });
  await until('the start prompt offline', () =>
    evaluate(session, `document.getElementById('start').textContent.includes('start')`));
  await tapOn(session, '#start');
  await expectLine('Splash screen showed!', offline, 'the page starts the game again offline');
  await sleep(500);
  await screenshot(session, 'phone-7-offline-splash');
}

// --- the thumb buttons on phones ----------------------------------------------------------------

const PHONES = {
  portrait: { width: 390, height: 844, deviceScaleFactor: 3, mobile: true },
  small: { width: 360, height: 640, deviceScaleFactor: 2, mobile: true },
  landscape: { width: 844, height: 390, deviceScaleFactor: 3, mobile: true },
};
const SMALLEST_BUTTON = 48;  // CSS pixels each way, as phone guidelines ask

// The screen the game shows (as it told the page), the wake lock, the live region's words, the
// canvas, the page's size, and every thumb and pad button's box.
const PAGE_STATE = `(() => {
  const stage = document.getElementById('stage');
  const box = (element) => {
    const r = element.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
             height: r.height };
  };
  return {
    screen: stage.dataset.screen, wake: stage.dataset.wake,
    said: document.getElementById('said').textContent,
    canvas: box(document.getElementById('canvas')),
    viewport: { width: innerWidth, height: innerHeight },
    page: { width: document.documentElement.scrollWidth,
            height: document.documentElement.scrollHeight },
    buttons: [...document.querySelectorAll('#thumbs button, #pad button')].map((button) => ({
      role: button.parentElement.id === 'pad' ? 'pad' : button.className,
      words: button.getAttribute('aria-label') || button.textContent, disabled: button.disabled,
      ...box(button) })),
  };
})()`;

const pageState = (session) => evaluate(session, PAGE_STATE);

const screenShows = (session, name) =>
  until(`the "${name}" screen`, async () => (await pageState(session)).screen === name);

// Checks, once per phone and screen, that every button is at least 48 CSS pixels each way and
// lies within the viewport, which does not scroll; a button that ever fails fails the test.
// Prints the buttons' sizes.
const layoutsSeen = new Set();
async function checkButtons(session, phone, shot) {
  const state = await pageState(session);
  const { viewport, page } = state;
  const bad = state.buttons.filter((b) => b.width < SMALLEST_BUTTON || b.height < SMALLEST_BUTTON ||
    b.left < 0 || b.top < 0 || b.right > viewport.width || b.bottom > viewport.height);
  const key = `${phone} ${state.screen}`;
  if (layoutsSeen.has(key) && bad.length === 0) return state;
  layoutsSeen.add(key);
  const thumbs = state.buttons.filter((b) => b.role !== 'pad');
  console.log(`     ${key}: canvas ${state.canvas.width.toFixed(0)}x${state.canvas.height.toFixed(0)}; ` +
              thumbs.map((b) => `${b.words} ${b.width.toFixed(0)}x${b.height.toFixed(0)}`).join(', '));
  check(thumbs.length > 0 && bad.length === 0 && page.width <= viewport.width &&
        page.height <= viewport.height,
        `${key}: all ${state.buttons.length} buttons >= ${SMALLEST_BUTTON}x${SMALLEST_BUTTON} within ` +
        `the ${viewport.width}x${viewport.height} viewport, no scrolling` +
        (bad.length ? ` (not: ${bad.map((b) => b.words).join(', ')})` : ''));
  if (shot) await screenshot(session, `thumbs-${phone}-${state.screen}`);
  return state;
}

// Taps the thumb button `selector` finds, once the game offers it.
async function tapThumb(session, selector) {
  const found = `#thumbs ${selector}`;
  await until(found, () => evaluate(session, `!!document.querySelector(${JSON.stringify(found)})`));
  await tapOn(session, found);
}

// Taps a menu row's thumb button until its words say `value` (each tap waits for the game to
// offer the row anew).
async function stepRow(session, name, direction, value) {
  const selector = (words) => `button.${direction}[aria-label^="${name}: ${words}"]`;
  for (let taps = 0; taps < 8; ++taps) {
    if (await evaluate(session, `!!document.querySelector('#thumbs ${selector(value)}')`))
      return true;
    const before = await evaluate(session,
      `document.querySelector('#thumbs button.${direction}[aria-label^="${name}:"]').getAttribute('aria-label')`);
    await tapThumb(session, `button.${direction}[aria-label^="${name}:"]`);
    await until(`${name} changed`, () => evaluate(session,
      `document.querySelector('#thumbs button.${direction}[aria-label^="${name}:"]').getAttribute('aria-label') !== ${JSON.stringify(before)}`))
        .catch(() => {});
  }
  return false;
}

// The page hidden and shown again, as a phone does when another app comes to the front: hidden,
// it lets the wake lock go; back, it asks again, and the music the browser paused plays on.
async function hideAndShow(session, phone) {
  const show = (hidden) => evaluate(session, `(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => ${hidden} });
    document.dispatchEvent(new Event('visibilitychange'));
    return document.getElementById('stage').dataset.wake;
  })()`);
  await until('the music', () => evaluate(session, `!!Module.musicAudio() && !Module.musicAudio().paused`))
      .catch(() => {});
  const hidden = await show(true);
  const paused = await evaluate(session, `(() => {
    const music = Module.musicAudio();
    if (music) music.pause();
    return !!music;
  })()`);
  await show(false);
  await sleep(500);
  const back = await evaluate(session, `(() => {
    delete document.hidden;  // the document's own again
    return { wake: document.getElementById('stage').dataset.wake,
             playing: !!Module.musicAudio() && !Module.musicAudio().paused };
  })()`);
  check(hidden === 'hidden' && (back.wake === 'asked' || back.wake === 'held'),
        `${phone}: hidden, the page lets the wake lock go (${hidden}); back, it asks again (${back.wake})`);
  check(paused && back.playing, `${phone}: back, the paused music plays on`);
}

// Upright, at the human's turn: the choices at the bottom of the screen, where thumbs rest, and
// START (the pad's) well above them.
function thumbsAtTheBottom(state) {
  const choices = state.buttons.filter((b) => ['call', 'raise', 'fold'].includes(b.role));
  const start = state.buttons.find((b) => b.role === 'pad' && b.words === 'START');
  if (choices.length !== 3 || !start) return false;
  const lowest = Math.max(...choices.map((b) => b.bottom));
  const highest = Math.min(...choices.map((b) => b.top));
  console.log(`     the choices stand at y ${highest.toFixed(0)}..${lowest.toFixed(0)} of ` +
              `${state.viewport.height}, START ends at y ${start.bottom.toFixed(0)}`);
  return lowest >= state.viewport.height - 40 && highest - start.bottom >= 120;
}

// At the human's turn: Call (or Check) and Raise side by side, Fold below them, set apart.
function foldSetApart(state) {
  const role = (name) => state.buttons.find((b) => b.role === name);
  const [call, raise, fold] = [role('call'), role('raise'), role('fold')];
  return call && raise && fold && fold.top >= Math.max(call.bottom, raise.bottom) + 12;
}

// A phone in `metrics`, with touch: the splash and the menu by thumb buttons, an elimination game
// at three seats and "Lightning" chosen by them; with `whole` played to its end by Raise and Go
// on alone (and the final win's Back to the menu), otherwise left after the first turn.
async function thumbsOnPhone(phone, metrics, whole) {
  const session = await pageSession(STEP_TIMEOUT_MS);
  await listen(session);
  await session.send('Emulation.setDeviceMetricsOverride', metrics);
  await session.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  const server = await serve(SITE);
  await session.send('Page.navigate', { url: `http://127.0.0.1:${server.address().port}/${PAGE}` });
  await until('the start prompt', () =>
    evaluate(session, `document.getElementById('start').textContent.includes('start')`));
  const from = log.length;
  await tapOn(session, '#start');
  await expectLine('Splash screen showed!', from, `${phone}: a tap starts the game`);
  await screenShows(session, 'splash');
  await checkButtons(session, phone, true);
  await tapThumb(session, 'button.go');
  await screenShows(session, 'menu');
  await sleep(300);
  const menu = await checkButtons(session, phone, true);
  check(menu.buttons.filter((b) => b.role === 'back' || b.role === 'forward').length === 8 &&
        menu.buttons.some((b) => b.words === 'Plain game') &&
        menu.buttons.some((b) => b.words === 'Elimination') &&
        menu.buttons.some((b) => b.words === 'Speed: Fast, back'),
        `${phone}: the menu offers "Plain game", "Elimination" and each row's back and forward with its value`);
  check(menu.wake === 'off', `${phone}: no wake lock in the menu`);
  const chosen = await stepRow(session, 'Seats', 'back', '3') &&
                 await stepRow(session, 'Speed', 'back', 'Lightning');
  check(chosen, `${phone}: the rows' thumb buttons step the seats to 3 and the speed to Lightning`);
  const game = log.length;
  await tapThumb(session, 'button.elimination');
  await expectLine('New Round', game, `${phone}: "Elimination" starts a game`);

  const started = Date.now();
  let seen = game;
  let turns = 0;
  let cardsNamed = false;
  let wakeAtTable = '';
  for (let left = false; ;) {
    if (Date.now() - started > WHOLE_GAME_TIMEOUT_MS) throw new Error(`${phone}: the game never ended`);
    for (; seen < log.length; ++seen) {
      if (log[seen] === 'Waits on GP2X action button...') {
        const state = await checkButtons(session, phone, turns === 0);
        if (turns === 0) {
          console.log(`     ${phone}: the live region says "${state.said.slice(-160)}"`);
          check(foldSetApart(state), `${phone}: Fold stands apart below Call and Raise`);
          check(state.screen === 'turn' && state.buttons.every((b) => !b.disabled) &&
                /Your turn\. [^]*$/.test(state.said),
                `${phone}: at the ask the thumbs are lit and the live region says it is your turn`);
          if (phone === 'portrait' || phone === 'small')
            check(thumbsAtTheBottom(state),
                  `${phone}: the choices stand at the bottom of the screen, START well above them`);
          wakeAtTable = state.wake;
          if (phone === 'portrait') await hideAndShow(session, phone);
        }
        cardsNamed ||= /You hold \w+ of \w+, \w+ of \w+\. Board: /.test(state.said);
        if (!whole && turns > 0) break;
        await tapThumb(session, 'button.raise');
        ++turns;
      } else if (log[seen] === 'Before Delay') {
        await screenShows(session, 'result');
        await checkButtons(session, phone, true);
        await tapThumb(session, 'button.go');
      }
    }
    if (!whole && turns > 0 && seen < log.length) break;
    const state = await pageState(session);
    left ||= state.screen !== 'menu';
    if (state.screen === 'result' && await evaluate(session,
        `document.querySelector('#thumbs .go')?.textContent === 'To the menu'`)) {
      // Broke: the game's end screen, whose one thumb goes to the menu.
      await checkButtons(session, phone, true);
      await tapThumb(session, 'button.go');
      await screenShows(session, 'menu');
    }
    if (state.screen === 'won') {
      await checkButtons(session, phone, true);
      check(state.wake === 'off', `${phone}: the wake lock is let go at the final win`);
      await tapThumb(session, 'button.go');
      await screenShows(session, 'menu');
    }
    if (left && (await pageState(session)).screen === 'menu') break;
    await sleep(50);
  }
  check(cardsNamed, `${phone}: the live region named the human's cards at a turn`);
  check(wakeAtTable === 'asked' || wakeAtTable === 'held',
        `${phone}: the screen is kept awake at the table (${wakeAtTable})`);
  if (whole) {
    const hands = log.slice(game).filter((line) => line === '----------FINISHED-----------').length;
    console.log(`     ${phone}: the game by thumb buttons took ` +
                `${((Date.now() - started) / 1000).toFixed(0)} s: ${hands} hands, ${turns} turns`);
    const menuAgain = await pageState(session);
    check(hands > 0 && menuAgain.screen === 'menu' && menuAgain.wake === 'off',
          `${phone}: the elimination game was played to its end by the thumb buttons alone, ` +
          'back in the menu without the wake lock');
  }
  await runCleanups();
}

// The turn's moment on a phone: a press made within 50 ms after the ask counts (ten asks, each
// answered by Call 0, 5, ... 45 ms after the page lit the thumbs), and one made while the others
// play does not (the thumbs are not to be pressed then, and a press sent under them, as a tap
// would be, is dropped by the game). Fold is never meant, so no "A Pressed" may show.
const ASKS = 10;
async function turnMoment(phone, metrics) {
  const session = await pageSession(STEP_TIMEOUT_MS);
  await listen(session);
  await session.send('Emulation.setDeviceMetricsOverride', metrics);
  await session.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  const server = await serve(SITE);
  await session.send('Page.navigate', { url: `http://127.0.0.1:${server.address().port}/${PAGE}?seed=5` });
  await until('the start prompt', () =>
    evaluate(session, `document.getElementById('start').textContent.includes('start')`));
  await tapOn(session, '#start');
  await screenShows(session, 'splash');
  await tapThumb(session, 'button.go');
  await screenShows(session, 'menu');
  await evaluate(session, `(() => {
    const moment = window.velvetMoment = { asks: 0, lit: 0, unlitTries: 0, tried: false };
    const offer = Module.velvetOffer;
    Module.velvetOffer = (name, lines) => {
      offer(name, lines);
      const fold = document.querySelector('#thumbs .fold');
      if (name === 'table' && fold && moment.asks > 0 && !moment.tried) {
        moment.tried = true;
        ++moment.unlitTries;
        moment.lit += fold.disabled ? 0 : 1;
        fold.click();
        const pad = lines.split('\\n').find((line) => line.startsWith('fold\\t')).split('\\t')[1];
        Module._velvet_press(Number(pad), -1);
      } else if (name === 'turn' && moment.asks < ${ASKS}) {
        moment.tried = false;
        const delay = (moment.asks++ * 5) % 50;
        setTimeout(() => document.querySelector('#thumbs .call').click(), delay);
      } else if (name === 'result') {
        setTimeout(() => document.querySelector('#thumbs .go').click(), 100);
      }
    };
  })()`);
  const from = log.length;
  await tapThumb(session, 'button.plain');
  await until(`${ASKS} asks answered`, () => {
    const lines = log.slice(from);
    return lines.filter((line) => line === 'Waits on GP2X action button...').length > ASKS;
  }, WHOLE_GAME_TIMEOUT_MS);
  // Each ask's first press, up to the next ask.
  const lines = log.slice(from);
  let counted = 0, folds = 0;
  for (let i = 0, ask = -1; i < lines.length && ask < ASKS; ++i) {
    if (lines[i] === 'Waits on GP2X action button...') {
      ++ask;
      const next = lines.slice(i + 1).findIndex((line) =>
        line === 'Waits on GP2X action button...' || / Pressed$/.test(line));
      if (ask < ASKS && next >= 0 && lines[i + 1 + next] === 'Y Pressed') ++counted;
    }
    if (lines[i] === 'A Pressed') ++folds;
  }
  const moment = await evaluate(session, 'window.velvetMoment');
  check(counted === ASKS, `${phone}: a press within 50 ms after the ask counts (${counted} of ${ASKS})`);
  check(moment.unlitTries > 0 && moment.lit === 0 && folds === 0,
        `${phone}: while the others play the thumbs are not lit and a press does not count ` +
        `(${moment.unlitTries} tries, ${folds} folds)`);
  if (phone === 'portrait') await sheetDuringPlay(session, phone);
  await runCleanups();
}

// During play the menu button opens the sheet: the hints switch, the hand history and the
// numbers (counted as far as the game's last hand, the opponents by their style), all within
// the phone's width; its own button goes back to the table.
async function sheetDuringPlay(session, phone) {
  await tapOn(session, '#pad .more');
  await until('the sheet', () => evaluate(session, `document.body.classList.contains('sheet')`));
  await tapOn(session, '#show-numbers');
  await until('the numbers', () => evaluate(session, `!document.getElementById('numbers').hidden`));
  await sleep(300);
  const sheet = await evaluate(session, `(() => {
    const inside = (element) => {
      const r = element.getBoundingClientRect();
      return r.width > 0 && r.left >= 0 && r.right <= innerWidth && r.bottom <= innerHeight + 1;
    };
    const table = document.getElementById('numbers-table');
    const names = [...table.querySelectorAll('tr td:first-child')].map((td) => td.textContent);
    const hints = document.getElementById('hints-box').closest('label');
    return { fits: table.scrollWidth <= table.clientWidth + 1 &&
                   table.getBoundingClientRect().right <= innerWidth &&
                   document.documentElement.scrollWidth <= innerWidth,
             names, hintsReachable: inside(hints) && hints.getBoundingClientRect().height >= 44,
             historyReachable: inside(document.getElementById('save-hands')),
             closeReachable: inside(document.getElementById('sheet-close')) };
  })()`);
  console.log(`     ${phone}: the numbers' rows: ${sheet.names.join(', ')}`);
  await screenshot(session, `sheet-${phone}`);
  check(sheet.fits && sheet.names.length >= 3 && sheet.names.some((n) => /^game \d+$/.test(n)) &&
        !sheet.names.some((n) => n.startsWith('profile')),
        `${phone}: the sheet's numbers fit ${PHONES.portrait.width} px, with this game's and each ` +
        'opponent by its style');
  check(sheet.hintsReachable && sheet.historyReachable && sheet.closeReachable,
        `${phone}: the hints switch, the hand history and the way back are within reach during play`);
  await tapOn(session, '#sheet-close');
  check(await until('the sheet closed', () =>
    evaluate(session, `!document.body.classList.contains('sheet')`)).catch(() => false),
        `${phone}: "Back to the table" closes the sheet`);
}

async function main() {
  if (!check(existsSync(join(SITE, PAGE)), `${join(SITE, PAGE)} exists (tools/build/web_build.sh)`))
    return 1;
  if (!check(typeof WebSocket === 'function',
             'node has its WebSocket (node 20 with --experimental-websocket, or 22 and later)'))
    return 1;
  mkdirSync(SHOTS, { recursive: true });
  const started = Date.now();
  try {
    // A browser of its own: the file's failed loads must not reach the played page's log.
    await fromDisk(await pageSession(STEP_TIMEOUT_MS));
    await runCleanups();
    const session = await pageSession(STEP_TIMEOUT_MS);
    await play(session);
    await phone(await pageSession(STEP_TIMEOUT_MS));
    await runCleanups();
    await thumbsOnPhone('small', PHONES.small, false);
    await thumbsOnPhone('portrait', PHONES.portrait, WHOLE_GAME);
    await thumbsOnPhone('landscape', PHONES.landscape, WHOLE_GAME);
    await turnMoment('portrait', PHONES.portrait);
    await turnMoment('landscape', PHONES.landscape);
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
await runCleanups();
console.log(status ? 'web smoke test FAILED' : 'web smoke test passed');
process.exit(status);
