/*
 * Checks the operations that edit, validate and compare a graph store, and the text functions that
 * limit, fold and clean up strings. Nearly every test builds its own store, from the house preset
 * or from a list of connections, applies one operation and compares the fields afterwards, so no
 * state passes between tests. Where rules have many edge cases, a case struct carries input and
 * expected result, a parameterised test runs the operation on it, and the case's label becomes
 * part of the test name.
 */
#include "graph_store.h"

#include <gtest/gtest.h>

#include <utility>

#include "recording_view.h"
#include "text.h"

namespace kantenfuchs {
namespace {

using testing::MakeGraph;

// Copies the names in index order, so that one comparison covers the number of points, their order
// and their names.
std::vector<std::string> PointNames(const TGraphStore& store) {
  std::vector<std::string> names;
  for (const TGraphPoint& p : store.Points) names.push_back(p.Name);
  return names;
}

// The store is filled and altered before the reset, because a reset of a fresh store would not
// show whether old names, ends or lengths survive.
TEST(GraphStore, ResetAfterPresetForgetsEverything) {
  TGraphStore store;
  LoadHousePreset(store);
  SetPointName(store, 1, "Dach");
  UpdateConnection(store, 0, 0, 1, 7);
  UpdateConnection(store, 1, 0, 2, -3);
  ResetGraph(store, 3, 2);
  EXPECT_EQ(PointNames(store), (std::vector<std::string>{"0", "1", "2"}));
  // An assertion rather than an expectation: the loop below indexes two connections and must not
  // run on a shorter vector.
  ASSERT_EQ(store.Connections.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const TConnection& c = store.Connections[i];
    // An end of -1 means that no point has been chosen yet; it lies outside the point indices,
    // which is why the validity check at the end returns false.
    EXPECT_EQ(c.FromPoint, -1);
    EXPECT_EQ(c.ToPoint, -1);
    EXPECT_EQ(c.Length, 1);
    EXPECT_FALSE(c.Used);
    EXPECT_EQ(c.Name, std::to_string(i));
  }
  EXPECT_FALSE(ConnectionsValid(store));
}

// Starts from a store larger than the house in both points and connections, so that anything the
// preset fails to replace shows up as a surplus entry.
TEST(GraphStore, PresetIsTheHouse) {
  TGraphStore store;
  ResetGraph(store, 10, 100);
  LoadHousePreset(store);
  EXPECT_EQ(PointNames(store), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  const std::vector<std::pair<int, int>> expected{{0, 1}, {0, 2}, {0, 3}, {1, 2},
                                                  {1, 3}, {2, 3}, {2, 4}, {3, 4}};
  ASSERT_EQ(store.Connections.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The order of the ends counts as well as the pair: each connection is stored with its lower
    // point first. The streamed index tells which connection failed.
    EXPECT_EQ(store.Connections[i].FromPoint, expected[i].first) << i;
    EXPECT_EQ(store.Connections[i].ToPoint, expected[i].second) << i;
    EXPECT_EQ(store.Connections[i].Length, 1) << i;
    EXPECT_EQ(store.Connections[i].Name, std::to_string(i));
  }
  EXPECT_TRUE(ConnectionsValid(store));
}

struct NameCase {
  // Becomes the suffix of the test name, so it must consist of letters, digits or underscores and
  // be unique within its suite.
  const char* label;
  std::string input;
  std::string stored;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the case type. Without it, failures would show the struct as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.label;
}

// Adds no set-up of its own; it only ties the parameter type to the suite name that the test and
// its instantiation share.
class SetPointNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SetPointNameTest, KeepsAtMostTenCharacters) {
  TGraphStore store;
  LoadHousePreset(store);
  SetPointName(store, 4, GetParam().input);
  EXPECT_EQ(store.Points[4].Name, GetParam().stored);
}

// The limit is ten characters, not bytes: ten umlauts fill 20 bytes and stay whole, while the x
// after them is the eleventh character and goes. A byte that starts no valid sequence counts as
// one character, so \xff leaves room for nine digits. That literal is split because a hex escape
// would otherwise swallow the digits after it.
INSTANTIATE_TEST_SUITE_P(
    Names, SetPointNameTest,
    ::testing::Values(NameCase{"Short", "Dach", "Dach"}, NameCase{"Empty", "", ""},
                      NameCase{"TwelveCut", "abcdefghijkl", "abcdefghij"},
                      NameCase{"ExactlyTen", "0123456789", "0123456789"},
                      NameCase{"BlanksKept", " a b ", " a b "},
                      // Umlauts take two bytes each; the cut counts characters.
                      NameCase{"UmlautsCountOnce", "ÄÖÜäöüßÄÖÜx", "ÄÖÜäöüßÄÖÜ"},
                      NameCase{"FourByteCharacters", "😀😀😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀😀"},
                      NameCase{"MalformedByteIsOneCharacter",
                               "\xff"
                               "123456789AB",
                               "\xff"
                               "123456789"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(GraphStore, SetPointNameOutsideThePointsChangesNothing) {
  TGraphStore store;
  LoadHousePreset(store);
  // The house has points 0 to 4, so 5 is the first index past the end and -1 the nearest one below
  // the start.
  SetPointName(store, 5, "x");
  SetPointName(store, -1, "x");
  EXPECT_EQ(PointNames(store), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

struct UpdateCase {
  const char* label;
  std::int32_t from, to, length;
  // The state of connection 0 after the update; a refused end is expected to keep its starting
  // value, 0 or 1.
  std::int32_t expectFrom, expectTo, expectLength;
};
void PrintTo(const UpdateCase& c, std::ostream* os) {
  *os << c.label;
}

class UpdateConnectionTest : public ::testing::TestWithParam<UpdateCase> {};

// Five points; the connection starts as 0 <=> 1 with length 1.
TEST_P(UpdateConnectionTest, AppliesTheSaveRules) {
  const UpdateCase& c = GetParam();
  // The second connection is there only to show that an update reaches no index but its own.
  TGraphStore store = MakeGraph(5, {{0, 1}, {3, 4}});
  UpdateConnection(store, 0, c.from, c.to, c.length);
  EXPECT_EQ(store.Connections[0].FromPoint, c.expectFrom);
  EXPECT_EQ(store.Connections[0].ToPoint, c.expectTo);
  EXPECT_EQ(store.Connections[0].Length, c.expectLength);
  EXPECT_EQ(store.Connections[1].FromPoint, 3);  // the other connection is left alone
}

// Equal requested ends refuse the whole update, length included. Otherwise each end is judged by
// itself: -1, 3 keeps the 0 and takes the 3. The length is taken even when both ends are refused,
// and it may be zero, negative or the largest 32-bit value. Equality is tested on the requested
// ends, not on the result, as the last case shows.
INSTANTIATE_TEST_SUITE_P(
    Rules, UpdateConnectionTest,
    ::testing::Values(UpdateCase{"EqualEndsChangeNothing", 1, 1, 9, 0, 1, 1},
                      UpdateCase{"FromOutOfRangeKept", -1, 3, 4, 0, 3, 4},
                      UpdateCase{"ToOutOfRangeKept", 2, 7, 0, 2, 1, 0},
                      UpdateCase{"BothOutOfRangeLengthStillTaken", 5, 7, -8, 0, 1, -8},
                      UpdateCase{"BothTaken", 4, 2, 2147483647, 4, 2, 2147483647},
                      // 7 is refused, 0 equals the kept end: the connection becomes 0 <=> 0.
                      UpdateCase{"CanLeaveEqualEnds", 7, 0, 3, 0, 0, 3}),
    [](const auto& info) { return std::string(info.param.label); });

// With a single connection, 1 is the first index past the end; neither call may touch connection 0
// or fail.
TEST(GraphStore, UpdateConnectionOutsideTheConnectionsChangesNothing) {
  TGraphStore store = MakeGraph(5, {{0, 1}});
  UpdateConnection(store, 1, 2, 3, 4);
  UpdateConnection(store, -1, 2, 3, 4);
  EXPECT_EQ(store.Connections[0].FromPoint, 0);
  EXPECT_EQ(store.Connections[0].Length, 1);
}

struct ValidityCase {
  const char* label;
  std::int32_t points;
  std::vector<testing::TConnectionSpec> connections;
  bool valid;
};
void PrintTo(const ValidityCase& c, std::ostream* os) {
  *os << c.label;
}

class ConnectionsValidTest : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(ConnectionsValidTest, ChecksEveryConnection) {
  EXPECT_EQ(ConnectionsValid(MakeGraph(GetParam().points, GetParam().connections)),
            GetParam().valid);
}

// No connections means nothing to object to, so the graph is valid. Parallel connections are
// allowed in either direction, but a loop such as 2-2 is not, even after a valid connection. With
// four points the highest index is 3, so an end of 4 is refused. With one point the only ends in
// range are 0 and 0, which form a loop.
INSTANTIATE_TEST_SUITE_P(Graphs, ConnectionsValidTest,
                         ::testing::Values(ValidityCase{"NoConnections", 3, {}, true},
                                           ValidityCase{"Parallel", 2, {{0, 1}, {1, 0}}, true},
                                           ValidityCase{"Loop", 3, {{0, 1}, {2, 2}}, false},
                                           ValidityCase{"UnsetEnd", 4, {{-1, 3}}, false},
                                           ValidityCase{"EndPastLastPoint", 4, {{0, 4}}, false},
                                           ValidityCase{"OnePointNeverValid", 1, {{0, 0}}, false}),
                         [](const auto& info) { return std::string(info.param.label); });

/// One change a user may make to the house, and whether a solve sees it.
struct SameGraphCase {
  const char* label;
  // A plain function pointer, so the lambdas given here cannot capture anything.
  void (*change)(TGraphStore&);
  bool same;
};
void PrintTo(const SameGraphCase& c, std::ostream* os) {
  *os << c.label;
}

class SameGraphTest : public ::testing::TestWithParam<SameGraphCase> {};

// The change is made to a copy, leaving the house as reference. Both argument orders are compared
// because the answer must not depend on which graph comes first, for instance when one has a point
// more.
TEST_P(SameGraphTest, SeesWhatASolveSees) {
  TGraphStore house;
  LoadHousePreset(house);
  TGraphStore changed = house;
  GetParam().change(changed);
  EXPECT_EQ(SameGraph(house, changed), GetParam().same);
  EXPECT_EQ(SameGraph(changed, house), GetParam().same);
}

// Names, lengths, ends and the number of points and connections all make a difference. Direction
// does too: 0-1 turned into 1-0 counts as another graph although it joins the same points.
INSTANTIATE_TEST_SUITE_P(
    Changes, SameGraphTest,
    ::testing::Values(
        SameGraphCase{"Unchanged", [](TGraphStore&) {}, true},
        SameGraphCase{"MarksOfASearch",
                      [](TGraphStore& g) {
                        // Visited and Used are working marks of a search, not part of the graph
                        // the user entered, so they must not make two graphs differ.
                        g.Points[0].Visited = true;
                        g.Connections[1].Used = true;
                      },
                      true},
        SameGraphCase{"Renamed", [](TGraphStore& g) { g.Points[2].Name = "Dach"; }, false},
        SameGraphCase{"Longer", [](TGraphStore& g) { g.Connections[3].Length = 2; }, false},
        SameGraphCase{"OtherEnd", [](TGraphStore& g) { g.Connections[0].ToPoint = 4; }, false},
        SameGraphCase{
            "EndsSwapped",
            [](TGraphStore& g) { std::swap(g.Connections[0].FromPoint, g.Connections[0].ToPoint); },
            false},
        SameGraphCase{"PointAdded", [](TGraphStore& g) { g.Points.push_back({"5"}); }, false},
        SameGraphCase{"ConnectionRemoved", [](TGraphStore& g) { g.Connections.pop_back(); },
                      false}),
    [](const auto& info) { return std::string(info.param.label); });

struct CaseFoldCase {
  const char* label;
  std::string a, b;
  bool same;
};
void PrintTo(const CaseFoldCase& c, std::ostream* os) {
  *os << c.label;
}

class SameTextIgnoringCaseTest : public ::testing::TestWithParam<CaseFoldCase> {};

// Compares both ways round, so that folding only one of the two arguments would be noticed.
TEST_P(SameTextIgnoringCaseTest, FoldsAsciiAndGermanLetters) {
  EXPECT_EQ(SameTextIgnoringCase(GetParam().a, GetParam().b), GetParam().same);
  EXPECT_EQ(SameTextIgnoringCase(GetParam().b, GetParam().a), GetParam().same);
}

// Upper and lower case of the accented letters lie 0x20 apart, as Ä (U+00C4) and ä (U+00E4) do. So
// do the signs × (U+00D7) and ÷ (U+00F7), which must stay different, and the lone bytes \xc3 and
// \xe3, which are no characters at all.
INSTANTIATE_TEST_SUITE_P(
    Texts, SameTextIgnoringCaseTest,
    ::testing::Values(CaseFoldCase{"Ascii", "Dach", "dACH", true},
                      CaseFoldCase{"Umlauts", "ÄÖÜäöü", "äöüÄÖÜ", true},
                      CaseFoldCase{"Accented", "Élan", "éLAN", true},
                      CaseFoldCase{"UmlautIsNotPlainVowel", "Ä", "A", false},
                      CaseFoldCase{"Prefix", "ab", "abc", false},
                      CaseFoldCase{"Empty", "", "", true},
                      CaseFoldCase{"DigitsAndSigns", "a-1", "A-1", true},
                      CaseFoldCase{"MultiplicationSignIsNotALetter", "×", "÷", false},
                      CaseFoldCase{"MalformedBytesCompareAsThemselves", "\xc3", "\xe3", false}),
    [](const auto& info) { return std::string(info.param.label); });

// Shared by the two suites below, which clean text to different degrees.
struct Utf8Case {
  const char* label;
  std::string input, output;
};
void PrintTo(const Utf8Case& c, std::ostream* os) {
  *os << c.label;
}

class WellFormedUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

// An ill-formed part is the longest start of a valid sequence, or else a single byte. \xe2\x82
// could still have become a character and gives one replacement; in \xe0\x80\xaf the second byte
// already rules out a valid sequence, so each of the three bytes is replaced separately.
TEST_P(WellFormedUtf8Test, ReplacesEachIllFormedPartOnce) {
  EXPECT_EQ(WellFormedUtf8(GetParam().input), GetParam().output);
}

// U+FFFD, the replacement character, in UTF-8. It is a macro because only literals join with their
// neighbours at compile time; the joints also end hex escapes before a following letter such as b.
#define FFFD "\xEF\xBF\xBD"
// The limits are tested from both sides: U+D7FF, just below the surrogates, and U+10FFFF, the last
// code point, pass unchanged, while \xed\xa0 and \xf4\x90 begin values just beyond them and are
// replaced byte by byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, WellFormedUtf8Test,
    ::testing::Values(Utf8Case{"AsciiUnchanged", "Dach 1", "Dach 1"},
                      Utf8Case{"TwoThreeAndFourBytesUnchanged", "ä€😀", "ä€😀"},
                      Utf8Case{"Empty", "", ""},
                      Utf8Case{"StrayByte",
                               "a\xff"
                               "b",
                               "a" FFFD "b"},
                      Utf8Case{"LoneContinuation", "\x80", FFFD},
                      Utf8Case{"CutOffAtTheEnd", "x\xe2\x82", "x" FFFD},
                      Utf8Case{"CutOffBeforeAnotherCharacter", "\xf0\x9f\x98x", FFFD "x"},
                      Utf8Case{"OverlongTwoBytes", "\xc0\xaf", FFFD FFFD},
                      Utf8Case{"OverlongThreeBytes", "\xe0\x80\xaf", FFFD FFFD FFFD},
                      Utf8Case{"Surrogate", "\xed\xa0\x80", FFFD FFFD FFFD},
                      Utf8Case{"LastBeforeSurrogates", "\xed\x9f\xbf", "\xed\x9f\xbf"},
                      Utf8Case{"BeyondUnicode", "\xf4\x90\x80\x80", FFFD FFFD FFFD FFFD},
                      Utf8Case{"LastCodePoint", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"}),
    [](const auto& info) { return std::string(info.param.label); });

class PrintableTextTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(PrintableTextTest, KeepsNoControlCharacter) {
  EXPECT_EQ(PrintableText(GetParam().input), GetParam().output);
}

// Each line break or tab character gives one blank, so \r\n gives two. Of a terminal sequence only
// the escape byte is replaced and [31m stays as text. That input states its length of 10, since
// the zero byte inside would otherwise end it early. U+00A0 and U+00A9 share the lead byte \xc2
// with the C1 controls, so the second byte has to decide.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableTextTest,
    ::testing::Values(Utf8Case{"PlainUnchanged", "Köln a&b 😀", "Köln a&b 😀"},
                      Utf8Case{"LineBreaksAndTabsBecomeBlanks", "x\ny\r\nz\tw\v\f", "x y  z w  "},
                      Utf8Case{"OtherC0Replaced", std::string("a\x1b[31mb\0c\x01", 10),
                               "a" FFFD "[31mb" FFFD "c" FFFD},
                      Utf8Case{"DeleteReplaced", "a\x7f", "a" FFFD},
                      // U+0085 (next line) and U+009B (a terminal's command start) are C1.
                      Utf8Case{"C1Replaced",
                               "a\xc2\x85"
                               "b\xc2\x9b",
                               "a" FFFD "b" FFFD},
                      // The first and the last C1 control, U+0080 and U+009F.
                      Utf8Case{"C1EndsReplaced",
                               "a\xc2\x80"
                               "b\xc2\x9f",
                               "a" FFFD "b" FFFD},
                      Utf8Case{"BeyondC1Kept", "\xc2\xa0\xc2\xa9", "\xc2\xa0\xc2\xa9"},
                      Utf8Case{"IllFormedStillReplaced", "a\xff", "a" FFFD}),
    [](const auto& info) { return std::string(info.param.label); });
#undef FFFD

}  // namespace
}  // namespace kantenfuchs
