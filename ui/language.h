// The language the window speaks: German, the program's own, or English. Qt's own texts
// (file, print and message dialogs, the edit fields' menus) follow the same language.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "facts/graph_facts.h"
#include "graph_file.h"

class QCoreApplication;

namespace kantenfuchs {

enum class TLanguage { German, English };

/// The language a `--lang` value names ("de" or "en"); none for any other value.
std::optional<TLanguage> LanguageNamed(const QString& name);

/// The language for a user who prefers `uiLanguages` in this order (as
/// QLocale::uiLanguages gives them): the first that is German or English, else German,
/// the program's own language (the C locale included).
TLanguage PreferredLanguage(const QStringList& uiLanguages);

/// The system's choice: PreferredLanguage of the system locale's UI languages.
TLanguage SystemLanguage();

/// Makes `language` the window's language: installs the program's translation and Qt's
/// own for it into `application`, replacing those installed before. Returns false when a
/// translation that should be there could not be loaded (the texts then stay as written).
bool InstallLanguage(QCoreApplication& application, TLanguage language);

/// The language installed last; German before any was installed.
TLanguage CurrentLanguage();

/// A text of the core (marked by CoreText, UTF-8) in the window's language: as written when
/// the translation has none.
QString CoreTextShown(const char* text);
/// The core's texts in the window's language, as UTF-8, for the reasons.
TTextLookup CoreTextLookup();
/// Why a graph file could not be read or written, as TFileError::Text() says it, in the
/// window's language: "FILE:LINE: message". The system's own reasons (strerror) and the
/// XML parser's stay as they give them.
QString FileErrorShown(const TFileError& error);

}  // namespace kantenfuchs
