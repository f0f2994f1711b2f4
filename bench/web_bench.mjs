// The WebAssembly engine against the native one on the same work, side by side in one run
// under node: kantenfuchs-solve (native, its output thrown away) against the engine's
// solveDigest (every byte of the same answer made, only its size and digest kept). Then the
// page's first paint from a local server in Debian's headless Chromium, and the .wasm's size.
// Usage: node bench/web_bench.mjs WEB_DIR KANTENFUCHS_SOLVE
import { spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { readFileSync, statSync, openSync, closeSync } from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';

const [webDir, solver] = process.argv.slice(2).map((p) => path.resolve(p));
const { solveDigest } = await import(path.join(webDir, 'kantenfuchs-engine.mjs'));

function completeGraph(points, copies, extra = []) {
  let text = '';
  for (let p = 0; p < points; ++p) text += `point ${p}\n`;
  for (let c = 0; c < copies; ++c)
    for (let a = 0; a < points; ++a) for (let b = a + 1; b < points; ++b) text += `connection ${a} ${b}\n`;
  for (const [a, b] of extra) text += `connection ${a} ${b}\n`;
  return text;
}

const work = [
  { name: 'doubled K10, point walks, summary', graph: completeGraph(10, 2),
    args: ['--method', 'points', '--summary'], options: { method: 'points', summary: true } },
  { name: 'K5+C5, every edge walk as a line', graph: completeGraph(5, 1, [[0, 1], [1, 2], [2, 3], [3, 4], [0, 4]]),
    args: [], options: {} },
  { name: 'K10, every route 0 to 9 as a line', graph: completeGraph(10, 1),
    args: ['--method', 'shortest', '--from', '0', '--to', '9'], options: { method: 'shortest', from: 0, to: 9 } },
];

const best = (times) => Math.min(...times);

function nativeRun(item) {
  const out = openSync('/dev/null', 'w');
  const start = performance.now();
  const run = spawnSync(solver, [...item.args, '-'], { input: item.graph, stdio: ['pipe', out, 'inherit'] });
  const ms = performance.now() - start;
  closeSync(out);
  if (run.status !== 0) throw new Error(`kantenfuchs-solve failed on ${item.name}`);
  return ms;
}

async function wasmRun(item) {
  const start = performance.now();
  const answer = await solveDigest(item.graph, { ...item.options, json: false });
  return { ms: performance.now() - start, bytes: answer.bytes };
}

await solveDigest('point a\n', {}); // loads and compiles the engine once, outside the timings
console.log('WebAssembly engine against native kantenfuchs-solve (best of 3 each, alternating):');
console.log(`${'work'.padEnd(40)} ${'native ms'.padStart(10)} ${'wasm ms'.padStart(10)} ${'ratio'.padStart(7)}  target`);
for (const item of work) {
  const native = [], wasm = [];
  let bytes = 0;
  for (let i = 0; i < 3; ++i) {
    native.push(nativeRun(item));
    const w = await wasmRun(item);
    wasm.push(w.ms);
    bytes = w.bytes;
  }
  const nativeBytes = spawnSync(solver, [...item.args, '-'], { input: item.graph, maxBuffer: 1 << 30 }).stdout.length;
  const ratio = best(wasm) / best(native);
  console.log(`${item.name.padEnd(40)} ${best(native).toFixed(1).padStart(10)} ${best(wasm).toFixed(1).padStart(10)} ` +
              `${ratio.toFixed(2).padStart(7)}  <= 2.00 ${ratio <= 2 ? 'met' : 'MISSED'}` +
              (bytes === nativeBytes ? '' : `  (answers differ: ${bytes} against ${nativeBytes} bytes)`));
}

// The page's first paint, served from this machine.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.json': 'application/json' };
const server = createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  const file = path.join(webDir, name === '/' ? 'index.html' : name);
  try {
    if (!file.startsWith(webDir) || !statSync(file).isFile()) throw new Error();
    response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream' });
    response.end(readFileSync(file));
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const require = createRequire(path.resolve('web/package.json'));
const { chromium } = require('playwright-core');
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'] });
const paints = [], ready = [];
for (let i = 0; i < 3; ++i) {
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.waitForSelector('body[data-ready="true"]');
  paints.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN));
  ready.push(await page.evaluate(() => performance.now()));
  await context.close();
}
await browser.close();
server.close();
console.log(`page: first contentful paint ${best(paints).toFixed(0)} ms, examples listed ${best(ready).toFixed(0)} ms (best of 3, local server)`);
const wasm = statSync(path.join(webDir, 'kantenfuchs-engine-core.wasm')).size;
const js = statSync(path.join(webDir, 'kantenfuchs-engine-core.mjs')).size + statSync(path.join(webDir, 'app.js')).size +
  statSync(path.join(webDir, 'worker.js')).size;
console.log(`size: kantenfuchs-engine-core.wasm ${(wasm / 1024).toFixed(0)} KiB, the page's JavaScript ${(js / 1024).toFixed(0)} KiB`);
