// The graph being drawn, with undo and redo. Edits keep the rules of the desktop's graph
// operations: at most 10 points and 100 connections, names of at most 10 characters, a
// removed point takes its connections along and later points and connections move down by
// one, keeping their names and lengths. Solving is the engine's alone.
import type { PageGraph } from './protocol';

export const MaxPoints = 10;
export const MaxConnections = 100;
export const MaxNameLength = 10;

export class GraphModel {
  private graph: PageGraph = { title: '', points: [], connections: [] };
  private undoStack: PageGraph[] = [];
  private redoStack: PageGraph[] = [];
  /// Called after every change, with the graph as it is now.
  onChange: (graph: PageGraph) => void = () => {};

  get current(): PageGraph {
    return this.graph;
  }

  /// Replaces the graph (a file opened, an example, the preset) as one step of undo.
  replace(graph: PageGraph): void {
    this.change(() => structuredClone(graph));
  }

  canUndo(): boolean {
    return this.undoStack.length > 0;
  }
  canRedo(): boolean {
    return this.redoStack.length > 0;
  }
  undo(): void {
    const before = this.undoStack.pop();
    if (!before) return;
    this.redoStack.push(this.graph);
    this.graph = before;
    this.onChange(this.graph);
  }
  redo(): void {
    const after = this.redoStack.pop();
    if (!after) return;
    this.undoStack.push(this.graph);
    this.graph = after;
    this.onChange(this.graph);
  }

  /// Adds a point named by its number at `x`, `y` (fractions of the square), the other
  /// points staying where they are drawn; false at the limit.
  addPoint(x: number, y: number, drawnAt: { x: number; y: number }[]): boolean {
    if (this.graph.points.length >= MaxPoints) return false;
    this.change((g) => {
      g.points.forEach((p, i) => Object.assign(p, drawnAt[i]));
      g.points.push({ name: String(g.points.length), x, y });
      return g;
    });
    return true;
  }

  /// Joins points `a` and `b` with a connection of length 1; false at the limit.
  connect(a: number, b: number): boolean {
    if (this.graph.connections.length >= MaxConnections || a === b) return false;
    this.change((g) => {
      g.connections.push({ from: a, to: b, length: 1 });
      return g;
    });
    return true;
  }

  removePoint(index: number): void {
    this.change((g) => {
      g.points.splice(index, 1);
      const shift = (p: number) => (p > index ? p - 1 : p);
      g.connections = g.connections
        .filter((c) => c.from !== index && c.to !== index)
        .map((c) => ({ ...c, from: shift(c.from), to: shift(c.to) }));
      return g;
    });
  }

  removeConnection(index: number): void {
    this.change((g) => {
      g.connections.splice(index, 1);
      return g;
    });
  }

  rename(index: number, name: string): void {
    this.change((g) => {
      g.points[index].name = Array.from(name).slice(0, MaxNameLength).join('');
      return g;
    });
  }

  setLength(index: number, length: number): void {
    this.change((g) => {
      g.connections[index].length = length | 0;
      return g;
    });
  }

  /// Moves point `index` to `x`, `y`; every other point keeps the place it is drawn at.
  move(index: number, x: number, y: number, drawnAt: { x: number; y: number }[]): void {
    this.change((g) => {
      g.points.forEach((p, i) => Object.assign(p, drawnAt[i]));
      Object.assign(g.points[index], { x, y });
      return g;
    });
  }

  private change(edit: (g: PageGraph) => PageGraph): void {
    this.undoStack.push(this.graph);
    this.redoStack = [];
    this.graph = edit(structuredClone(this.graph));
    this.onChange(this.graph);
  }
}
