// The window's language: which one a user gets, and that Qt's own texts, the program's
// texts and the core's texts all follow it, and follow a change of it.
#include "language.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <memory>

#include "facts/graph_facts.h"
#include "file_texts.h"
#include "graph_store.h"
#include "search/solve_run.h"

// The declarations let both types travel through QTest's data columns. They specialize a Qt
// template and therefore stand outside the namespace. QList<TLanguage> needs no declaration of its
// own, since Qt handles lists of a declared type.
Q_DECLARE_METATYPE(kantenfuchs::TLanguage)
Q_DECLARE_METATYPE(std::optional<kantenfuchs::TLanguage>)

namespace kantenfuchs {
namespace {

/// The first entry of an edit field's own context menu, without its shortcut.
QString FirstContextEntry() {
  // The field is created anew for each call, so its menu takes its texts from the language
  // installed at that moment.
  QLineEdit edit;
  // The caller owns the returned menu. It is declared after the edit field and so destroyed before
  // it.
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  // Qt puts the shortcut behind a tab in the same text. Cutting there keeps the expected text
  // independent of the platform's key names, while the "&" of the mnemonic stays.
  return menu->actions().constFirst()->text().section(QLatin1Char('\t'), 0, 0);
}

QString CancelCaption() {
  // The box need not be shown, because setting the standard button already creates it with its
  // caption.
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Cancel);
  return box.button(QMessageBox::Cancel)->text();
}

// The same graph is explained each time, so results differ by the lookup alone. An empty lookup
// leaves the core's own wording.
QString HouseReason(const TTextLookup& lookup) {
  TGraphStore store;
  LoadHousePreset(store);
  return QString::fromStdString(
      Explain(store, TSolveMethod::AllEdges, {true, true}, {}, lookup).Text);
}

}  // namespace

// The installed language belongs to the application object and outlasts a single test. Tests that
// depend on it therefore install theirs first, and the two tests of pure name matching do not
// touch it.
class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void preferredLanguage_data();
  void preferredLanguage();
  void languageNamed_data();
  void languageNamed();
  void everyTextFollowsTheLanguage_data();
  void everyTextFollowsTheLanguage();
  void germanReasonsAreTheCommandLines();
  void fileTextsInEitherLanguage();
};

// The list is in the user's order of preference. The first entry that is German or English
// decides, and German is the answer if there is none: {"fr-FR", "en-GB"} skips French and gives
// English, {"fr-FR", "fr"} gives German.
void LanguageTest::preferredLanguage_data() {
  QTest::addColumn<QStringList>("uiLanguages");
  QTest::addColumn<TLanguage>("language");
  QTest::newRow("none, as under the C locale") << QStringList{} << TLanguage::German;
  QTest::newRow("the C locale's name") << QStringList{"C"} << TLanguage::German;
  QTest::newRow("German") << QStringList{"de-DE", "de"} << TLanguage::German;
  QTest::newRow("Austrian German") << QStringList{"de-AT"} << TLanguage::German;
  QTest::newRow("American English") << QStringList{"en-US", "en"} << TLanguage::English;
  QTest::newRow("British English, with an underscore")
      << QStringList{"en_GB"} << TLanguage::English;
  QTest::newRow("upper case") << QStringList{"EN-US"} << TLanguage::English;
  QTest::newRow("French only") << QStringList{"fr-FR", "fr"} << TLanguage::German;
  QTest::newRow("French, then English") << QStringList{"fr-FR", "en-GB"} << TLanguage::English;
  QTest::newRow("German before English") << QStringList{"de-CH", "en-US"} << TLanguage::German;
  QTest::newRow("English before German") << QStringList{"en-US", "de-DE"} << TLanguage::English;
  // Matching takes the whole language code, so "es-ES" is not mistaken for English and falls back
  // to German.
  QTest::newRow("a language that merely starts with e")
      << QStringList{"es-ES"} << TLanguage::German;
}

void LanguageTest::preferredLanguage() {
  QFETCH(QStringList, uiLanguages);
  QFETCH(TLanguage, language);
  QCOMPARE(PreferredLanguage(uiLanguages), language);
}

// Unlike the preference list, a name has to be exactly "de" or "en". Anything else yields an empty
// optional instead of German, so a caller can tell an unknown name from a chosen one.
void LanguageTest::languageNamed_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<std::optional<TLanguage>>("language");
  QTest::newRow("de") << "de" << std::optional(TLanguage::German);
  QTest::newRow("en") << "en" << std::optional(TLanguage::English);
  QTest::newRow("empty") << "" << std::optional<TLanguage>();
  QTest::newRow("fr") << "fr" << std::optional<TLanguage>();
  // "en_GB" is accepted as a preference above, but a locale is not a valid name here.
  QTest::newRow("a whole locale") << "en_US" << std::optional<TLanguage>();
  QTest::newRow("a language's name") << "english" << std::optional<TLanguage>();
}

void LanguageTest::languageNamed() {
  QFETCH(QString, name);
  QFETCH(std::optional<TLanguage>, language);
  QCOMPARE(LanguageNamed(name), language);
}

void LanguageTest::everyTextFollowsTheLanguage_data() {
  QTest::addColumn<QList<TLanguage>>("installed");
  QTest::addColumn<QString>("undo");
  QTest::addColumn<QString>("cancel");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("reason");
  // The pairs in brackets are point and degree: points 0 and 1 have three connections each. The
  // sentence must match to the letter, numbers included.
  const QString germanReason = QStringLiteral(
      "Zwei Punkte haben ungeraden Grad (0 3, 1 3): Jeder Weg über alle Verbindungen beginnt "
      "an einem von ihnen und endet am anderen.");
  const QString englishReason = QStringLiteral(
      "Two points have odd degree (0 3, 1 3): every walk over every connection starts at one "
      "of them and ends at the other.");
  QTest::newRow("German") << QList{TLanguage::German} << "&Rückgängig"
                          << "Abbrechen"
                          << "Überprüfen sie ihre Verbindungen" << germanReason;
  QTest::newRow("English") << QList{TLanguage::English} << "&Undo"
                           << "Cancel"
                           << "Please check your connections" << englishReason;
  // The last language in the list must win. These two rows start with the other one to show that
  // none of its texts remain after the change.
  QTest::newRow("English after German") << QList{TLanguage::German, TLanguage::English} << "&Undo"
                                        << "Cancel"
                                        << "Please check your connections" << englishReason;
  QTest::newRow("German after English")
      << QList{TLanguage::English, TLanguage::German} << "&Rückgängig"
      << "Abbrechen"
      << "Überprüfen sie ihre Verbindungen" << germanReason;
}

void LanguageTest::everyTextFollowsTheLanguage() {
  QFETCH(QList<TLanguage>, installed);
  QFETCH(QString, undo);
  QFETCH(QString, cancel);
  QFETCH(QString, message);
  QFETCH(QString, reason);
  // Installing comes before any widget is built. The helpers create theirs afterwards, so they
  // show the final language.
  for (const TLanguage language : installed) {
    QVERIFY(InstallLanguage(*QCoreApplication::instance(), language));
  }
  QCOMPARE(CurrentLanguage(), installed.constLast());
  // The first two texts come from Qt's own translations and the next two from the program's, so a
  // language that is only half installed fails in one of the pairs.
  QCOMPARE(FirstContextEntry(), undo);
  QCOMPARE(CancelCaption(), cancel);
  QCOMPARE(CoreTextShown(InvalidConnectionsMessage.data()), message);
  QCOMPARE(HouseReason(CoreTextLookup()), reason);
}

void LanguageTest::germanReasonsAreTheCommandLines() {
  QVERIFY(InstallLanguage(*QCoreApplication::instance(), TLanguage::German));
  // The German lookup must return the core's wording unchanged, so both calls have to give the
  // same sentence.
  QCOMPARE(HouseReason(CoreTextLookup()), HouseReason({}));
}

// What the file readers and writers say: German in the German window, and in the English
// one exactly as the command line prints it, naming what it names in the same places.
void LanguageTest::fileTextsInEitherLanguage() {
  // This finds the numbered places %1 to %9 that are filled in later.
  const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
  for (const TFileText* text : file_texts::All) {
    const QString german = QString::fromUtf8(text->German);
    const QString english = QString::fromUtf8(text->English);
    QVERIFY(InstallLanguage(*QCoreApplication::instance(), TLanguage::German));
    QCOMPARE(QCoreApplication::translate(FileTextContext, text->German), german);
    QVERIFY(InstallLanguage(*QCoreApplication::instance(), TLanguage::English));
    // The German sentence is the lookup key in both languages. If it is edited without its
    // translation entry, translate() hands back the German text and this comparison fails.
    QCOMPARE(QCoreApplication::translate(FileTextContext, text->German), english);
    QStringList germanNames;
    QStringList englishNames;
    for (const auto& match : placeholder.globalMatch(german)) germanNames << match.captured();
    for (const auto& match : placeholder.globalMatch(english)) englishNames << match.captured();
    // Sorting allows the two languages a different word order: "%2 %1" and "%1 %2" both become %1,
    // %2. Repeats are kept, so a place used twice in one language must occur twice in the other.
    germanNames.sort();
    englishNames.sort();
    QCOMPARE(germanNames, englishNames);
  }
  // Each sentence is listed once.
  QSet<QString> seen;
  // A set keeps equal sentences once, so a repeated one makes it smaller than the array. As the
  // German text is the key, two entries sharing it could not have different translations.
  for (const TFileText* text : file_texts::All) seen.insert(QString::fromUtf8(text->German));
  // QCOMPARE wants the same type on both sides, hence the conversion of the unsigned std::size.
  QCOMPARE(seen.size(), qsizetype(std::size(file_texts::All)));
}

}  // namespace kantenfuchs

// The tests need a full widget application, both for the edit field and message box and as the
// object the language is installed on.
QTEST_MAIN(kantenfuchs::LanguageTest)
#include "language_test.moc"
