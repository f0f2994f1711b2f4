// The page's side of the worker: requests as promises, the progress of a solve as calls,
// and a cancel that ends the worker at once (a fresh one takes its place).
import type { PageGraph, Method, Request, SolveProgress, SolveSummary, WalkLine, WorkerMessage } from './protocol';

interface Pending {
  resolve: (value: unknown) => void;
  reject: (error: Error) => void;
  progress?: (progress: SolveProgress) => void;
}

/// Thrown to the caller of a request that was cancelled.
export class Cancelled extends Error {}

export class EngineClient {
  private worker!: Worker;
  private next = 1;
  private pending = new Map<number, Pending>();
  private texts: Record<string, string> | null = null;

  constructor(private readonly url: string) {
    this.start();
  }

  private start(): void {
    this.worker = new Worker(this.url, { type: 'module' });
    this.worker.onmessage = (event: MessageEvent<WorkerMessage>) => {
      const message = event.data;
      const waiting = this.pending.get(message.id);
      if (!waiting) return;
      if ('progress' in message) {
        waiting.progress?.(message.progress);
        return;
      }
      this.pending.delete(message.id);
      const result = message.result as { error?: string } | null;
      if (result && typeof result === 'object' && !Array.isArray(result) && typeof result.error === 'string' &&
          !('count' in result)) {
        waiting.reject(new Error(result.error));
      } else {
        waiting.resolve(message.result);
      }
    };
    if (this.texts) this.ask({ op: 'texts', texts: this.texts });
  }

  private ask<T>(request: Request, progress?: (progress: SolveProgress) => void): Promise<T> {
    const id = this.next++;
    return new Promise<T>((resolve, reject) => {
      this.pending.set(id, { resolve: resolve as (value: unknown) => void, reject, progress });
      this.worker.postMessage({ id, request });
    });
  }

  /// Ends whatever the engine is doing: its worker is ended and a fresh one started.
  cancel(): void {
    this.worker.terminate();
    for (const waiting of this.pending.values()) waiting.reject(new Cancelled('cancelled'));
    this.pending.clear();
    this.start();
  }

  /// The texts of the reasons in the page's language (null: German).
  setTexts(texts: Record<string, string> | null): Promise<void> {
    this.texts = texts;
    return this.ask({ op: 'texts', texts });
  }
  readGraph(text: string, fileName: string): Promise<{ graph: PageGraph }> {
    return this.ask({ op: 'readGraph', text, fileName });
  }
  writeGraph(graph: PageGraph, format: 'graphml' | 'text'): Promise<{ text: string }> {
    return this.ask({ op: 'writeGraph', graph, format });
  }
  facts(graph: PageGraph): Promise<{ degrees: number[]; oddPoints: number[] }> {
    return this.ask({ op: 'facts', graph });
  }
  solve(graph: PageGraph, method: Method, from: number, to: number,
        progress: (progress: SolveProgress) => void): Promise<SolveSummary> {
    return this.ask({ op: 'solve', graph, method, from, to }, progress);
  }
  lines(first: bigint, count: number): Promise<WalkLine[]> {
    return this.ask({ op: 'lines', first: first.toString(), count });
  }
  csv(maxRows: number): Promise<{ text: string }> {
    return this.ask({ op: 'csv', maxRows });
  }
}
