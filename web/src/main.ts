// The page: the picture window's workspace in the browser. It draws, edits and shows; every
// answer about walks comes from the engine in the worker.
import { Cancelled, EngineClient } from './engine_client';
import { GraphModel } from './graph_model';
import { PictureGeometry, pictureSvg, type PictureState, type Point2 } from './drawing';
import { PictureController } from './picture_controller';
import type { Method, PageGraph, SolveProgress, SolveSummary, WalkLine } from './protocol';
import { browserLanguage, currentLanguage, englishContext, loadEnglish, setLanguage, t, type Language } from './texts';
import { WalkList } from './walk_list';

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

const engine = new EngineClient(new URL('worker.js', import.meta.url).href);
const model = new GraphModel();
const picture = $<HTMLDivElement>('picture');

/// The last solve's results; they stay until the next "Lösen", as on the desktop.
let summary: SolveSummary | null = null;
let solvedGraph: PageGraph | null = null;
let traced: { points: number[]; connections: number[] } | null = null;
let step = 0;
let playing: number | null = null;
let liveDegrees: { degrees: number[]; oddPoints: number[] } | null = null;
let solving = false;
let fileName = 'graph';

const host = {
  selection: null as PictureState['selected'],
  rubber: null as PictureState['rubber'],
  geometry: () => new PictureGeometry(model.current, picture.clientWidth, picture.clientHeight),
  redraw: () => redraw(),
  say: (text: string) => { $('status').textContent = text; },
};
const controller = new PictureController(picture, model, host);

const list = new WalkList($('walks'), (first, count) => engine.lines(first, count));
list.onSelect = (line: WalkLine | null) => {
  traceWalk(line ? { points: line.points, connections: line.connections } : summary?.shortestWalk ?? null);
};

function method(): Method {
  return (document.querySelector<HTMLInputElement>('input[name="method"]:checked')!.value as Method);
}

function pictureState(): PictureState {
  const routeEnds = method() === 'shortest'
    ? { from: Number($<HTMLSelectElement>('from').value), to: Number($<HTMLSelectElement>('to').value) }
    : { from: -1, to: -1 };
  const showDegrees = $<HTMLInputElement>('degrees').checked && liveDegrees;
  return {
    walk: traced && solvedGraph === model.current ? traced : null,
    step,
    lengths: $<HTMLInputElement>('lengths').checked,
    degrees: showDegrees ? liveDegrees!.degrees : null,
    oddPoints: showDegrees ? liveDegrees!.oddPoints : [],
    routeEnds,
    selected: host.selection,
    rubber: host.rubber,
  };
}

function redraw(): void {
  const geometry = host.geometry();
  const state = pictureState();
  const existing = picture.querySelector('svg');
  const holder = document.createElement('div');
  holder.innerHTML = pictureSvg(geometry, state);
  const svg = holder.firstElementChild!;
  if (existing) existing.replaceWith(svg);
  else picture.prepend(svg);
  // The picture's description names the step shown, as the desktop's does.
  const walk = state.walk;
  const total = walk ? walk.connections.length : 0;
  $('counter').textContent = walk ? t('TPictureWindow', 'Schritt %1 von %2', step, total) : '';
  let description = t('', 'Bild');
  if (walk && step > 0) {
    const c = walk.connections[step - 1];
    description = t('TPictureWindow', 'Schritt %1 von %2: %3 => %4 über Verbindung %5', step, total,
                    model.current.points[walk.points[step - 1]]?.name ?? '', model.current.points[walk.points[step]]?.name ?? '', c);
  }
  picture.setAttribute('aria-label', description);
}

function traceWalk(walk: { points: number[]; connections: number[] } | null): void {
  stopPlaying();
  traced = walk && walk.points.length > 0 ? walk : null;
  step = traced ? traced.connections.length : 0;
  redraw();
}

function setStep(k: number): void {
  if (!traced) return;
  step = Math.max(0, Math.min(traced.connections.length, k));
  redraw();
}

function stopPlaying(): void {
  if (playing !== null) window.clearInterval(playing);
  playing = null;
  $('play').textContent = t('TPictureWindow', 'Abspielen');
}

function togglePlaying(): void {
  if (playing !== null) return stopPlaying();
  if (!traced) return;
  if (step >= traced.connections.length) step = 0;
  const perSecond = Number($<HTMLInputElement>('tempo').value);
  playing = window.setInterval(() => {
    if (!traced || step >= traced.connections.length) return stopPlaying();
    setStep(step + 1);
  }, 1000 / perSecond);
  $('play').textContent = t('TPictureWindow', 'Anhalten');
  redraw();
}

/// The route choices follow the points: "–" and each point.
function refreshEnds(): void {
  for (const id of ['from', 'to']) {
    const select = $<HTMLSelectElement>(id);
    const chosen = select.value;
    select.innerHTML = '<option value="-1">–</option>' + model.current.points
      .map((p, i) => `<option value="${i}">${i}: ${p.name.replace(/</g, '&lt;')}</option>`).join('');
    select.value = Number(chosen) < model.current.points.length ? chosen : '-1';
  }
}

async function refreshFacts(): Promise<void> {
  const graph = model.current;
  const facts = await engine.facts(graph).catch(() => null);
  if (graph === model.current) {
    liveDegrees = facts;
    redraw();
  }
}

model.onChange = () => {
  if (host.selection) {
    const s = host.selection;
    const size = s.kind === 'point' ? model.current.points.length : model.current.connections.length;
    if (s.index >= size) host.selection = null;
  }
  refreshEnds();
  void refreshFacts();
  controller.describe();
  redraw();
  updateButtons();
};

function updateButtons(): void {
  $<HTMLButtonElement>('undo').disabled = !model.canUndo();
  $<HTMLButtonElement>('redo').disabled = !model.canRedo();
}

function showSummary(s: SolveSummary | null, interruptedCount?: string): void {
  $('count').textContent = interruptedCount ?? s?.count ?? '';
  $('starts').textContent = s ? s.startPoints.join(', ') : '';
  $('shortest').textContent = s?.shortest ?? '';
  $('length').textContent = s?.length ?? '';
  $('reason').textContent = s?.reason ?? '';
}

function progressText(p: SolveProgress): string {
  const lines = [t('SolveProgress', 'Gefundene Wege: %1\nStartpunkt: %2\nZeit: %3 s', p.found, p.start,
                   (p.elapsedMs / 1000).toFixed(1))];
  if (p.estimate && p.estimate.value > 0) {
    const e = currentLanguage() === 'en' ? p.estimate.en : p.estimate.de;
    lines.push(t('WalkCountEstimate', 'Anzahl: etwa %1 Wege, ±%2 %', e.count, e.percent));
    if (p.counting) lines.push(t('WalkCountEstimate', 'Die Wege werden gezählt …'));
  }
  return lines.join('\n');
}

let lastProgress: SolveProgress | null = null;

async function solve(): Promise<void> {
  if (solving) return;
  // A graph still being read (a file, an example) is the one to solve, not the one before it.
  await opening;
  if (solving) return;
  const m = method();
  const from = Number($<HTMLSelectElement>('from').value);
  const to = Number($<HTMLSelectElement>('to').value);
  const graph = model.current;
  solving = true;
  lastProgress = null;
  summary = null;
  solvedGraph = graph;
  traceWalk(null);
  showSummary(null);
  list.setTotal(0n);
  $('cancel').hidden = false;
  $<HTMLButtonElement>('solve').disabled = true;
  const progress = $('progress');
  try {
    const result = await engine.solve(graph, m, from, to, (p) => {
      lastProgress = p;
      progress.hidden = false;
      progress.textContent = progressText(p);
      if (p.firstLines?.length) list.showEarly(p.firstLines);
    });
    summary = result;
    showSummary(result);
    if (result.message) window.alert(result.message);
    if (result.error) window.alert(result.error);
    list.setTotal(BigInt(result.lines));
    traceWalk(result.shortestWalk.points.length > 0 ? result.shortestWalk : null);
  } catch (error) {
    if (!(error instanceof Cancelled)) throw error;
    // The walks found until then stay, and the count says that more may exist.
    const found = (lastProgress as SolveProgress | null)?.found ?? 0;
    showSummary(null, `${found}+`);
  } finally {
    solving = false;
    progress.hidden = true;
    $('cancel').hidden = true;
    $<HTMLButtonElement>('solve').disabled = false;
  }
}

function download(name: string, type: string, data: BlobPart): void {
  const url = URL.createObjectURL(new Blob([data], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

/// The graph being read from a file or an example, until it is in.
let opening: Promise<void> = Promise.resolve();

/// Reads the graph that `read` gives into the page; a solve asked for meanwhile waits for it.
function openFrom(read: () => Promise<{ text: string; name: string } | null>): Promise<void> {
  opening = opening.then(async () => {
    try {
      const file = await read();
      if (file) await open(file.text, file.name);
    } catch (error) {
      window.alert((error as Error).message);
    }
  });
  return opening;
}

async function open(text: string, name: string): Promise<void> {
  try {
    const { graph } = await engine.readGraph(text, name);
    fileName = name.replace(/\.[^.]*$/, '') || 'graph';
    host.selection = null;
    model.replace(graph);
  } catch (error) {
    window.alert((error as Error).message);
  }
}

/// The picture at least 1200 pixels on its long side, as the desktop exports it.
function exportSvg(): string {
  const scale = Math.max(1, 1200 / Math.max(picture.clientWidth, picture.clientHeight));
  const geometry = new PictureGeometry(model.current, Math.round(picture.clientWidth * scale),
                                       Math.round(picture.clientHeight * scale));
  return pictureSvg(geometry, { ...pictureState(), selected: null, rubber: null });
}

async function exportPng(): Promise<void> {
  const svg = exportSvg();
  const image = new Image();
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  await new Promise((resolve, reject) => { image.onload = resolve; image.onerror = reject; image.src = url; });
  const canvas = document.createElement('canvas');
  canvas.width = image.width;
  canvas.height = image.height;
  canvas.getContext('2d')!.drawImage(image, 0, 0);
  URL.revokeObjectURL(url);
  canvas.toBlob((blob) => blob && download(`${fileName}.png`, 'image/png', blob), 'image/png');
}

function applyLanguage(l: Language): void {
  setLanguage(l);
  for (const element of document.querySelectorAll<HTMLElement>('[data-text]')) {
    element.textContent = t(element.dataset.context ?? '', element.dataset.text!);
  }
  for (const element of document.querySelectorAll<HTMLElement>('[data-label]')) {
    element.setAttribute('aria-label', t('', element.dataset.label!));
  }
  $<HTMLSelectElement>('language').value = l;
  void engine.setTexts(l === 'en' ? englishContext('Core') : null);
  if (playing !== null) $('play').textContent = t('TPictureWindow', 'Anhalten');
  redraw();
}

async function loadExamples(): Promise<void> {
  const files = (await (await fetch('examples/index.json')).json()) as { file: string; title: string }[];
  const select = $<HTMLSelectElement>('examples');
  for (const { file, title } of files) {
    const option = document.createElement('option');
    option.value = file;
    option.textContent = title;
    select.append(option);
  }
}

function bind(): void {
  $('solve').addEventListener('click', () => void solve());
  $('cancel').addEventListener('click', () => engine.cancel());
  $('draw').addEventListener('click', () => {
    controller.drawing = !controller.drawing;
    $('draw').setAttribute('aria-pressed', String(controller.drawing));
    host.say(controller.drawing ? t('', 'Ziehen Sie von einem Punkt zum anderen, um sie zu verbinden.') : '');
    picture.focus();
  });
  $('first').addEventListener('click', () => setStep(0));
  $('back').addEventListener('click', () => setStep(step - 1));
  $('next').addEventListener('click', () => setStep(step + 1));
  $('last').addEventListener('click', () => setStep(Number.MAX_SAFE_INTEGER));
  $('play').addEventListener('click', () => togglePlaying());
  for (const id of ['lengths', 'degrees']) $(id).addEventListener('change', () => redraw());
  for (const input of document.querySelectorAll('input[name="method"]')) input.addEventListener('change', () => redraw());
  for (const id of ['from', 'to']) {
    $(id).addEventListener('change', () => {
      // Choosing a or b selects the route search, as on the desktop.
      document.querySelector<HTMLInputElement>('input[value="shortest"]')!.checked = true;
      redraw();
    });
  }
  $('new').addEventListener('click', () => model.replace({ title: '', points: [], connections: [] }));
  $('undo').addEventListener('click', () => model.undo());
  $('redo').addEventListener('click', () => model.redo());
  $('open').addEventListener('click', () => $<HTMLInputElement>('file').click());
  $<HTMLInputElement>('file').addEventListener('change', async () => {
    const file = $<HTMLInputElement>('file').files?.[0];
    const reading = openFrom(async () => (file ? { text: await file.text(), name: file.name } : null));
    $<HTMLInputElement>('file').value = '';
    await reading;
  });
  $<HTMLSelectElement>('examples').addEventListener('change', async () => {
    const select = $<HTMLSelectElement>('examples');
    const name = select.value;
    select.value = '';
    if (name) await openFrom(async () => ({ text: await (await fetch(`examples/${name}`)).text(), name }));
  });
  $<HTMLSelectElement>('save').addEventListener('change', async () => {
    const select = $<HTMLSelectElement>('save');
    const format = select.value as 'graphml' | 'text' | '';
    select.value = '';
    if (!format) return;
    try {
      const { text } = await engine.writeGraph(model.current, format);
      download(`${fileName}${format === 'graphml' ? '.graphml' : '.kfg'}`,
               format === 'graphml' ? 'application/graphml+xml' : 'text/plain', text);
    } catch (error) {
      window.alert((error as Error).message);
    }
  });
  $<HTMLSelectElement>('export').addEventListener('change', async () => {
    const select = $<HTMLSelectElement>('export');
    const what = select.value;
    select.value = '';
    if (what === 'svg') download(`${fileName}.svg`, 'image/svg+xml', exportSvg());
    if (what === 'png') await exportPng();
    if (what === 'csv') {
      try {
        const { text } = await engine.csv(1_000_000);
        download(`${fileName}.csv`, 'text/csv', text);
      } catch (error) {
        window.alert((error as Error).message);
      }
    }
  });
  $('fullscreen').addEventListener('click', () => {
    if (document.fullscreenElement) void document.exitFullscreen();
    else void document.querySelector('.picture-side')!.requestFullscreen();
  });
  $<HTMLSelectElement>('language').addEventListener('change', () =>
    applyLanguage($<HTMLSelectElement>('language').value as Language));
  picture.addEventListener('keydown', (e) => {
    const keys: Record<string, () => void> = {
      Home: () => setStep(0), ArrowLeft: () => setStep(step - 1), ArrowRight: () => setStep(step + 1),
      End: () => setStep(Number.MAX_SAFE_INTEGER), ' ': () => togglePlaying(),
    };
    if (keys[e.key]) {
      keys[e.key]();
      e.preventDefault();
    }
  });
  document.addEventListener('keydown', (e) => {
    if (e.target instanceof HTMLInputElement && e.target.type !== 'radio' && e.target.type !== 'checkbox') return;
    const ctrl = e.ctrlKey || e.metaKey;
    if (ctrl && e.key.toLowerCase() === 'z' && !e.shiftKey) model.undo();
    else if (ctrl && (e.key.toLowerCase() === 'y' || (e.key.toLowerCase() === 'z' && e.shiftKey))) model.redo();
    else if (ctrl && e.key.toLowerCase() === 'e') $('draw').click();
    else if (ctrl && e.key.toLowerCase() === 'o') $('open').click();
    else if (e.key === 'Escape' && solving) engine.cancel();
    else return;
    e.preventDefault();
  });
  new ResizeObserver(() => redraw()).observe(picture);
}

async function start(): Promise<void> {
  await loadEnglish('texts-en.json').catch(() => {});
  bind();
  const stored = new URLSearchParams(location.search).get('lang');
  applyLanguage(stored === 'de' || stored === 'en' ? stored : browserLanguage());
  refreshEnds();
  updateButtons();
  await loadExamples().catch(() => {});
  document.body.dataset.ready = 'true';
}

void start();

export type { Point2 };
