/*
 * Chooses the window's language, installs the translator for it and looks up texts in it.
 * InstallLanguage first takes away the translators it finds by object name under the application,
 * then notes the language in a property of the application and loads one translation file.
 * CurrentLanguage reads that property back, so the state lives with the application object. The
 * lookups at the end go through QCoreApplication::translate and so follow whatever translator is
 * installed when they are called.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core_text.h"
#include "text.h"

namespace kantenfuchs {
namespace {

/// The object name of the translators this file installs, so that a new language
/// replaces them.
constexpr char TranslatorName[] = "kantenfuchs-language";
/// The application's property that holds the language installed last.
constexpr char LanguageProperty[] = "kantenfuchs-language";

/// Loads `file` from `folder` into a translator owned by `application` and installs it.
bool Install(QCoreApplication& application, const QString& file, const QString& folder) {
  auto* translator = new QTranslator(&application);
  translator->setObjectName(QLatin1String(TranslatorName));
  // A translator that failed to load is deleted at once; as a child of the application it would
  // otherwise live on until the next change of language.
  if (!translator->load(file, folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace

std::optional<TLanguage> LanguageNamed(const QString& name) {
  if (name == QLatin1String("de")) return TLanguage::German;
  if (name == QLatin1String("en")) return TLanguage::English;
  return std::nullopt;
}

TLanguage PreferredLanguage(const QStringList& uiLanguages) {
  for (const QString& language : uiLanguages) {
    // Keeps what stands before the first "-" or "_": "de-AT" gives "de", "en_US" gives "en". "C"
    // stays "C" and matches neither.
    const QString code = language.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    if (code.compare(QLatin1String("de"), Qt::CaseInsensitive) == 0) return TLanguage::German;
    if (code.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) return TLanguage::English;
  }
  return TLanguage::German;
}

TLanguage SystemLanguage() {
  return PreferredLanguage(QLocale::system().uiLanguages());
}

bool InstallLanguage(QCoreApplication& application, TLanguage language) {
  const auto old = application.findChildren<QTranslator*>(QLatin1String(TranslatorName),
                                                          Qt::FindDirectChildrenOnly);
  for (QTranslator* translator : old) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  // Set before loading, so CurrentLanguage names the chosen language even when Install returns
  // false.
  application.setProperty(LanguageProperty, static_cast<int>(language));
  if (language == TLanguage::German) {
    // The program's texts are German as written; only Qt's own need a translation.
    return Install(application, QStringLiteral("qtbase_de"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  // Qt's own texts are English as written.
  return Install(application, QStringLiteral("kantenfuchs_en"), QStringLiteral(":/i18n"));
}

TLanguage CurrentLanguage() {
  const QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return TLanguage::German;
  const QVariant value = application->property(LanguageProperty);
  return value.isValid() ? static_cast<TLanguage>(value.toInt()) : TLanguage::German;
}

QString CoreTextShown(const char* text) {
  return QCoreApplication::translate(CoreTextContext, text);
}

TTextLookup CoreTextLookup() {
  // Translates at the time of the call, so a lookup kept over a change of language gives the new
  // texts.
  return [](const char* text) { return CoreTextShown(text).toStdString(); };
}

QString FileErrorShown(const TFileError& error) {
  std::string message = error.Message;
  if (error.Sentence.Said != nullptr) {
    // The sentence is translated before its arguments go in: filled in, it would no longer match
    // the text the translation is looked up by.
    message = FillArguments(
        QCoreApplication::translate(FileTextContext, error.Sentence.Said->German).toStdString(),
        error.Sentence.Arguments);
  }
  const std::string text = error.TextWith(message);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kantenfuchs
