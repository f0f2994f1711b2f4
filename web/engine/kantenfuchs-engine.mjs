// Kantenfuchs's engine as an ES module for node and the browser: the same C++ as the
// desktop and kantenfuchs-solve, compiled to WebAssembly.
//
//   import { solve } from './kantenfuchs-engine.mjs';
//   const answer = await solve(graphText, { method: 'points', lines: '0:9' });
//
// solve(graphText, options) resolves to exactly the object `kantenfuchs-solve --json`
// prints for that graph file's text (GraphML or graph text) and options: `method`
// ("edges", "points" or "shortest"), `from`/`to` (point indices), `lines` ("K",
// "FROM:TO", a number or [FROM, TO]; decimal strings for numbers of any size), `summary`,
// `explain`, `estimate`, `probes`, `seed`. It rejects with the command line's one-line
// reason where the command line refuses the file or the options (status 2).
import createEngineCore from './kantenfuchs-engine-core.mjs';

let core;

/// The engine, loaded once. In node the .wasm is read beside this file; a browser
/// fetches it from there.
export function engine() {
  if (!core) {
    core = (async () => {
      const options = {};
      if (typeof process === 'object' && process.versions?.node && typeof window === 'undefined' &&
          typeof importScripts === 'undefined') {
        const { readFile } = await import('node:fs/promises');
        options.wasmBinary = await readFile(new URL('./kantenfuchs-engine-core.wasm', import.meta.url));
      }
      return createEngineCore(options);
    })();
  }
  return core;
}

function unwrap(text) {
  const result = JSON.parse(text);
  if (result.error !== undefined) throw new Error(result.error);
  return result;
}

/// The answer of `kantenfuchs-solve --json` to `graphText` with `options`.
export async function solve(graphText, options = {}) {
  const module = await engine();
  return unwrap(module.answer(graphText, JSON.stringify(options))).answer;
}

/// The text `kantenfuchs-solve` prints without --json (or with it, `json: true`).
export async function solveText(graphText, options = {}) {
  const module = await engine();
  return unwrap(module.answer(graphText, JSON.stringify({ ...options, json: false }))).answer;
}

/// The size and digest (FNV-1a over 64-bit little-endian words) of that answer (as text with `json: false`), made without
/// keeping it: for benchmarks and answers too large to hold.
export async function solveDigest(graphText, options = {}) {
  const module = await engine();
  return unwrap(module.answerDigest(graphText, JSON.stringify(options)));
}
