// The picture of the graph as the desktop draws it: points on a circle or at their places,
// parallel connections bent apart, and the traced walk stroke by stroke, numbered, its
// start ringed green and the stroke stepped to last red with its arrow. Sizes and colours
// are the desktop's; the picture draws larger on a large screen, as the desktop's picture
// window does for a projector.
import type { PageGraph } from './protocol';

export const Colours = {
  line: 'rgb(160,160,160)',
  length: 'rgb(90,90,90)',
  trace: 'rgb(214,96,0)',
  current: 'rgb(190,20,60)',
  start: 'rgb(30,140,70)',
  odd: 'rgb(120,60,170)',
  routeEnd: 'rgb(40,90,200)',
  selection: 'rgba(40,90,200,0.35)',
};

export interface Point2 {
  x: number;
  y: number;
}

/// What the picture shows besides the graph.
export interface PictureState {
  walk: { points: number[]; connections: number[] } | null;
  step: number; // strokes drawn of the walk
  lengths: boolean;
  degrees: number[] | null; // "Grade": each point's degree
  oddPoints: number[];
  routeEnds: { from: number; to: number };
  selected: { kind: 'point' | 'connection'; index: number } | null;
  rubber: { from: number; to: Point2 } | null; // a join under way
}

/// `count` places evenly on the circle in the unit square, the first at the top.
export function circlePlaces(count: number): Point2[] {
  return Array.from({ length: count }, (_, i) => {
    const angle = -Math.PI / 2 + (2 * Math.PI * i) / count;
    return count === 1 ? { x: 0.5, y: 0.5 } : { x: 0.5 + 0.5 * Math.cos(angle), y: 0.5 + 0.5 * Math.sin(angle) };
  });
}

/// The unit places of the graph's points: its own where every point has one (scaled into
/// the square where they lie outside it), else the circle.
export function unitPlaces(graph: PageGraph): Point2[] {
  if (graph.points.length === 0) return [];
  if (!graph.points.every((p) => p.x !== null && p.y !== null)) return circlePlaces(graph.points.length);
  const places = graph.points.map((p) => ({ x: p.x as number, y: p.y as number }));
  if (places.every((p) => p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1)) return places;
  const xs = places.map((p) => p.x);
  const ys = places.map((p) => p.y);
  const left = Math.min(...xs), top = Math.min(...ys);
  const extent = Math.max(Math.max(...xs) - left, Math.max(...ys) - top) || 1;
  return places.map((p) => ({ x: (p.x - left) / extent, y: (p.y - top) / extent }));
}

/// Where the drawing puts things in a picture of `width` × `height`.
export class PictureGeometry {
  readonly zoom: number;
  readonly places: Point2[];
  private readonly frame: { left: number; top: number; side: number };

  constructor(readonly graph: PageGraph, readonly width: number, readonly height: number) {
    this.zoom = Math.max(1, Math.min(width, height) / 240);
    const pad = 30 * this.zoom;
    const side = Math.max(10, Math.min(width, height) - 2 * pad);
    this.frame = { left: (width - side) / 2, top: (height - side) / 2, side };
    this.places = unitPlaces(graph).map((u) => this.toPicture(u));
  }

  toPicture(u: Point2): Point2 {
    return { x: this.frame.left + u.x * this.frame.side, y: this.frame.top + u.y * this.frame.side };
  }
  toUnit(p: Point2): Point2 {
    const clamp = (v: number) => Math.min(1, Math.max(0, v));
    return { x: clamp((p.x - this.frame.left) / this.frame.side), y: clamp((p.y - this.frame.top) / this.frame.side) };
  }
  /// Every point's unit place as drawn now.
  unitPlacesNow(): Point2[] {
    return this.places.map((p) => this.toUnit(p));
  }

  /// Connection `index` as a path: a quadratic curve bent apart from its parallels, or a
  /// ring for a connection from a point to itself; with its middle.
  curve(index: number): { from: Point2; control: Point2; to: Point2; middle: Point2; loop: boolean } | null {
    const c = this.graph.connections[index];
    if (c.from < 0 || c.to < 0) return null;
    const low = Math.min(c.from, c.to), high = Math.max(c.from, c.to);
    const from = this.places[low], to = this.places[high];
    if (low === high) {
      const r = (5 + 3 * (this.loopRank(index) + 1)) * this.zoom;
      const centre = { x: 0, y: 0 };
      const inwards = normalised({ x: this.width / 2 - from.x, y: this.height / 2 - from.y });
      centre.x = from.x + inwards.x * r;
      centre.y = from.y + inwards.y * r;
      return { from, control: centre, to, middle: { x: centre.x + inwards.x * r, y: centre.y + inwards.y * r }, loop: true };
    }
    const group = this.graph.connections
      .map((d, i) => ({ d, i }))
      .filter(({ d }) => Math.min(d.from, d.to) === low && Math.max(d.from, d.to) === high)
      .map(({ i }) => i);
    const along = { x: to.x - from.x, y: to.y - from.y };
    const length = Math.hypot(along.x, along.y);
    const normal = normalised({ x: -along.y, y: along.x });
    const step = length * Math.min(0.22, 0.7 / group.length);
    const bend = (group.indexOf(index) - (group.length - 1) / 2) * step;
    const mid = { x: (from.x + to.x) / 2, y: (from.y + to.y) / 2 };
    return {
      from, to, loop: false,
      control: { x: mid.x + normal.x * 2 * bend, y: mid.y + normal.y * 2 * bend },
      middle: { x: mid.x + normal.x * bend, y: mid.y + normal.y * bend },
    };
  }

  private loopRank(index: number): number {
    const c = this.graph.connections[index];
    return this.graph.connections.slice(0, index).filter((d) => d.from === c.from && d.to === c.from).length;
  }

  /// The point under `p`, within `reach` pixels, or -1.
  pointAt(p: Point2, reach: number): number {
    let best = -1, bestDistance = reach;
    this.places.forEach((q, i) => {
      const d = Math.hypot(q.x - p.x, q.y - p.y);
      if (d <= bestDistance) { best = i; bestDistance = d; }
    });
    return best;
  }

  /// The connection under `p`, within `reach` pixels, or -1.
  connectionAt(p: Point2, reach: number): number {
    let best = -1, bestDistance = reach;
    this.graph.connections.forEach((_, i) => {
      const c = this.curve(i);
      if (!c) return;
      for (let k = 0; k <= 24; ++k) {
        const q = c.loop ? onRing(c, k / 24) : onCurve(c, k / 24);
        const d = Math.hypot(q.x - p.x, q.y - p.y);
        if (d <= bestDistance) { best = i; bestDistance = d; }
      }
    });
    return best;
  }
}

function normalised(v: Point2): Point2 {
  const l = Math.hypot(v.x, v.y);
  return l > 0 ? { x: v.x / l, y: v.y / l } : { x: 0, y: -1 };
}
function onCurve(c: { from: Point2; control: Point2; to: Point2 }, s: number): Point2 {
  const a = (1 - s) * (1 - s), b = 2 * s * (1 - s), d = s * s;
  return { x: a * c.from.x + b * c.control.x + d * c.to.x, y: a * c.from.y + b * c.control.y + d * c.to.y };
}
function onRing(c: { from: Point2; control: Point2 }, s: number): Point2 {
  const r = Math.hypot(c.from.x - c.control.x, c.from.y - c.control.y);
  return { x: c.control.x + r * Math.cos(2 * Math.PI * s), y: c.control.y + r * Math.sin(2 * Math.PI * s) };
}

function escape(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

function pathOf(c: NonNullable<ReturnType<PictureGeometry['curve']>>): string {
  if (c.loop) {
    const r = Math.hypot(c.from.x - c.control.x, c.from.y - c.control.y);
    return `M ${c.from.x} ${c.from.y} A ${r} ${r} 0 1 1 ${c.from.x - 0.01} ${c.from.y}`;
  }
  return `M ${c.from.x} ${c.from.y} Q ${c.control.x} ${c.control.y} ${c.to.x} ${c.to.y}`;
}

/// The picture as SVG markup.
export function pictureSvg(geometry: PictureGeometry, state: PictureState): string {
  const z = geometry.zoom;
  const { graph, places } = geometry;
  const parts: string[] = [];
  const font = `font-family="Liberation Sans, Arial, sans-serif"`;
  parts.push(`<svg xmlns="http://www.w3.org/2000/svg" width="${geometry.width}" height="${geometry.height}" ` +
             `viewBox="0 0 ${geometry.width} ${geometry.height}">`);
  parts.push(`<rect width="100%" height="100%" fill="white"/>`);
  // Connections, and the selection's band under its line.
  graph.connections.forEach((_, i) => {
    const c = geometry.curve(i);
    if (!c) return;
    if (state.selected?.kind === 'connection' && state.selected.index === i) {
      parts.push(`<path d="${pathOf(c)}" fill="none" stroke="${Colours.selection}" stroke-width="${10 * z}"/>`);
    }
    parts.push(`<path d="${pathOf(c)}" fill="none" stroke="${Colours.line}" stroke-width="${1.5 * z}"/>`);
    if (state.lengths) {
      const at = c.loop ? c.middle : onCurve(c, 0.25);
      parts.push(`<text x="${at.x + 3 * z}" y="${at.y - 3 * z}" fill="${Colours.length}" font-size="${11 * z}" ${font}>` +
                 `${graph.connections[i].length}</text>`);
    }
  });
  // The traced walk: older strokes first, the current one over them; each stroke's number
  // on it, placed newest first where it covers no other number and no point.
  const walk = state.walk;
  const strokes = walk ? Math.min(state.step, walk.connections.length) : 0;
  const labels: { at: Point2; k: number; colour: string }[] = [];
  const r = 8 * z;
  const taken: Point2[] = [...places];
  for (let k = strokes - 1; k >= 0; --k) {
    const c = geometry.curve(walk!.connections[k]);
    if (!c) continue;
    const candidates = c.loop ? [c.middle] : [0.5, 0.35, 0.65, 0.22, 0.78].map((s) => onCurve(c, s));
    const free = candidates.find((q) => taken.every((t) => Math.hypot(t.x - q.x, t.y - q.y) > 2.2 * r));
    const at = free ?? candidates[0];
    taken.push(at);
    labels.push({ at, k, colour: k === strokes - 1 ? Colours.current : Colours.trace });
  }
  for (let k = 0; k < strokes; ++k) {
    const current = k === strokes - 1;
    const index = walk!.connections[k];
    const c = geometry.curve(index);
    if (!c) continue;
    // The stroke runs from the walk's point k to point k + 1, whichever end that is.
    const forwards = walk!.points[k] === Math.min(graph.connections[index].from, graph.connections[index].to);
    const colour = current ? Colours.current : Colours.trace;
    parts.push(`<path d="${pathOf(c)}" fill="none" stroke="${colour}" stroke-width="${(current ? 5 : 3) * z}" ` +
               `stroke-linecap="round" data-stroke="${k + 1}"/>`);
    const s = forwards ? 0.82 : 0.18;
    const tip = c.loop ? c.middle : onCurve(c, s);
    const back = c.loop ? c.middle : onCurve(c, forwards ? s - 0.08 : s + 0.08);
    const dir = normalised({ x: tip.x - back.x, y: tip.y - back.y });
    const a = (current ? 14 : 8) * z;
    const side = { x: -dir.y, y: dir.x };
    parts.push(`<path d="M ${tip.x} ${tip.y} L ${tip.x - dir.x * a + side.x * a / 2} ${tip.y - dir.y * a + side.y * a / 2} ` +
               `L ${tip.x - dir.x * a - side.x * a / 2} ${tip.y - dir.y * a - side.y * a / 2} Z" fill="${colour}" ` +
               (current ? `stroke="white" stroke-width="${z}"` : '') + `/>`);
  }
  for (const { at, k, colour } of labels.reverse()) {
    parts.push(`<circle cx="${at.x}" cy="${at.y}" r="${r}" fill="white" stroke="${colour}" stroke-width="${z}"/>`);
    parts.push(`<text x="${at.x}" y="${at.y + 4 * z}" text-anchor="middle" font-size="${10 * z}" ` +
               `fill="${colour}" ${font}>${k + 1}</text>`);
  }
  if (state.rubber) {
    const from = places[state.rubber.from];
    parts.push(`<line x1="${from.x}" y1="${from.y}" x2="${state.rubber.to.x}" y2="${state.rubber.to.y}" ` +
               `stroke="${Colours.routeEnd}" stroke-width="${2 * z}" stroke-dasharray="${6 * z}"/>`);
  }
  // Points: odd ones in a diamond with "Grade", the start ringed, the walk's end red.
  const start = walk && walk.points.length > 0 ? walk.points[0] : -1;
  const end = walk && strokes > 0 ? walk.points[strokes] : -1;
  places.forEach((p, i) => {
    if (state.degrees && state.oddPoints.includes(i)) {
      const d = 11 * z;
      parts.push(`<path d="M ${p.x} ${p.y - d} L ${p.x + d} ${p.y} L ${p.x} ${p.y + d} L ${p.x - d} ${p.y} Z" ` +
                 `fill="none" stroke="${Colours.odd}" stroke-width="${2 * z}"/>`);
    }
    if (i === start) {
      parts.push(`<circle cx="${p.x}" cy="${p.y}" r="${9 * z}" fill="none" stroke="${Colours.start}" stroke-width="${2.5 * z}"/>`);
    }
    if (state.selected?.kind === 'point' && state.selected.index === i) {
      parts.push(`<circle cx="${p.x}" cy="${p.y}" r="${13 * z}" fill="none" stroke="${Colours.routeEnd}" stroke-width="${2 * z}"/>`);
    }
    const fill = i === end ? Colours.current : 'black';
    parts.push(`<circle cx="${p.x}" cy="${p.y}" r="${5 * z}" fill="${fill}" data-point="${i}"/>`);
    const outwards = normalised({ x: p.x - geometry.width / 2, y: p.y - geometry.height / 2 });
    const name = graph.points[i].name + (state.degrees ? ` (${state.degrees[i] ?? 0})` : '');
    const anchor = outwards.x > 0.3 ? 'start' : outwards.x < -0.3 ? 'end' : 'middle';
    const lx = p.x + outwards.x * 12 * z, ly = p.y + outwards.y * 14 * z + 4 * z;
    parts.push(`<text x="${lx}" y="${ly}" text-anchor="${anchor}" font-size="${12 * z}" ${font}>${escape(name)}</text>`);
    const tag = i === state.routeEnds.from ? 'a' : i === state.routeEnds.to ? 'b' : '';
    if (tag) {
      parts.push(`<text x="${p.x - outwards.x * 14 * z}" y="${p.y - outwards.y * 14 * z + 4 * z}" text-anchor="middle" ` +
                 `font-size="${12 * z}" font-weight="bold" fill="${Colours.routeEnd}" ${font}>${tag}</text>`);
    }
  });
  parts.push('</svg>');
  return parts.join('');
}
