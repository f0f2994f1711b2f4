// The engine module's interface, for the type checker (the module is built by Emscripten).
export function engine(): Promise<unknown>;
export function solve(graphText: string, options?: Record<string, unknown>): Promise<Record<string, unknown>>;
export function solveText(graphText: string, options?: Record<string, unknown>): Promise<string>;
