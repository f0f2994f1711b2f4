// Builds the page into the web build's folder (build-web/ by default), beside the engine:
// app.js and worker.js bundled by esbuild from src/, the HTML and CSS, the examples with
// their titles, and texts-en.json, the desktop's English texts taken from its translation
// file, so that the page says in English exactly what the desktop says.
import { build } from 'esbuild';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const top = path.resolve(here, '..');
const out = path.resolve(process.argv[2] ?? path.join(top, 'build-web'));
mkdirSync(path.join(out, 'examples'), { recursive: true });

const common = { bundle: true, format: 'esm', target: 'es2022', minify: true, sourcemap: true, logLevel: 'warning' };
await build({ ...common, entryPoints: [path.join(here, 'src/main.ts')], outfile: path.join(out, 'app.js') });
await build({ ...common, entryPoints: [path.join(here, 'src/worker.ts')], outfile: path.join(out, 'worker.js'),
              external: ['./kantenfuchs-engine.mjs'] });
for (const file of ['index.html', 'style.css']) copyFileSync(path.join(here, 'src', file), path.join(out, file));

const unescape = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
  .replace(/&apos;/g, "'").replace(/&amp;/g, '&');

// The examples, each with the title its file gives.
const examples = [];
for (const file of readdirSync(path.join(top, 'examples')).filter((f) => f.endsWith('.graphml')).sort()) {
  const text = readFileSync(path.join(top, 'examples', file), 'utf8');
  copyFileSync(path.join(top, 'examples', file), path.join(out, 'examples', file));
  const title = /<data key="title">([^<]*)<\/data>/.exec(text);
  examples.push({ file, title: title ? unescape(title[1]) : file });
}
writeFileSync(path.join(out, 'examples/index.json'), JSON.stringify(examples));

// The desktop's English texts: { context: { German source: English } }.
const ts = readFileSync(path.join(top, 'ui/translations/kantenfuchs_en.ts'), 'utf8');
const texts = {};
for (const context of ts.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
  const messages = (texts[context[1]] ??= {});
  for (const message of context[2].matchAll(/<source>([\s\S]*?)<\/source>[\s\S]*?<translation[^>]*>([\s\S]*?)<\/translation>/g)) {
    if (message[2]) messages[unescape(message[1])] = unescape(message[2]);
  }
}
writeFileSync(path.join(out, 'texts-en.json'), JSON.stringify(texts));
