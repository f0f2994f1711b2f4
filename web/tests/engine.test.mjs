// The module's solve() against kantenfuchs-solve --json: the same object for every example,
// every method and the options the command line takes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webDir = path.resolve(process.env.KANTENFUCHS_WEB_DIR ?? path.join(top, 'build-web'));
const solver = path.resolve(process.env.KANTENFUCHS_SOLVE ?? path.join(top, 'build/cli/kantenfuchs-solve'));
const { solve, solveText } = await import(path.join(webDir, 'kantenfuchs-engine.mjs'));

/// What kantenfuchs-solve prints for `graphText` with `args`: its JSON object, or its
/// one-line error and status.
function native(graphText, args) {
  const run = spawnSync(solver, args, { input: graphText, maxBuffer: 1 << 30 });
  return { status: run.status, out: run.stdout.toString(), err: run.stderr.toString() };
}

/// The command line's arguments for the module's options.
function argumentsOf(options) {
  const args = [];
  if (options.method) args.push('--method', options.method);
  if (options.from !== undefined) args.push('--from', String(options.from), '--to', String(options.to));
  if (options.lines !== undefined) args.push('--lines', options.lines);
  if (options.summary) args.push('--summary');
  if (options.explain) args.push('--explain');
  if (options.estimate) args.push('--estimate');
  if (options.probes !== undefined) args.push('--probes', String(options.probes));
  if (options.seed !== undefined) args.push('--seed', String(options.seed));
  if (options.json !== false) args.push('--json');
  return args;
}

async function expectSame(graphText, options) {
  const expected = native(graphText, argumentsOf(options));
  assert.ok(expected.status === 0 || expected.status === 1, expected.err);
  const answer = options.json === false ? await solveText(graphText, options)
                                        : await solve(graphText, options);
  if (options.json === false) assert.equal(answer, expected.out);
  else assert.deepEqual(answer, JSON.parse(expected.out));
}

const examples = readdirSync(path.join(top, 'examples')).filter((f) => f.endsWith('.graphml')).sort();

test('every example by every method gives what kantenfuchs-solve --json prints', async (t) => {
  assert.ok(examples.length >= 7);
  for (const file of examples) {
    const text = readFileSync(path.join(top, 'examples', file), 'utf8');
    const points = (text.match(/<node\b/g) ?? []).length;
    const cases = [{ method: 'edges' }, { method: 'points' }, { method: 'shortest' },
                   { method: 'shortest', from: 0, to: points - 1 },
                   { method: 'shortest', from: points - 1, to: 0, explain: true }];
    for (const options of cases) {
      await t.test(`${file} ${JSON.stringify(options)}`, () => expectSame(text, options));
    }
  }
});

function completeGraph(points, copies) {
  let text = '';
  for (let p = 0; p < points; ++p) text += `point ${p}\n`;
  for (let c = 0; c < copies; ++c)
    for (let a = 0; a < points; ++a)
      for (let b = a + 1; b < points; ++b) text += `connection ${a} ${b}\n`;
  return text;
}

const house = 'point 0\npoint 1\npoint 2\npoint 3\npoint 4\n' +
  'connection 0 1\nconnection 0 2\nconnection 0 3\nconnection 1 2\nconnection 1 3\n' +
  'connection 2 3\nconnection 2 4\nconnection 3 4\n';

test('counts, lines and refusals as the command line gives them', async (t) => {
  const cases = [
    ['the house, all lines as text', house, { json: false }],
    ['the house, points', house, { method: 'points' }],
    ['the house, lines 80 to 100', house, { lines: '80:100' }],
    ['the tripled K5: a count beyond 64 bits', completeGraph(5, 3), { summary: true }],
    ['the tripled K5: lines past 2^64 by number', completeGraph(5, 3),
     { lines: '100000000000000000000:100000000000000000003' }],
    ['the doubled K10: point walks from a table', completeGraph(10, 2), { method: 'points', summary: true }],
    ['the doubled K10: one line far in', completeGraph(10, 2), { method: 'points', lines: '1000000000:1000000000' }],
    ['K10 routes 0 to 9, first lines', completeGraph(10, 1), { method: 'shortest', from: 0, to: 9, lines: '0:20' }],
    ['a graph without connections is refused', 'point a\npoint b\n', {}],
    ['a connection with equal ends is refused', 'point a\nconnection 0 0\n', { method: 'points' }],
    ['a graph in two parts: the reason', 'point a\npoint b\npoint c\npoint d\nconnection 0 1\nconnection 2 3\n',
     { method: 'points', explain: true }],
    ['the house, estimated: exact from its table', house, { estimate: true }],
    ['the house, estimated by probes with a seed', house, { estimate: true, probes: 100, seed: 7 }],
    ['names that are not UTF-8', 'point K\xe4se\npoint b\nconnection 0 1\n', { json: false, explain: true }],
  ];
  for (const [name, text, options] of cases) await t.test(name, () => expectSame(text, options));
});

test('what the command line refuses, solve rejects with its reason', async (t) => {
  const cases = [
    ['a line of the graph text that is no directive', 'point a\nbridge 0 1\n', {}, /<graph>:2: /],
    ['--from without --to', house, { method: 'shortest', from: 0 }, /give both --from and --to, or neither/],
    ['--from with another method', house, { method: 'points', from: 0, to: 1 }, /need --method shortest/],
    ['a point that is not in the graph', house, { method: 'shortest', from: 0, to: 5 },
     /point 5 is not a point of the graph, which has 5 points/],
    ['FROM greater than TO', house, { lines: '9:3' }, /FROM at most TO/],
    ['--summary with --lines', house, { summary: true, lines: '1:2' }, /give --summary or --line\/--lines/],
    ['an unknown method', house, { method: 'euler' }, /unknown method/],
    ['--estimate with --explain', house, { estimate: true, explain: true }, /--estimate prints only the number of walks/],
    ['--estimate with --summary', house, { estimate: true, summary: true }, /--estimate prints only the number of walks/],
    ['--estimate with --lines', house, { estimate: true, lines: '0:1' }, /--estimate prints only the number of walks/],
    ['--probes without --estimate', house, { probes: 50 }, /--probes and --seed need --estimate/],
    ['--probes below 2', house, { estimate: true, probes: 1 }, /--probes needs a number of at least 2/],
    ['--estimate of routes without ends', house, { estimate: true, method: 'shortest' },
     /--estimate with --method shortest needs --from and --to/],
  ];
  for (const [name, text, options, reason] of cases) {
    await t.test(name, async () => {
      await assert.rejects(solve(text, options), reason);
      const expected = native(text, argumentsOf(options));
      if (!name.startsWith('an unknown')) assert.equal(expected.status, 2);
    });
  }
});

test("the digest of an answer too large to hold is that of the command line's output", async () => {
  const { solveDigest } = await import(path.join(webDir, 'kantenfuchs-engine.mjs'));
  for (const [text, options, args] of [[house, {}, []], [completeGraph(6, 1), { method: 'points' }, ['--method', 'points']]]) {
    const out = native(text, args).out;
    // FNV-1a over the text's 64-bit little-endian words, the last filled up with zeros.
    const bytes = Buffer.from(out, 'utf8');
    const words = Buffer.alloc(Math.ceil(bytes.length / 8) * 8);
    bytes.copy(words);
    let digest = 0xcbf29ce484222325n;
    for (let at = 0; at < words.length; at += 8) {
      digest = ((digest ^ words.readBigUInt64LE(at)) * 0x100000001b3n) & 0xffffffffffffffffn;
    }
    assert.deepEqual(await solveDigest(text, { ...options, json: false }),
                     { bytes: Buffer.byteLength(out), digest: digest.toString(16).padStart(16, '0') });
  }
});
