// The messages between the page and the worker that runs the engine.

/// A graph as the page holds it and the engine reads it.
export interface PageGraph {
  title: string;
  points: { name: string; x: number | null; y: number | null }[];
  connections: { from: number; to: number; length: number }[];
}

export type Method = 'edges' | 'points' | 'shortest';

/// What a solve answers (the engine's summary).
export interface SolveSummary {
  message: string | null;
  error: string | null;
  count: string;
  exact: boolean;
  startPoints: string[];
  shortest: string;
  length: string;
  shortestWalk: { points: number[]; connections: number[] };
  reason: string | null;
  degrees: number[];
  oddPoints: number[];
  lines: string;
}

/// One line of the walk list.
export interface WalkLine {
  number: string;
  text: string;
  points: number[];
  connections: number[];
}

/// How far a long solve has come, with the first lines it found.
export interface SolveProgress {
  found: number;
  elapsedMs: number;
  counting: boolean;
  start: string;
  estimate?: { value: number; de: { count: string; percent: string }; en: { count: string; percent: string } };
  lines: number;
  firstLines?: WalkLine[];
}

export type Request =
  | { op: 'texts'; texts: Record<string, string> | null }
  | { op: 'readGraph'; text: string; fileName: string }
  | { op: 'writeGraph'; graph: PageGraph; format: 'graphml' | 'text' }
  | { op: 'facts'; graph: PageGraph }
  | { op: 'solve'; graph: PageGraph; method: Method; from: number; to: number }
  | { op: 'lines'; first: string; count: number }
  | { op: 'csv'; maxRows: number };

export type WorkerMessage =
  | { id: number; result: unknown }
  | { id: number; progress: SolveProgress };
