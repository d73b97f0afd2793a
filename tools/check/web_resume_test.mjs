// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's tab closed in the middle of a hand comes back to the same table: in headless
// Chromium, a plain game is started with the keys and played to the human's second turn, the
// tab is closed (DevTools Target.closeTarget), and the page opened again in a new tab of the same
// browser (the same storage) offers to go on; B takes the offer, and the canvas then shows the
// very pixels it showed when the tab was closed; the offer gives both its choices as thumbs and
// says them in the live region. Then, on an origin of its own whose storage quota is one byte
// (DevTools Storage.overrideQuotaForOrigin), the page says on the page itself, under the picture
// and in the live region, that the game is not being kept, and once the quota is back it says at
// the next choice that the games are kept again. Last, two tabs at once on one origin: the second
// is not offered the game the first plays and starts its own, both play on, and a third tab
// opened after both closed finds both games whole in the storage. Screenshots go to the shots
// folder.
//
// Usage (after tools/build/web_build.sh --with-browser; node 20 needs the flag for its WebSocket):
//   node --experimental-websocket tools/check/web_resume_test.mjs [build-web] [shots/web]
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { evaluate, newPageSession, pageSession, press, runCleanups, serve, sleep,
         until } from '../lib/web_devtools.mjs';

const [siteArgument, shotsArgument] = process.argv.slice(2);
const SITE = resolve(siteArgument || 'build-web');
const SHOTS = resolve(shotsArgument || 'shots/web');
const STEP_TIMEOUT_MS = 60000;

// Every pixel of the canvas, as text: two canvases showing the same picture give the same text.
const CANVAS_PIXELS = `(() => {
  const canvas = document.getElementById('canvas');
  const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let sum = 0, sum2 = 0;
  for (let i = 0; i < pixels.length; ++i) {
    sum = (sum * 31 + pixels[i]) >>> 0;
    sum2 = (sum2 * 131 + pixels[i] + i) >>> 0;
  }
  return canvas.width + 'x' + canvas.height + ' ' + sum + ' ' + sum2;
})()`;

const logs = [];  // every session's log

// A session whose console lines are gathered in `log`.
async function watched(session) {
  const log = [];
  logs.push(log);
  session.on('Runtime.consoleAPICalled', ({ args }) => {
    log.push(args.map((arg) => arg.value ?? arg.description ?? '').join(' '));
  });
  await session.send('Runtime.enable');
  await session.send('Page.enable');
  return log;
}

const lines = (log, text) => log.filter((line) => line === text).length;
const waitLines = (log, text, count) =>
  until(`${count} log lines "${text}"`, () => lines(log, text) >= count, STEP_TIMEOUT_MS);

async function screenshot(session, name) {
  const { data } = await session.send('Page.captureScreenshot', { format: 'png' });
  writeFileSync(join(SHOTS, `${name}.png`), Buffer.from(data, 'base64'));
  console.log(`     screenshot ${join(SHOTS, `${name}.png`)}`);
}

// The start prompt answered and the splash left (unless `pastSplash` is false: an unfinished
// game's offer takes the splash's place at once, and a press would take it).
async function startPage(session, log, pastSplash = true) {
  await until('the start prompt', () =>
    evaluate(session, `document.getElementById('start').textContent.includes('start')`),
  STEP_TIMEOUT_MS);
  await press(session, 'Enter');
  await waitLines(log, 'Splash screen showed!', 1);
  await sleep(500);
  if (!pastSplash) return;
  await press(session, 'b');  // past the splash
  await sleep(500);
}

async function main() {
  mkdirSync(SHOTS, { recursive: true });
  const server = await serve(SITE);
  const url = `http://127.0.0.1:${server.address().port}/velvet-limit.html?seed=26`;
  const first = await pageSession(STEP_TIMEOUT_MS);
  const firstLog = await watched(first);
  await first.send('Page.navigate', { url });
  await startPage(first, firstLog);
  await screenshot(first, 'resume-0-menu');

  await press(first, 'b');  // the plain game, the menu's first row
  await waitLines(firstLog, 'Waits on GP2X action button...', 1);
  await press(first, 'c');
  await waitLines(firstLog, 'Waits on GP2X action button...', 2);
  await sleep(1500);  // the journal's lines reach the browser's storage
  const before = await evaluate(first, CANVAS_PIXELS);
  await screenshot(first, 'resume-1-before-close');
  const { targetInfo } = await first.send('Target.getTargetInfo');
  await first.send('Target.closeTarget', { targetId: targetInfo.targetId });
  console.log('ok   the tab was closed at the human\'s second turn');

  const second = await newPageSession('about:blank');
  const secondLog = await watched(second);
  await second.send('Page.navigate', { url: url.replace('?seed=26', '') });
  await startPage(second, secondLog, false);
  await screenshot(second, 'resume-2-offer');
  // Both choices as thumbs, and the live region says what is offered.
  const offer = await until('the offer\'s thumbs', () => evaluate(second, `(() => {
    const stage = document.getElementById('stage');
    const words = [...document.querySelectorAll('#thumbs button')].map((b) => b.className + ':' + b.textContent);
    const said = document.getElementById('said').textContent;
    return stage.dataset.screen === 'offer' && { words: words.join(', '), said };
  })()`), STEP_TIMEOUT_MS);
  if (!/^go:Go on: Game \d+: hand \d+, .*, new:New game$/.test(offer.words) ||
      !/Unfinished game: .*Go on, or a new game\?/.test(offer.said))
    throw new Error(`the offer's thumbs are "${offer.words}", the live region says "${offer.said}"`);
  console.log('ok   the offer gives both choices as thumbs and says them in the live region');
  await press(second, 'b');  // "Go on" stands first
  await waitLines(secondLog, 'Going on with the last game', 1);
  await waitLines(secondLog, 'Waits on GP2X action button...', 1);
  await sleep(500);
  const after = await evaluate(second, CANVAS_PIXELS);
  await screenshot(second, 'resume-3-after');
  if (after !== before) throw new Error(`the table differs: ${before} before, ${after} after`);
  console.log('ok   the page opened again went on at the same table, pixel for pixel');
  await fullStorage();
  await twoTabs();
}

// Whether `count` letters more reached the journal at `path`, read in a tab: its choices.
const CHOICES = (path) => `(() => {
  try {
    const text = new TextDecoder().decode(Module.FS.readFile('${path}'));
    return { choices: text.split('\\n').filter((line) => line.startsWith('choose ')).length,
             ended: /\\n(finished|abandoned)  #/.test(text), whole: text.endsWith('\\n') };
  } catch (error) {
    return { choices: -1, ended: false, whole: false };
  }
})()`;

async function closeTab(session) {
  await sleep(1500);  // the last lines reach the browser's storage
  const { targetInfo } = await session.send('Target.getTargetInfo');
  await session.send('Target.closeTarget', { targetId: targetInfo.targetId });
}

// Two tabs on one origin play two games, and the storage keeps both whole.
async function twoTabs() {
  const server = await serve(SITE);
  const url = `http://127.0.0.1:${server.address().port}/velvet-limit.html?seed=26`;
  const first = await newPageSession('about:blank');
  const firstLog = await watched(first);
  await first.send('Page.navigate', { url });
  await startPage(first, firstLog);
  await press(first, 'b');
  await waitLines(firstLog, 'Waits on GP2X action button...', 1);
  await press(first, 'c');
  await waitLines(firstLog, 'Waits on GP2X action button...', 2);
  await sleep(1500);

  const second = await newPageSession('about:blank');
  const secondLog = await watched(second);
  await second.send('Page.navigate', { url: url.replace('?seed=26', '?seed=27') });
  await startPage(second, secondLog);  // no offer: the first tab plays the only game
  await press(second, 'b');
  await waitLines(secondLog, 'Waits on GP2X action button...', 1);
  if (lines(secondLog, 'Going on with the last game') > 0)
    throw new Error('the second tab went on with the game the first tab plays');
  await press(second, 'c');
  await waitLines(secondLog, 'Waits on GP2X action button...', 2);
  await press(first, 'c');
  await waitLines(firstLog, 'Waits on GP2X action button...', 3);
  await screenshot(second, 'tabs-1-second');
  const firstGame = await evaluate(first, CHOICES('/saves/game-000001.journal'));
  const secondGame = await evaluate(second, CHOICES('/saves/game-000002.journal'));
  await closeTab(second);
  await closeTab(first);

  const third = await newPageSession('about:blank');
  const thirdLog = await watched(third);
  await third.send('Page.navigate', { url });
  await until('the start prompt', () =>
    evaluate(third, `document.getElementById('start').textContent.includes('start')`),
  STEP_TIMEOUT_MS);
  await press(third, 'Enter');
  await waitLines(thirdLog, 'Splash screen showed!', 1);
  const kept = [await evaluate(third, CHOICES('/saves/game-000001.journal')),
                await evaluate(third, CHOICES('/saves/game-000002.journal'))];
  await screenshot(third, 'tabs-2-third');
  [firstGame, secondGame].forEach((played, i) => {
    const stored = kept[i];
    if (played.choices < 1 || stored.choices !== played.choices || stored.ended || !stored.whole)
      throw new Error(`game ${i + 1}: played ${JSON.stringify(played)}, kept ${JSON.stringify(stored)}`);
  });
  console.log(`ok   two tabs at once: both games kept whole (${kept[0].choices} and ` +
              `${kept[1].choices} choices), neither marked abandoned`);
}

const text = (session, id) => evaluate(session, `document.getElementById('${id}').textContent`);

// The origin's storage full: the loss is said on the page, and the next choice tries again.
async function fullStorage() {
  const server = await serve(SITE);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const session = await newPageSession('about:blank');
  const log = await watched(session);
  await session.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
  await session.send('Page.navigate', { url: `${origin}/velvet-limit.html?seed=26` });
  await startPage(session, log);
  await press(session, 'b');
  await waitLines(log, 'Waits on GP2X action button...', 1);
  await press(session, 'c');
  await until('the page says the game is not being kept', async () =>
    (await text(session, 'saves-note')).includes('This game is not being kept'), STEP_TIMEOUT_MS);
  const said = await text(session, 'said');
  if (!said.includes('Saved games not kept')) throw new Error(`the live region says "${said}"`);
  await screenshot(session, 'quota-1-not-kept');
  console.log(`ok   with one byte of storage the page says: ${await text(session, 'saves-note')}`);

  await session.send('Storage.overrideQuotaForOrigin', { origin });
  await waitLines(log, 'Waits on GP2X action button...', 2);
  await press(session, 'c');
  await until('the games kept again', async () =>
    (await text(session, 'saves-note')).includes('kept again') &&
    (await evaluate(session, 'Module.savesState')) === 'kept', STEP_TIMEOUT_MS);
  await screenshot(session, 'quota-2-kept-again');
  console.log('ok   with the quota back, the next choice keeps the games again');
}

main().then(
  async () => {
    await runCleanups();
    process.exit(0);
  },
  async (error) => {
    console.log(`FAIL ${error.message}`);
    if (process.env.VELVET_WEB_LOG) console.log(logs.map((log) => log.join('\n')).join('\n----\n'));
    await runCleanups();
    process.exit(1);
  });
