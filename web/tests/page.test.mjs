// The page in Debian's headless Chromium, driven by playwright-core: what a user sees and
// does. One browser for every scenario; the page is served from the web build's folder.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { mkdirSync, readFileSync, statSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webDir = path.resolve(process.env.KANTENFUCHS_WEB_DIR ?? path.join(top, 'build-web'));
const solver = path.resolve(process.env.KANTENFUCHS_SOLVE ?? path.join(top, 'build/cli/kantenfuchs-solve'));
const shots = process.env.KANTENFUCHS_SHOTS; // a folder for screenshots, if given

const types = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.json': 'application/json', '.graphml': 'application/xml' };
let server, address, browser, profile;

before(async () => {
  server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(webDir, name === '/' ? 'index.html' : name);
    try {
      if (!file.startsWith(webDir) || !statSync(file).isFile()) throw new Error('none');
      response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' });
      response.end(readFileSync(file));
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  address = `http://127.0.0.1:${server.address().port}/`;
  profile = await mkdtemp(path.join(os.tmpdir(), 'kantenfuchs-chromium-'));
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', `--disk-cache-dir=${profile}`],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  if (profile) await rm(profile, { recursive: true, force: true });
});

/// A fresh page in `locale` at `viewport`, ready once the engine's examples are listed.
async function openPage({ locale = 'de-DE', viewport = { width: 1280, height: 800 }, hasTouch = false } = {}) {
  const context = await browser.newContext({ locale, viewport, hasTouch, acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]');
  return { page, context, errors };
}

/// Pixel places in the picture for unit places (0..1 of its middle square).
async function pictureBox(page) {
  const box = await page.locator('#picture').boundingBox();
  const side = Math.min(box.width, box.height) * 0.6;
  return (u) => ({ x: box.x + box.width / 2 + (u[0] - 0.5) * side, y: box.y + box.height / 2 + (u[1] - 0.5) * side });
}

/// Draws points at `places` by taps and joins `connections` by drags, with the mouse.
async function drawWithMouse(page, places, connections) {
  await page.getByRole('button', { name: 'Zeichnen' }).click();
  const at = await pictureBox(page);
  for (const place of places) {
    const p = at(place);
    await page.mouse.click(p.x, p.y);
  }
  for (const [a, b] of connections) {
    const from = at(places[a]), to = at(places[b]);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move((from.x + to.x) / 2, (from.y + to.y) / 2 + 5, { steps: 4 });
    await page.mouse.move(to.x, to.y, { steps: 4 });
    await page.mouse.up();
  }
}

const housePlaces = [[0, 1], [1, 1], [0, 0.45], [1, 0.45], [0.5, 0]];
const houseConnections = [[0, 1], [0, 2], [0, 3], [1, 2], [1, 3], [2, 3], [2, 4], [3, 4]];

function native(args, input = '') {
  const run = spawnSync(solver, args, { input });
  return run.stdout.toString();
}

test('the house drawn with the mouse: 88 walks over every connection, 36 through every point', async () => {
  const { page, context, errors } = await openPage({ viewport: { width: 1920, height: 1080 } });
  await drawWithMouse(page, housePlaces, houseConnections);
  await page.getByRole('radio', { name: 'Alle Kanten ablaufen' }).check();
  await page.getByRole('button', { name: 'Lösen' }).click();
  await page.getByLabel('Möglichkeiten', { exact: true }).filter({ hasText: '88' }).waitFor();
  assert.equal(await page.getByLabel('Möglichkeiten', { exact: true }).textContent(), '88');
  assert.equal(await page.getByLabel('Begründung').textContent(),
               JSON.parse(native(['--json', '-'], graphText(housePlaces.length, houseConnections))).explanation.reason);
  // The list holds all 88 walks; the first one is traced stroke by stroke.
  await page.locator('.walks .row[data-line="0"]').click();
  assert.equal(await page.locator('.walks .row[data-line="0"]').textContent(),
               native(['--lines', '0:0', '-'], graphText(housePlaces.length, houseConnections)).trim());
  await page.getByRole('button', { name: 'Anfang' }).click();
  await page.getByRole('button', { name: 'Weiter' }).click();
  await page.getByRole('button', { name: 'Weiter' }).click();
  assert.equal(await page.locator('#counter').textContent(), 'Schritt 2 von 8');
  assert.equal(await page.locator('#picture svg [data-stroke]').count(), 2);
  if (shots) {
    await page.getByRole('button', { name: 'Ende' }).click();
    mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: path.join(shots, 'page-1920x1080.png') });
  }
  await page.getByRole('radio', { name: 'Alle Punkte ablaufen' }).check();
  await page.getByRole('button', { name: 'Lösen' }).click();
  await page.getByLabel('Möglichkeiten', { exact: true }).filter({ hasText: '36' }).waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});

function graphText(points, connections) {
  let text = '';
  for (let p = 0; p < points; ++p) text += `point ${p}\n`;
  for (const [a, b] of connections) text += `connection ${a} ${b}\n`;
  return text;
}

test('Königsberg drawn by pointer events has no walk over every bridge, and says why', async () => {
  const { page, context, errors } = await openPage();
  // Nordufer, Kneiphof, Südufer, Lomse; seven bridges, two pairs of them parallel.
  const bridges = [[0, 1], [0, 1], [1, 2], [1, 2], [0, 3], [1, 3], [2, 3]];
  await drawWithMouse(page, [[0.5, 0], [0.3, 0.5], [0.5, 1], [1, 0.5]], bridges);
  await page.getByRole('button', { name: 'Lösen' }).click();
  await page.getByLabel('Begründung').filter({ hasText: 'Keine Wege' }).waitFor();
  assert.equal(await page.getByLabel('Möglichkeiten', { exact: true }).textContent(), '0');
  assert.equal(await page.getByLabel('Begründung').textContent(),
               JSON.parse(native(['--json', '-'], graphText(4, bridges))).explanation.reason);
  assert.match(await page.getByLabel('Begründung').textContent(), /^Keine Wege: 4 Punkte haben ungeraden Grad/);
  // Parallel connections are drawn apart: seven curves, none on top of another.
  const paths = await page.locator('#picture svg path[stroke="rgb(160,160,160)"]').evaluateAll(
    (nodes) => nodes.map((n) => n.getAttribute('d')));
  assert.equal(new Set(paths).size, 7);
  assert.deepEqual(errors, []);
  await context.close();
});

test('a file round trip: Königsberg opened through the picker, solved, saved and opened again', async () => {
  const { page, context, errors } = await openPage();
  const file = path.join(top, 'examples/koenigsberg.graphml');
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: 'Öffnen' }).click();
  await (await chooser).setFiles(file);
  await page.getByRole('button', { name: 'Lösen' }).click();
  await page.getByLabel('Begründung').filter({ hasText: 'Keine Wege' }).waitFor();
  assert.equal(await page.getByLabel('Möglichkeiten', { exact: true }).textContent(), '0');
  assert.equal(await page.getByLabel('Begründung').textContent(),
               JSON.parse(native(['--json', file])).explanation.reason);
  // Saved as GraphML, the graph is what kantenfuchs-solve writes for the same file.
  const download = page.waitForEvent('download');
  await page.getByLabel('Speichern').selectOption('graphml');
  const saved = readFileSync(await (await download).path(), 'utf8');
  assert.equal(saved, native(['--write', 'graphml', file]));
  const again = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: 'Öffnen' }).click();
  await (await again).setFiles({ name: 'again.graphml', mimeType: 'application/xml', buffer: Buffer.from(saved) });
  await page.getByRole('radio', { name: 'Alle Punkte ablaufen' }).check();
  await page.getByRole('button', { name: 'Lösen' }).click();
  await page.getByLabel('Möglichkeiten', { exact: true }).filter({ hasText: /^\d+$/ }).waitFor();
  assert.equal(await page.getByLabel('Möglichkeiten', { exact: true }).textContent(),
               JSON.parse(native(['--json', '--summary', '--method', 'points', file])).count);
  // "Lösen" while an example is still on its way solves that example, not the graph before.
  await page.route('**/examples/haus.graphml', async (route) => {
    await new Promise((resolve) => setTimeout(resolve, 500));
    await route.continue();
  });
  await page.getByRole('radio', { name: 'Alle Kanten ablaufen' }).check();
  await page.getByLabel('Beispiele').selectOption('haus.graphml');
  await page.getByRole('button', { name: 'Lösen' }).click();
  await page.getByLabel('Möglichkeiten', { exact: true }).filter({ hasText: '88' }).waitFor({ timeout: 5000 });
  assert.deepEqual(errors, []);
  await context.close();
});

test('a second solve and a second graph start afresh; strokes count from 1; play starts over at the end', async () => {
  const { page, context, errors } = await openPage();
  await drawWithMouse(page, housePlaces, houseConnections);
  // A chosen point is described with every connection that ends at it.
  const at = await pictureBox(page);
  const roof = at(housePlaces[4]);
  await page.mouse.click(roof.x, roof.y);
  assert.equal(await page.locator('#status').textContent(), 'Punkt 4: 4, 2 Verbindungen');
  const corner = at(housePlaces[1]);
  await page.mouse.click(corner.x, corner.y);
  assert.equal(await page.locator('#status').textContent(), 'Punkt 1: 1, 3 Verbindungen');
  await page.keyboard.press('Escape');
  await page.getByRole('button', { name: 'Lösen' }).click();
  await page.getByLabel('Möglichkeiten', { exact: true }).filter({ hasText: '88' }).waitFor();
  // The traced walk's strokes are numbered from 1.
  await page.locator('.walks .row[data-line="5"]').click();
  await page.getByRole('button', { name: 'Anfang' }).click();
  for (let i = 0; i < 3; ++i) await page.getByRole('button', { name: 'Weiter' }).click();
  assert.deepEqual((await page.locator('#picture svg circle[fill="white"] + text').allTextContents()).sort(), ['1', '2', '3']);
  // At the walk's end, "Abspielen" plays it again from its start.
  await page.locator('#tempo').fill('4');
  await page.getByRole('button', { name: 'Ende' }).click();
  assert.equal(await page.locator('#counter').textContent(), 'Schritt 8 von 8');
  await page.getByRole('button', { name: 'Abspielen' }).click();
  await page.locator('#counter').filter({ hasText: /^Schritt [0-7] von 8$/ }).waitFor({ timeout: 3000 });
  await page.getByRole('button', { name: 'Anhalten' }).click();
  // A new solve lists afresh: no walk of the solve before stays chosen.
  await page.getByRole('radio', { name: 'Alle Punkte ablaufen' }).check();
  await page.getByRole('button', { name: 'Lösen' }).click();
  await page.getByLabel('Möglichkeiten', { exact: true }).filter({ hasText: '36' }).waitFor();
  await page.locator('.walks .row[data-line="5"]').filter({ hasText: '5:' }).waitFor();
  assert.equal(await page.locator('.walks .row.selected').count(), 0);
  // Another graph's walks are made of its own connections.
  const windmill = path.join(top, 'examples/windmuehle.graphml');
  await page.getByLabel('Beispiele').selectOption('windmuehle.graphml');
  await page.getByRole('radio', { name: 'Alle Kanten ablaufen' }).check();
  await page.getByRole('button', { name: 'Lösen' }).click();
  const count = JSON.parse(native(['--json', '--summary', windmill])).count;
  await page.getByLabel('Möglichkeiten', { exact: true }).filter({ hasText: count }).waitFor();
  for (const line of ['0', '7']) {
    const row = page.locator(`.walks .row[data-line="${line}"]`);
    await row.filter({ hasText: `${line}:` }).waitFor();
    assert.equal(await row.textContent(), native(['--lines', `${line}:${line}`, windmill]).trim());
  }
  // Two graphs opened one after the other, the same ring with its connections numbered the
  // other way round: each one's rows and traced walk are its own.
  const ring = [[0, 1], [1, 2], [2, 3], [3, 4], [4, 5], [5, 6], [6, 7], [7, 8], [8, 9], [9, 0],
                [0, 2], [2, 4], [4, 6], [6, 8], [8, 0], [1, 5], [5, 9]];
  for (const [name, connections] of [['ring.kfg', ring], ['reversed.kfg', [...ring].reverse()]]) {
    const text = graphText(10, connections);
    const chooser = page.waitForEvent('filechooser');
    await page.getByRole('button', { name: 'Öffnen' }).click();
    await (await chooser).setFiles({ name, mimeType: 'text/plain', buffer: Buffer.from(text) });
    await page.getByRole('button', { name: 'Lösen' }).click();
    await page.getByLabel('Möglichkeiten', { exact: true }).filter({ hasText: '5152' }).waitFor();
    for (const line of ['0', '7']) {
      const row = page.locator(`.walks .row[data-line="${line}"]`);
      await row.filter({ hasText: `${line}:` }).waitFor();
      assert.equal(await row.textContent(), native(['--lines', `${line}:${line}`, '-'], text).trim(), name);
    }
    // The walk traced steps over the points its line names.
    const points = native(['--lines', '7:7', '-'], text).trim().split('Start=>')[1].split('=>');
    await page.locator('.walks .row[data-line="7"]').click();
    await page.getByRole('button', { name: 'Anfang' }).click();
    for (let i = 0; i < 2; ++i) await page.getByRole('button', { name: 'Weiter' }).click();
    assert.match(await page.locator('#picture').getAttribute('aria-label'),
                 new RegExp(`^Schritt 2 von 17: ${points[1]} => ${points[2]} über Verbindung \\d+$`), name);
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('a large list: the doubled K10 scrolled to walk 1,000,000 and stepped', async () => {
  const { page, context, errors } = await openPage();
  const pairs = [];
  for (let copy = 0; copy < 2; ++copy) for (let a = 0; a < 10; ++a) for (let b = a + 1; b < 10; ++b) pairs.push([a, b]);
  const text = graphText(10, pairs);
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: 'Öffnen' }).click();
  await (await chooser).setFiles({ name: 'k10.kfg', mimeType: 'text/plain', buffer: Buffer.from(text) });
  await page.getByRole('radio', { name: 'Alle Punkte ablaufen' }).check();
  await page.getByRole('button', { name: 'Lösen' }).click();
  await page.getByLabel('Möglichkeiten', { exact: true }).filter({ hasText: '1857945600' }).waitFor();
  // Scrolling the list far down shows lines from far down, fetched by number.
  const list = page.locator('#walks');
  await list.evaluate((element) => { element.scrollTop = element.scrollHeight / 2; });
  await page.waitForFunction(() => document.querySelector('.walks .row')?.textContent !== '…');
  const middle = BigInt(await page.locator('.walks .row').first().getAttribute('data-line'));
  assert.ok(middle > 900_000_000n && middle < 960_000_000n, String(middle));
  // Typing a number goes to that walk, as on the desktop; the picture traces it.
  await list.focus();
  await page.keyboard.type('1000000');
  const row = page.locator('.walks .row[data-line="1000000"]');
  await row.filter({ hasText: '1000000:' }).waitFor();
  assert.equal(await row.textContent(), native(['--method', 'points', '--line', '1000000', '-'], text).trim());
  await page.keyboard.press('ArrowDown');
  await page.locator('.walks .row.selected[data-line="1000001"]').filter({ hasText: '1000001:' }).waitFor();
  await page.getByRole('button', { name: 'Anfang' }).click();
  for (let i = 0; i < 3; ++i) await page.getByRole('button', { name: 'Weiter' }).click();
  assert.equal(await page.locator('#counter').textContent(), 'Schritt 3 von 9');
  // The end of the scroll bar reaches the last walk, though the list is far taller than any
  // browser scrolls.
  await list.evaluate((element) => { element.scrollTop = element.scrollHeight; });
  const last = page.locator('.walks .row[data-line="1857945599"]');
  await last.filter({ hasText: '1857945599:' }).waitFor();
  assert.equal(await last.textContent(), native(['--method', 'points', '--line', '1857945599', '-'], text).trim());
  assert.deepEqual(errors, []);
  await context.close();
});

test("the English page: names, methods and reasons in the desktop's English", async () => {
  const { page, context, errors } = await openPage({ locale: 'en-GB' });
  for (const name of ['Draw', 'Solve', 'Open']) await page.getByRole('button', { name }).waitFor();
  for (const name of ['Walk every connection', 'Visit every point', 'Shortest walk from a to b']) {
    await page.getByRole('radio', { name }).waitFor();
  }
  // A solve cancelled ends its engine; the fresh one still answers in English.
  const pairs = [];
  for (let a = 0; a < 9; ++a) for (let b = a + 1; b < 9; ++b) pairs.push([a, b]);
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: 'Open' }).click();
  await (await chooser).setFiles({ name: 'k9.kfg', mimeType: 'text/plain', buffer: Buffer.from(graphText(9, pairs)) });
  await page.getByRole('button', { name: 'Solve' }).click();
  await page.getByRole('button', { name: 'Cancel' }).click();
  await page.getByLabel('Walks', { exact: true }).filter({ hasText: /^\d+\+$/ }).waitFor();
  await page.getByLabel('Examples').selectOption('koenigsberg.graphml');
  await page.locator('#picture svg text', { hasText: 'Kneiphof' }).waitFor();
  await page.getByRole('button', { name: 'Solve' }).click();
  // The reason of the cancelled solve may still stand until the new one is in.
  await page.getByLabel('Walks', { exact: true }).filter({ hasText: /^0$/ }).waitFor();
  await page.getByLabel('Reason').filter({ hasText: /^No walks/ }).waitFor();
  assert.match(await page.getByLabel('Reason').textContent(), /^No walks: 4 points have odd degree/);
  // The switch brings back German.
  await page.getByLabel('Language').selectOption('de');
  await page.getByRole('button', { name: 'Lösen' }).waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});

test('a touch drawing at tablet size: taps put points, drags join them, a long press opens the menu', async () => {
  const { page, context, errors } = await openPage({ viewport: { width: 1024, height: 768 }, hasTouch: true });
  await page.getByRole('button', { name: 'Zeichnen' }).tap();
  const at = await pictureBox(page);
  const places = [[0.5, 0], [0, 1], [1, 1]];
  for (const place of places) {
    const p = at(place);
    await page.touchscreen.tap(p.x, p.y);
  }
  const touch = await context.newCDPSession(page);
  const drag = async (a, b) => {
    const from = at(places[a]), to = at(places[b]);
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
    for (let k = 1; k <= 5; ++k) {
      await touch.send('Input.dispatchTouchEvent', { type: 'touchMove',
        touchPoints: [{ x: from.x + ((to.x - from.x) * k) / 5, y: from.y + ((to.y - from.y) * k) / 5 }] });
    }
    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  await drag(0, 1);
  await drag(1, 2);
  await drag(2, 0);
  // A long press on a point offers what its context menu offers.
  const top = at(places[0]);
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [top] });
  await page.getByRole('menuitem', { name: 'Umbenennen' }).waitFor();
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await page.getByRole('menuitem', { name: 'Umbenennen' }).tap();
  await page.keyboard.type('Spitze');
  await page.keyboard.press('Enter');
  await page.getByRole('radio', { name: 'Alle Punkte ablaufen' }).tap();
  await page.getByRole('button', { name: 'Lösen' }).tap();
  await page.getByLabel('Möglichkeiten', { exact: true }).filter({ hasText: '6' }).waitFor();
  assert.equal(await page.getByLabel('Mögliche Startpunkte').textContent(), 'Spitze, 1, 2');
  if (shots) {
    mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: path.join(shots, 'page-1024x768-touch.png') });
  }
  assert.deepEqual(errors, []);
  await context.close();
});

test('a long solve tells its progress and first walks, and "Abbrechen" ends it at once', async () => {
  const { page, context, errors } = await openPage();
  // Every edge walk of the complete graph on nine points: no table holds them in the browser.
  const pairs = [];
  for (let a = 0; a < 9; ++a) for (let b = a + 1; b < 9; ++b) pairs.push([a, b]);
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: 'Öffnen' }).click();
  await (await chooser).setFiles({ name: 'k9.kfg', mimeType: 'text/plain', buffer: Buffer.from(graphText(9, pairs)) });
  await page.getByRole('button', { name: 'Lösen' }).click();
  const progress = page.locator('#progress');
  await progress.filter({ hasText: 'Anzahl: etwa' }).waitFor();
  assert.match(await progress.textContent(), /^Gefundene Wege: \d+\nStartpunkt: 0\nZeit: \d+\.\d s\nAnzahl: etwa 3,\d·10\^19 Wege/);
  // The first walks are in the list while the search goes on, as in the window.
  await page.locator('.walks .row[data-line="0"]').filter({ hasText: '0: Start=>0=>1=>2' }).waitFor();
  assert.equal(await page.locator('.walks .row[data-line="0"]').textContent(),
               native(['--line', '0', '-'], graphText(9, pairs)).trim());
  await page.getByRole('button', { name: 'Abbrechen' }).click();
  await page.getByLabel('Möglichkeiten', { exact: true }).filter({ hasText: /^\d+\+$/ }).waitFor();
  assert.ok(await progress.isHidden());
  // A fresh engine answers the next solve.
  await page.getByRole('radio', { name: 'Kürzester Weg von a nach b' }).check();
  await page.locator('#from').selectOption('0');
  await page.locator('#to').selectOption('8');
  await page.getByRole('button', { name: 'Lösen' }).click();
  await page.getByLabel('Möglichkeiten', { exact: true }).filter({ hasText: '13700' }).waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});
