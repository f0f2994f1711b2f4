// What the graph file readers and writers say, each sentence in German, the source of the
// window's translation, and in English, as the command line prints it. Each holds %1 … for
// what it names.
#pragma once

#include "core_text.h"

namespace kantenfuchs {

/// The context under which the window's translation holds these sentences.
inline constexpr char FileTextContext[] = "kantenfuchs::Files";

/// One sentence in both of its forms.
struct TFileText {
  // One argument list fills both forms, so German and English must hold the same placeholders with
  // the same meanings.
  const char* German;   ///< marked for the window's translation (its English is English)
  // TFileError::Say puts this form into Message and keeps the address of the whole entry, so an
  // entry must outlive every error that mentions it; these constants do.
  const char* English;  ///< as the command line prints it
};

namespace file_texts {

// Reading a file.
inline constexpr TFileText CannotOpen{
    CoreText("kantenfuchs::Files", "Datei kann nicht geöffnet werden: %1"), "cannot open file: %1"};
// Follows a successful open: a read that fails, or a folder, which gives "cannot read file: Is a
// directory". The system's reason stands unchanged in the German form too.
inline constexpr TFileText CannotRead{
    CoreText("kantenfuchs::Files", "Datei kann nicht gelesen werden: %1"), "cannot read file: %1"};
// Folders are sorted out before this is said, so the sentence need not mention them.
inline constexpr TFileText NoRegularFileToRead{
    CoreText("kantenfuchs::Files",
             "Datei kann nicht gelesen werden: Sie ist keine gewöhnliche Datei, sondern eine "
             "Pipe oder ein Gerät"),
    "cannot read file: it is no regular file, but a pipe or a device"};
// The number is the limit, not the file's size: a limit of 16 << 20 bytes reads "16 MiB".
inline constexpr TFileText LargerThanMiB{
    CoreText("kantenfuchs::Files",
             "Datei kann nicht gelesen werden: Sie ist größer als jede Graphdatei (%1 MiB)"),
    "cannot read file: it is larger than any graph file (%1 MiB)"};
// For limits that are no whole number of MiB: 1500000 would be cut to "1 MiB" by the other
// sentence.
inline constexpr TFileText LargerThanBytes{
    CoreText("kantenfuchs::Files",
             "Datei kann nicht gelesen werden: Sie ist größer als jede Graphdatei (%1 Bytes)"),
    "cannot read file: it is larger than any graph file (%1 bytes)"};

// What a graph holds, in either format.
inline constexpr TFileText TooManyPoints{
    CoreText("kantenfuchs::Files", "Mehr Punkte als erlaubt (höchstens %1)"),
    "more points than allowed (at most %1)"};
// Tells the highest accepted count, not how many the file has.
inline constexpr TFileText TooManyConnections{
    CoreText("kantenfuchs::Files", "Mehr Verbindungen als erlaubt (höchstens %1)"),
    "more connections than allowed (at most %1)"};
// Only for a count of exactly 1, which needs the singular, so the minimum must be 2 or more for it
// to appear.
inline constexpr TFileText TooFewPointsOne{
    CoreText("kantenfuchs::Files", "Der Graph hat %1 Punkt; er braucht mindestens %2"),
    "the graph has %1 point; it needs at least %2"};
// Serves zero as well: "the graph has 0 points; it needs at least 1". HasEnough passes the count
// first, then the minimum.
inline constexpr TFileText TooFewPoints{
    CoreText("kantenfuchs::Files", "Der Graph hat %1 Punkte; er braucht mindestens %2"),
    "the graph has %1 points; it needs at least %2"};
// HasEnough gets here only when the points suffice.
inline constexpr TFileText TooFewConnectionsOne{
    CoreText("kantenfuchs::Files", "Der Graph hat %1 Verbindung; er braucht mindestens %2"),
    "the graph has %1 connection; it needs at least %2"};
// WindowLimits and CommandLineLimits both have minimums of 0, which no count falls below; only
// stricter limits lead here.
inline constexpr TFileText TooFewConnections{
    CoreText("kantenfuchs::Files", "Der Graph hat %1 Verbindungen; er braucht mindestens %2"),
    "the graph has %1 connections; it needs at least %2"};
// TConnectionEntry::Length is a std::int32_t: 2147483647 still fits, 2147483648 does not.
inline constexpr TFileText LengthBeyond32Bits{
    CoreText("kantenfuchs::Files", "Die Länge %1 passt nicht in 32 Bit"),
    "the length %1 is beyond 32 bits"};

// The graph text.
inline constexpr TFileText ExpectedConnection{
    CoreText("kantenfuchs::Files", "Erwartet wird 'connection FROM TO [LENGTH]'"),
    "expected 'connection FROM TO [LENGTH]'"};
// One sentence for three fields, without saying which is wrong; only TFileError::Line can narrow
// it down.
inline constexpr TFileText NotDecimalIntegers{
    CoreText("kantenfuchs::Files", "FROM, TO und LENGTH müssen ganze Dezimalzahlen sein"),
    "FROM, TO and LENGTH must be decimal integers"};
// The argument is the end itself, unlike ConnectionEndNamesNoPoint, whose argument is the
// connection.
inline constexpr TFileText EndNamesNoPoint{
    CoreText("kantenfuchs::Files", "Das Ende %1 ist kein Punkt"), "the end %1 names no point"};
// Rejects the whole file, where ExpectedDirective faults only what stands at one place. Both quote
// the same syntax and must change together.
inline constexpr TFileText NotAGraphText{
    CoreText("kantenfuchs::Files",
             "Keine Graphdatei: Erwartet wird 'point NAME' oder 'connection FROM TO [LENGTH]'"),
    "not a graph file: expected 'point NAME' or 'connection FROM TO [LENGTH]'"};
// The quoted words are file syntax and stay untranslated in the German form.
inline constexpr TFileText ExpectedDirective{
    CoreText("kantenfuchs::Files", "Erwartet wird 'point NAME' oder 'connection FROM TO [LENGTH]'"),
    "expected 'point NAME' or 'connection FROM TO [LENGTH]'"};
// A directive takes one line, so the rest of such a name would be read back as a directive of its
// own.
inline constexpr TFileText NameHoldsLineBreak{
    CoreText("kantenfuchs::Files",
             "Der Name von Punkt %1 enthält einen Zeilenumbruch, den der Graphtext nicht "
             "aufnehmen kann"),
    "the name of point %1 holds a line break, which the graph text cannot keep"};
// An unset end is another matter: the graph text keeps it, as UnsetEndInGraphMl tells the user.
inline constexpr TFileText ConnectionEndNamesNoPoint{
    CoreText("kantenfuchs::Files", "Verbindung %1 hat ein Ende, das kein Punkt ist"),
    "connection %1 has an end that names no point"};

// GraphML.
inline constexpr TFileText LengthNotANumber{
    CoreText("kantenfuchs::Files", "Die Länge %1 ist keine Zahl"), "the length %1 is not a number"};
// Separate from LengthNotANumber because 2.5 is a number, yet an integer length cannot hold it.
inline constexpr TFileText LengthNotWhole{
    CoreText("kantenfuchs::Files", "Die Länge %1 ist keine ganze Zahl"),
    "the length %1 is not a whole number"};
// A byte limit alone still lets many elements through: at four bytes for <a/>, 1 MiB has room for
// about 260000.
inline constexpr TFileText FarTooManyElements{
    CoreText("kantenfuchs::Files",
             "Keine Graphdatei: Sie enthält weit mehr XML-Elemente als jede Graphdatei"),
    "not a graph file: it holds far more XML elements than any graph file"};
inline constexpr TFileText BrokenXml{CoreText("kantenfuchs::Files", "Fehlerhaftes XML: %1"),
                                     "broken XML: %1"};
// The brackets belong to the sentence, so the argument is the bare element name: "html" gives "the
// document is <html>, not <graphml>".
inline constexpr TFileText NotGraphMl{
    CoreText("kantenfuchs::Files", "Keine Graphdatei: Das Dokument ist <%1>, nicht <graphml>"),
    "not a graph file: the document is <%1>, not <graphml>"};
// The root element can be right and the file still without a graph, as in <graphml/>.
inline constexpr TFileText NoGraphElement{
    CoreText("kantenfuchs::Files", "Keine Graphdatei: Sie enthält kein <graph>"),
    "not a graph file: it holds no <graph>"};
// GraphML edges refer to nodes by id, so no edge could reach a node without one.
inline constexpr TFileText NodeWithoutId{CoreText("kantenfuchs::Files", "Ein Knoten ohne id"),
                                         "a node without an id"};
// With two nodes of one id, an edge naming it would have no single end.
inline constexpr TFileText SecondNodeWithId{
    CoreText("kantenfuchs::Files", "Ein zweiter Knoten mit der id %1"),
    "a second node with the id %1"};
inline constexpr TFileText EdgeEndNamesNoPoint{
    CoreText("kantenfuchs::Files", "Das Ende %1 der Kante ist kein Punkt"),
    "the edge's end %1 names no point"};
// XML 1.0 bars control characters below U+0020 other than tab, line feed and carriage return, even
// as character references, so escaping is no way out.
inline constexpr TFileText TitleHoldsControl{
    CoreText("kantenfuchs::Files",
             "Der Titel enthält ein Steuerzeichen, das GraphML nicht aufnehmen kann"),
    "the title holds a control character, which GraphML cannot keep"};
// The same XML rule applies; the argument tells which point to rename.
inline constexpr TFileText NameHoldsControl{
    CoreText("kantenfuchs::Files",
             "Der Name von Punkt %1 enthält ein Steuerzeichen, das GraphML nicht aufnehmen kann"),
    "the name of point %1 holds a control character, which GraphML cannot keep"};
// An unset end is -1 in From or To, while a GraphML edge must name both source and target. The
// extension is spelled out here, so a change of GraphTextExtension must be repeated in both forms.
inline constexpr TFileText UnsetEndInGraphMl{
    CoreText("kantenfuchs::Files",
             "Verbindung %1 hat ein offenes Ende, das GraphML nicht ausdrücken kann; speichern "
             "Sie den Graphen als Graphtext (.kfg), der es behält"),
    "connection %1 has an unset end, which GraphML cannot express; save the graph as graph "
    "text (.kfg), which keeps it"};

// Writing a file.
inline constexpr TFileText CannotWrite{
    CoreText("kantenfuchs::Files", "Datei kann nicht geschrieben werden: %1"),
    "cannot write file: %1"};
// Replacing a device or pipe would put an ordinary file in its place instead of writing into it.
inline constexpr TFileText NoRegularFileToWrite{
    CoreText("kantenfuchs::Files",
             "Datei kann nicht geschrieben werden: Sie ist keine gewöhnliche Datei"),
    "cannot write file: it is no regular file"};
// The argument is the number of names. With 2 names, a replacement would give one the new content
// and leave the other with the old.
inline constexpr TFileText HardLinked{
    CoreText("kantenfuchs::Files",
             "Datei kann nicht geschrieben werden: Sie hat %1 Namen (harte Links), und eine "
             "neue Datei würde sie trennen; speichern Sie sie unter einem anderen Namen"),
    "cannot write file: it has %1 names (hard links), and a new file would part them; save it "
    "under another name"};

/// Every sentence above.
inline constexpr const TFileText* All[] = {&CannotOpen,
                                           &CannotRead,
                                           &NoRegularFileToRead,
                                           &LargerThanMiB,
                                           &LargerThanBytes,
                                           &TooManyPoints,
                                           &TooManyConnections,
                                           &TooFewPointsOne,
                                           &TooFewPoints,
                                           &TooFewConnectionsOne,
                                           &TooFewConnections,
                                           &LengthBeyond32Bits,
                                           &ExpectedConnection,
                                           &NotDecimalIntegers,
                                           &EndNamesNoPoint,
                                           &NotAGraphText,
                                           &ExpectedDirective,
                                           &NameHoldsLineBreak,
                                           &ConnectionEndNamesNoPoint,
                                           &LengthNotANumber,
                                           &LengthNotWhole,
                                           &FarTooManyElements,
                                           &BrokenXml,
                                           &NotGraphMl,
                                           &NoGraphElement,
                                           &NodeWithoutId,
                                           &SecondNodeWithId,
                                           &EdgeEndNamesNoPoint,
                                           &TitleHoldsControl,
                                           &NameHoldsControl,
                                           &UnsetEndInGraphMl,
                                           &CannotWrite,
                                           &NoRegularFileToWrite,
                                           &HardLinked};

}  // namespace file_texts
}  // namespace kantenfuchs
