// The page's texts: German, the program's own language, or English. Where the page shows
// what the desktop shows, the English text comes from the desktop's own translation
// (ui/translations/kantenfuchs_en.ts, turned into texts-en.json by the build); the few texts
// of the page alone are translated here.

export type Language = 'de' | 'en';

type Dictionary = Record<string, Record<string, string>>;

/// Texts the desktop does not show, by the page's own context.
const pageTexts: Record<string, string> = {
  'Lösen': 'Solve',
  'Speichern': 'Save',
  'Beispiele': 'Examples',
  'Beispiel wählen': 'Choose an example',
  'Neu': 'New',
  'Rückgängig': 'Undo',
  'Wiederholen': 'Redo',
  'Vollbild': 'Full screen',
  'Wege als CSV': 'Walks as CSV',
  'Bild als PNG': 'Picture as PNG',
  'Bild als SVG': 'Picture as SVG',
  'Als GraphML': 'As GraphML',
  'Als Graphtext': 'As graph text',
  'Sprache': 'Language',
  'Lösungen': 'Solutions',
  'Methode': 'Method',
  'Bild': 'Picture',
  'Die Engine lädt …': 'The engine is loading …',
  'Gehe zu Weg Nr.': 'Go to walk no.',
  'Länge der Verbindung': 'Length of the connection',
  'Name des Punktes': 'Name of the point',
  'Punkt %1: %2, %3 Verbindungen': 'Point %1: %2, %3 connections',
  'Verbindung %1: %2 – %3, Länge %4': 'Connection %1: %2 – %3, length %4',
  'Höchstens 10 Punkte.': 'At most 10 points.',
  'Höchstens 100 Verbindungen.': 'At most 100 connections.',
  'Ziehen Sie von einem Punkt zum anderen, um sie zu verbinden.': 'Drag from one point to another to join them.',
};

let english: Dictionary = {};
let language: Language = 'de';

/// Loads the desktop's English texts (from texts-en.json beside the page).
export async function loadEnglish(url: string): Promise<void> {
  english = (await (await fetch(url)).json()) as Dictionary;
}

export function setLanguage(l: Language): void {
  language = l;
  document.documentElement.lang = l;
}
export function currentLanguage(): Language {
  return language;
}

/// The browser's language: English where it is English, German otherwise, as the desktop
/// follows the system's.
export function browserLanguage(): Language {
  const first = (navigator.languages?.[0] ?? navigator.language ?? '').toLowerCase();
  return first.startsWith('en') ? 'en' : 'de';
}

/// `german` in the page's language: the desktop's translation in `context`, else the
/// page's own; %1, %2 … filled with `args`.
export function t(context: string, german: string, ...args: (string | number)[]): string {
  let text = german;
  if (language === 'en') {
    text = english[`kantenfuchs::${context}`]?.[german] ?? pageTexts[german] ?? anyContext(german) ?? german;
  }
  return args.reduce<string>((s, arg, i) => s.split(`%${i + 1}`).join(String(arg)), text);
}

/// The desktop's English for `german` in whichever context has it.
function anyContext(german: string): string | undefined {
  for (const messages of Object.values(english)) if (messages[german]) return messages[german];
  return undefined;
}

/// Every text of a desktop context in English, for the engine's reasons.
export function englishContext(context: string): Record<string, string> {
  return english[`kantenfuchs::${context}`] ?? {};
}
