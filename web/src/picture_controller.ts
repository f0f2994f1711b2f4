// The picture's input, for mouse, touch and pen alike (pointer events): in the drawing mode
// a tap puts a point, a drag from one point to another joins them, a long press (or the
// context menu) offers "Umbenennen", "Verbinden", "Löschen", "Länge" and "Punkt
// hinzufügen"; outside it a drag moves a point. The desktop's keys: Delete, F2, Insert,
// Tab through points and connections, Escape. Every edit goes to the graph model; the
// picture itself changes nothing.
import type { GraphModel } from './graph_model';
import { MaxConnections, MaxPoints } from './graph_model';
import { PictureGeometry, type Point2 } from './drawing';
import { t } from './texts';

const LongPressMs = 550;
const MoveTolerance = 8;

export interface PictureHost {
  geometry(): PictureGeometry;
  redraw(): void;
  say(text: string): void;
  selection: { kind: 'point' | 'connection'; index: number } | null;
  rubber: { from: number; to: Point2 } | null;
}

export class PictureController {
  drawing = false;
  private press: { id: number; at: Point2; point: number; moved: boolean; timer: number; shift: boolean; type: string } | null = null;
  private joinFrom = -1; // "Verbinden" from the menu: the next point chosen is joined
  private menu: HTMLElement | null = null;
  private editor: HTMLInputElement | null = null;

  constructor(private readonly element: HTMLElement, private readonly model: GraphModel,
              private readonly host: PictureHost) {
    element.addEventListener('pointerdown', (e) => this.down(e));
    element.addEventListener('pointermove', (e) => this.move(e));
    element.addEventListener('pointerup', (e) => this.up(e));
    element.addEventListener('pointercancel', () => this.cancelPress());
    element.addEventListener('contextmenu', (e) => {
      e.preventDefault();
      if (this.onOverlay(e) || this.menu) return;
      this.openMenu(this.local(e));
    });
    element.addEventListener('dblclick', (e) => {
      if (!this.drawing) return;
      const at = this.local(e);
      const hit = this.hit(at, 'mouse');
      if (hit) this.edit(hit);
    });
    element.addEventListener('keydown', (e) => {
      if (!this.onOverlay(e)) this.key(e);
    });
  }

  private local(e: MouseEvent): Point2 {
    const box = this.element.getBoundingClientRect();
    return { x: e.clientX - box.left, y: e.clientY - box.top };
  }

  private hit(at: Point2, type: string): { kind: 'point' | 'connection'; index: number } | null {
    const g = this.host.geometry();
    const reach = (type === 'touch' ? 22 : 12) * Math.max(1, g.zoom / 1.5);
    const point = g.pointAt(at, reach);
    if (point >= 0) return { kind: 'point', index: point };
    const connection = g.connectionAt(at, reach * 0.7);
    return connection >= 0 ? { kind: 'connection', index: connection } : null;
  }

  /// Whether `e` belongs to the menu or the in-place editor, which sit over the picture.
  private onOverlay(e: Event): boolean {
    return e.target instanceof Element && e.target.closest('.menu, .in-place') !== null;
  }

  private down(e: PointerEvent): void {
    if (e.button !== 0 || this.onOverlay(e)) return;
    this.closeMenu();
    this.element.focus();
    const at = this.local(e);
    const g = this.host.geometry();
    const point = g.pointAt(at, (e.pointerType === 'touch' ? 22 : 12) * Math.max(1, g.zoom / 1.5));
    this.element.setPointerCapture(e.pointerId);
    const timer = window.setTimeout(() => {
      if (this.press && !this.press.moved) {
        this.press = null;
        this.host.rubber = null;
        this.openMenu(at);
      }
    }, LongPressMs);
    this.press = { id: e.pointerId, at, point, moved: false, timer, shift: e.shiftKey, type: e.pointerType };
  }

  private move(e: PointerEvent): void {
    if (!this.press || e.pointerId !== this.press.id) return;
    const at = this.local(e);
    if (!this.press.moved && Math.hypot(at.x - this.press.at.x, at.y - this.press.at.y) < MoveTolerance) return;
    this.press.moved = true;
    window.clearTimeout(this.press.timer);
    if (this.press.point >= 0 && this.drawing && !this.press.shift) {
      this.host.rubber = { from: this.press.point, to: at };
      this.host.redraw();
    }
  }

  private up(e: PointerEvent): void {
    const press = this.press;
    if (!press || e.pointerId !== press.id) return;
    window.clearTimeout(press.timer);
    this.press = null;
    this.host.rubber = null;
    const at = this.local(e);
    const g = this.host.geometry();
    if (press.moved && press.point >= 0) {
      const target = g.pointAt(at, (press.type === 'touch' ? 22 : 12) * Math.max(1, g.zoom / 1.5));
      if (this.drawing && !press.shift) {
        // A drag from one point to another joins them; one that ends elsewhere makes nothing.
        if (target >= 0 && target !== press.point) this.join(press.point, target);
        else this.host.redraw();
      } else {
        const u = g.toUnit(at);
        this.model.move(press.point, u.x, u.y, g.unitPlacesNow());
      }
      return;
    }
    if (press.moved) {
      this.host.redraw();
      return;
    }
    // A tap.
    if (this.joinFrom >= 0) {
      const target = g.pointAt(at, 22);
      if (target >= 0 && target !== this.joinFrom) this.join(this.joinFrom, target);
      this.joinFrom = -1;
      return;
    }
    const hit = this.hit(at, press.type);
    if (hit) {
      this.select(hit);
    } else if (this.drawing) {
      this.addPointAt(at);
    } else {
      this.select(null);
    }
  }

  private cancelPress(): void {
    if (this.press) window.clearTimeout(this.press.timer);
    this.press = null;
    this.host.rubber = null;
    this.host.redraw();
  }

  private select(item: { kind: 'point' | 'connection'; index: number } | null): void {
    this.host.selection = item;
    this.host.redraw();
    this.describe();
  }

  /// Names the selection in the line under the picture: "Punkt 2: Südufer, 3 Verbindungen".
  describe(): void {
    const s = this.host.selection;
    const graph = this.model.current;
    if (!s) return this.host.say('');
    if (s.kind === 'point') {
      const count = graph.connections.filter((c) => c.from === s.index || c.to === s.index).length;
      this.host.say(t('TDrawingMode', 'Punkt %1: %2, %3 Verbindungen', s.index, graph.points[s.index].name, count));
    } else {
      const c = graph.connections[s.index];
      const name = (p: number) => (p >= 0 ? graph.points[p].name : 'offen');
      this.host.say(t('TDrawingMode', 'Verbindung %1: %2 – %3, Länge %4', s.index, name(c.from), name(c.to), c.length));
    }
  }

  private addPointAt(at: Point2): void {
    const g = this.host.geometry();
    const u = g.toUnit(at);
    if (!this.model.addPoint(u.x, u.y, g.unitPlacesNow())) this.host.say(t('TDrawingMode', 'Höchstens 10 Punkte.'));
  }

  private join(a: number, b: number): void {
    if (!this.model.connect(a, b)) this.host.say(t('TDrawingMode', 'Höchstens 100 Verbindungen.'));
  }

  /// Puts a point in the freest place: the unit place farthest from every other point.
  addFreePoint(): void {
    const g = this.host.geometry();
    const units = g.unitPlacesNow();
    let best = { x: 0.5, y: 0.5 }, bestDistance = -1;
    for (let i = 0; i <= 10; ++i) {
      for (let j = 0; j <= 10; ++j) {
        const c = { x: i / 10, y: j / 10 };
        const d = Math.min(...units.map((u) => Math.hypot(u.x - c.x, u.y - c.y)), 10);
        if (d > bestDistance) { best = c; bestDistance = d; }
      }
    }
    if (!this.model.addPoint(best.x, best.y, units)) this.host.say(t('TDrawingMode', 'Höchstens 10 Punkte.'));
  }

  deleteSelection(): void {
    const s = this.host.selection;
    if (!s) return;
    this.host.selection = null;
    if (s.kind === 'point') this.model.removePoint(s.index);
    else this.model.removeConnection(s.index);
  }

  /// Edits a point's name or a connection's length in place: Enter takes it, Escape drops it.
  edit(item: { kind: 'point' | 'connection'; index: number }): void {
    this.closeEditor();
    const g = this.host.geometry();
    const at = item.kind === 'point' ? g.places[item.index] : g.curve(item.index)?.middle;
    if (!at) return;
    const input = document.createElement('input');
    input.className = 'in-place';
    if (item.kind === 'point') {
      input.value = this.model.current.points[item.index].name;
      input.maxLength = 10;
      input.setAttribute('aria-label', t('TDrawingMode', 'Name des Punktes'));
    } else {
      input.type = 'number';
      input.value = String(this.model.current.connections[item.index].length);
      input.setAttribute('aria-label', t('TDrawingMode', 'Länge der Verbindung'));
    }
    input.style.left = `${at.x + 10}px`;
    input.style.top = `${at.y - 14}px`;
    input.addEventListener('keydown', (e) => {
      e.stopPropagation();
      if (e.key === 'Enter') {
        const value = input.value;
        this.closeEditor();
        if (item.kind === 'point') this.model.rename(item.index, value);
        else if (/^-?\d+$/.test(value.trim())) this.model.setLength(item.index, Number(value));
        this.element.focus();
      } else if (e.key === 'Escape') {
        this.closeEditor();
        this.element.focus();
      }
    });
    this.element.append(input);
    this.editor = input;
    input.focus();
    input.select();
  }

  private closeEditor(): void {
    this.editor?.remove();
    this.editor = null;
  }

  private openMenu(at: Point2): void {
    this.closeMenu();
    const hit = this.hit(at, 'touch');
    const menu = document.createElement('div');
    menu.className = 'menu';
    menu.setAttribute('role', 'menu');
    const add = (label: string, action: () => void) => {
      const item = document.createElement('button');
      item.setAttribute('role', 'menuitem');
      item.textContent = label;
      item.addEventListener('click', () => {
        this.closeMenu();
        action();
      });
      menu.append(item);
    };
    if (hit?.kind === 'point') {
      this.select(hit);
      add(t('TDrawingMode', 'Umbenennen'), () => this.edit(hit));
      add(t('TDrawingMode', 'Verbinden'), () => {
        this.joinFrom = hit.index;
        this.host.say(t('TDrawingMode', 'Ziehen Sie von einem Punkt zum anderen, um sie zu verbinden.'));
      });
      add(t('TDrawingMode', 'Löschen'), () => this.deleteSelection());
    } else if (hit?.kind === 'connection') {
      this.select(hit);
      add(t('TDrawingMode', 'Länge'), () => this.edit(hit));
      add(t('TDrawingMode', 'Löschen'), () => this.deleteSelection());
    } else {
      add(t('TDrawingMode', 'Punkt hinzufügen'), () => this.addPointAt(at));
    }
    menu.style.left = `${at.x}px`;
    menu.style.top = `${at.y}px`;
    this.element.append(menu);
    this.menu = menu;
    (menu.firstElementChild as HTMLElement | null)?.focus();
    menu.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') {
        this.closeMenu();
        this.element.focus();
      }
    });
  }

  closeMenu(): void {
    this.menu?.remove();
    this.menu = null;
  }

  private key(e: KeyboardEvent): void {
    if (!this.drawing) return;
    const graph = this.model.current;
    const items = [...graph.points.map((_, index) => ({ kind: 'point' as const, index })),
                   ...graph.connections.map((_, index) => ({ kind: 'connection' as const, index }))];
    const at = this.host.selection
      ? items.findIndex((i) => i.kind === this.host.selection!.kind && i.index === this.host.selection!.index) : -1;
    switch (e.key) {
      case 'Delete':
        this.deleteSelection();
        break;
      case 'F2':
        if (this.host.selection) this.edit(this.host.selection);
        break;
      case 'Insert':
        this.addFreePoint();
        break;
      case 'Tab':
        if (items.length === 0) return;
        this.select(items[(at + (e.shiftKey ? items.length - 1 : 1) + items.length) % items.length]);
        break;
      case 'Enter':
        if (this.joinFrom >= 0 && this.host.selection?.kind === 'point') {
          this.join(this.joinFrom, this.host.selection.index);
          this.joinFrom = -1;
        }
        break;
      case 'ContextMenu': {
        const s = this.host.selection;
        const g = this.host.geometry();
        this.openMenu(s?.kind === 'point' ? g.places[s.index] : { x: 10, y: 10 });
        break;
      }
      case 'Escape':
        if (this.joinFrom >= 0) this.joinFrom = -1;
        else if (this.host.selection) this.select(null);
        else return;
        break;
      default:
        return;
    }
    e.preventDefault();
    e.stopPropagation();
  }
}

export { MaxConnections, MaxPoints };
