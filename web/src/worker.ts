// The worker that runs the engine, so that the page never waits for a solve: it answers
// each request with the engine's JSON, and tells the progress of a long solve as it goes.
import { engine } from './kantenfuchs-engine.mjs';
import type { Request, SolveProgress, WalkLine } from './protocol';

interface EngineCore {
  readGraph(text: string, fileName: string): string;
  writeGraph(graphJson: string, format: string): string;
  facts(graphJson: string): string;
  Session: new () => EngineSession;
}
interface EngineSession {
  solve(graphJson: string, method: string, from: number, to: number,
        texts: ((german: string) => string) | undefined, progress: (json: string) => void): string;
  lines(first: string, count: number): string;
  csv(maxRows: number): string;
}

let texts: Record<string, string> | null = null;
let session: EngineSession | null = null;

async function answer(id: number, request: Request): Promise<unknown> {
  const core = (await engine()) as EngineCore;
  session ??= new core.Session();
  switch (request.op) {
    case 'texts':
      texts = request.texts;
      return null;
    case 'readGraph':
      return JSON.parse(core.readGraph(request.text, request.fileName));
    case 'writeGraph':
      return JSON.parse(core.writeGraph(JSON.stringify(request.graph), request.format));
    case 'facts':
      return JSON.parse(core.facts(JSON.stringify(request.graph)));
    case 'solve': {
      const active = session;
      let sent = 0;
      const lookup = texts ? (german: string) => texts?.[german] ?? german : undefined;
      const tell = (json: string) => {
        const progress = JSON.parse(json) as SolveProgress;
        // The first walks found go out with the progress, for the list to show at once.
        if (progress.lines > sent) {
          progress.firstLines = JSON.parse(active.lines(String(sent), progress.lines - sent)) as WalkLine[];
          sent = progress.lines;
        }
        self.postMessage({ id, progress });
      };
      return JSON.parse(active.solve(JSON.stringify(request.graph), request.method, request.from,
                                     request.to, lookup, tell));
    }
    case 'lines':
      return JSON.parse(session.lines(request.first, request.count));
    case 'csv':
      return JSON.parse(session.csv(request.maxRows));
  }
}

self.onmessage = async (event: MessageEvent<{ id: number; request: Request }>) => {
  const { id, request } = event.data;
  try {
    self.postMessage({ id, result: await answer(id, request) });
  } catch (error) {
    self.postMessage({ id, result: { error: String(error) } });
  }
};
