// The walk list: a virtual list of any number of lines (a million scroll as smoothly as
// ten), each row fetched from the engine by its number when it comes into view. Beyond
// what a browser can scroll, the scroll bar spreads over the lines as the desktop's list
// does: its positions stand for evenly spaced lines. Keys as on the desktop: Up, Down,
// PageUp, PageDown, Home, End; typing a number selects that line.
import type { WalkLine } from './protocol';

const RowHeight = 22;
/// The tallest scroll area the list makes, in pixels; more lines share its positions.
const MaxScrollPixels = 4_000_000;

export class WalkList {
  private total = 0n;
  private top = 0n;
  private selectedLine: bigint | null = null;
  private rows = new Map<string, WalkLine>();
  private spacer: HTMLDivElement;
  private window: HTMLDivElement;
  private typed = '';
  private typedAt = 0;
  private settingScroll = false;
  private fetchGeneration = 0;
  /// Lines shown before the solve ended, from its progress.
  private early: WalkLine[] = [];

  /// Called with the selected line's walk, or null when none is selected.
  onSelect: (line: WalkLine | null) => void = () => {};

  constructor(private readonly element: HTMLElement,
              private readonly fetchLines: (first: bigint, count: number) => Promise<WalkLine[]>) {
    element.tabIndex = 0;
    element.setAttribute('role', 'listbox');
    this.spacer = document.createElement('div');
    this.spacer.className = 'spacer';
    this.window = document.createElement('div');
    this.window.className = 'rows';
    element.append(this.spacer, this.window);
    element.addEventListener('scroll', () => this.scrolled());
    element.addEventListener('keydown', (event) => this.key(event));
    new ResizeObserver(() => this.render()).observe(element);
  }

  /// Shows `total` lines of a finished solve.
  setTotal(total: bigint): void {
    this.total = total;
    this.rows.clear();
    this.early = [];
    this.top = 0n;
    this.selectedLine = null;
    this.layout();
    this.element.scrollTop = 0;
    this.render();
  }

  /// The first lines of a solve under way, before its total is known.
  showEarly(lines: WalkLine[]): void {
    this.early.push(...lines);
    this.total = BigInt(this.early.length);
    for (const line of lines) this.rows.set(line.number, line);
    this.layout();
    this.render();
  }

  get count(): bigint {
    return this.total;
  }
  get selected(): bigint | null {
    return this.selectedLine;
  }
  get topLine(): bigint {
    return this.top;
  }

  private visibleRows(): number {
    return Math.max(1, Math.floor(this.element.clientHeight / RowHeight));
  }
  private lastTop(): bigint {
    const last = this.total - BigInt(this.visibleRows());
    return last > 0n ? last : 0n;
  }
  private scrollPixels(): number {
    return Math.min(Number(this.total) * RowHeight, MaxScrollPixels);
  }
  private layout(): void {
    this.spacer.style.height = `${this.scrollPixels()}px`;
  }

  /// The top line for the scroll bar's position, spread evenly where the lines outgrow it.
  private scrolled(): void {
    if (this.settingScroll) {
      this.settingScroll = false;
      return;
    }
    const range = this.scrollPixels() - this.element.clientHeight;
    const lastTop = this.lastTop();
    if (range <= 0) this.top = 0n;
    else if (Number(this.total) * RowHeight <= MaxScrollPixels) this.top = BigInt(Math.floor(this.element.scrollTop / RowHeight));
    else this.top = (lastTop * BigInt(Math.round((this.element.scrollTop / range) * 1e9))) / 1_000_000_000n;
    if (this.top > lastTop) this.top = lastTop;
    this.render();
  }

  /// Scrolls so that `line` shows, and puts the scroll bar where that line lies.
  scrollToLine(line: bigint): void {
    const rows = BigInt(this.visibleRows());
    if (line < this.top) this.top = line;
    else if (line >= this.top + rows) this.top = line - rows + 1n;
    const lastTop = this.lastTop();
    if (this.top > lastTop) this.top = lastTop;
    const range = this.scrollPixels() - this.element.clientHeight;
    const position = Number(this.total) * RowHeight <= MaxScrollPixels ? Number(this.top) * RowHeight
      : lastTop === 0n ? 0 : (Number((this.top * 1_000_000n) / lastTop) / 1e6) * range;
    if (Math.abs(this.element.scrollTop - position) >= 1) {
      this.settingScroll = true;
      this.element.scrollTop = position;
    }
    this.render();
  }

  select(line: bigint | null): void {
    if (line !== null && (line < 0n || line >= this.total)) return;
    this.selectedLine = line;
    if (line !== null) this.scrollToLine(line);
    this.render();
    const shown = line === null ? null : this.rows.get(line.toString());
    if (line === null) this.onSelect(null);
    else if (shown) this.onSelect(shown);
    else void this.fetchLines(line, 1).then(([walk]) => { if (this.selectedLine === line) this.onSelect(walk ?? null); });
  }

  private key(event: KeyboardEvent): void {
    const page = BigInt(this.visibleRows());
    const last = this.total - 1n;
    if (last < 0n) return;
    const at = this.selectedLine;
    let next: bigint | null = null;
    switch (event.key) {
      case 'ArrowUp': next = at === null ? 0n : at > 0n ? at - 1n : at; break;
      case 'ArrowDown': next = at === null ? 0n : at < last ? at + 1n : at; break;
      case 'PageUp': next = at === null ? 0n : at - page + 1n > 0n ? at - page + 1n : 0n; break;
      case 'PageDown': next = at === null ? 0n : at + page - 1n < last ? at + page - 1n : last; break;
      case 'Home': next = 0n; break;
      case 'End': next = last; break;
      default:
        if (/^[0-9]$/.test(event.key)) {
          // Digits typed in quick succession make one number, as on the desktop.
          const now = performance.now();
          this.typed = now - this.typedAt < 1000 ? this.typed + event.key : event.key;
          this.typedAt = now;
          next = BigInt(this.typed) <= last ? BigInt(this.typed) : null;
          if (next === null) return;
        } else {
          return;
        }
    }
    event.preventDefault();
    this.select(next);
  }

  private render(): void {
    const rows = this.visibleRows() + 1;
    const generation = ++this.fetchGeneration;
    const missing: bigint[] = [];
    const items: string[] = [];
    this.window.style.transform = `translateY(${this.element.scrollTop}px)`;
    for (let i = 0n; i < BigInt(rows) && this.top + i < this.total; ++i) {
      const line = this.top + i;
      const row = this.rows.get(line.toString());
      if (!row) missing.push(line);
      const selected = line === this.selectedLine;
      items.push(`<div role="option" class="row${selected ? ' selected' : ''}" aria-selected="${selected}" ` +
                 `data-line="${line}" id="walk-${line}">${row ? escapeHtml(row.text) : '…'}</div>`);
    }
    this.window.innerHTML = items.join('');
    if (this.selectedLine !== null) this.element.setAttribute('aria-activedescendant', `walk-${this.selectedLine}`);
    else this.element.removeAttribute('aria-activedescendant');
    for (const row of this.window.querySelectorAll<HTMLElement>('.row')) {
      row.addEventListener('click', () => this.select(BigInt(row.dataset.line!)));
    }
    if (missing.length > 0 && this.early.length === 0) {
      const first = missing[0];
      const count = Number(missing[missing.length - 1] - first) + 1;
      void this.fetchLines(first, count).then((lines) => {
        for (const line of lines) this.rows.set(line.number, line);
        if (this.rows.size > 5000) this.rows = new Map(lines.map((l) => [l.number, l]));
        if (generation === this.fetchGeneration) this.render();
      }).catch(() => {});
    }
  }
}

function escapeHtml(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}
