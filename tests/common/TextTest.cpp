/*
 * Checks the shared text helpers against exact expected results, broken input included. The larger
 * tests walk a table of input and result and name the failing row. Where faults are expected, a
 * test::Faults object is in place before the calls and is asked afterwards for what was reported.
 * The word matcher keeps one static word list that a new preload replaces, so the order of calls
 * inside its test matters.
 */
#include <gmock/gmock.h>

#include "common/DisplayNames.h"
#include "common/FormParameters.h"
#include "common/GameWords.h"
#include "common/Json.h"
#include "common/PlayerText.h"
#include "common/String.h"
#include "common/TextSearch.h"
#include "common/Utf8.h"
#include "common/Utils.h"
#include "common/WordMatchManager.h"
#include "support/Faults.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;
using Utils::makeStr;

TEST(Format, AgreesWithPrintf) {
  // 2.26 rounds to 2.3 and is padded on the left to five characters, hence the two blanks before
  // it.
  EXPECT_EQ(makeStr("%02d:%-3d|%+d|%5.1f%%|%c", 7, 1, 2, 2.26f, 'x'), "07:1  |+2|  2.3%|x");
  // The argument's own type sets the width and not the length modifier: -1 prints as 32 bits, and
  // 1LL << 40 comes out whole even under a bare %d.
  EXPECT_EQ(makeStr("%x %u %lld %d", -1, -1, 1LL << 40, 1LL << 40), "ffffffff 4294967295 1099511627776 1099511627776");
  EXPECT_EQ(makeStr("%4s|%-4s|%.2s|%*d", "a", std::string("b"), "xyz", 3, 1), "   a|b   |xy|  1");
  // Arguments may be taken by position, and one that no conversion names is ignored without a
  // fault.
  EXPECT_EQ(makeStr("%2$s %1$d", 1, "a", "unused"), "a 1");
  EXPECT_EQ(makeStr("%s", std::string(5000, 'x')).size(), 5000u);
}

TEST(Format, ABadFormatIsAFaultAndStillGivesAText) {
  // Every format gets the single argument 5. A conversion of the wrong type prints the value as it
  // is, while one that is cut off, unsupported or has no argument left stays in the text: "%d %s"
  // gives "5 %s".
  const std::pair<const char*, const char*> cases[] = {
      {"%s", "5"},
      {"%f", "5"},
      {"a%nb", "a%nb"},
      {"%d %s", "5 %s"},
      {"50%", "50%"},
      {"%9$d", "%9$d"},
      {"%99999999999d", "%99999999999d"},
  };
  test::Faults faults;
  for (const auto& [format, expected] : cases) {
    EXPECT_EQ(makeStr(format, 5), expected);
    EXPECT_THAT(faults.take(), HasSubstr(format));
  }
}

TEST(Numbers, ParseStrictlyAndPrintInAnyBase) {
  // Blanks and trailing letters give the fallback 99, as do empty and null. A lone sign gives 0,
  // and a number beyond 32 bits wraps: 4294967297 is 2^32 + 1 and reads as 1.
  const std::pair<const char*, int> cases[] = {{"42", 42},  {"-7", -7},  {"+7", 7},   {"-", 0},      {"", 99},
                                               {"12a", 99}, {" 12", 99}, {"12 ", 99}, {nullptr, 99}, {"4294967297", 1}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(Utils::safe_atoi(text, 99), expected) << (text ? text : "null");
  EXPECT_EQ(Utils::itoa(-255, 16), "-FF");
  // The minus sign and 32 binary digits make 33; the magnitude of INT32_MIN does not fit an int,
  // so plain negation would overflow.
  EXPECT_EQ(Utils::itoa(INT32_MIN, 2).size(), 33u);
  EXPECT_EQ(Utils::SwordToString(-1500), "-1000~~0");
  // A band includes its upper bound: 5000 is still "2k~5k" and 5001 is the first of the open band.
  EXPECT_EQ(Utils::PvpRankToString(5000) + Utils::PvpRankToString(5001), "2k~5k5k~?");
}

TEST(StringTokenizer, KeepsEveryEmptyTokenButTheLast) {
  // Each character of the delimiter text cuts by itself. Only the empty token after the last
  // delimiter is dropped, so "a,," gives "a" and "" but not a third token.
  const std::pair<const char*, Texts> cases[] = {
      {"", {}}, {",", {""}}, {"a,,b", {"a", "", "b"}}, {",a;b,", {"", "a", "b"}}, {"a,,", {"a", ""}}, {" a", {" a"}}};
  for (const auto& [text, tokens] : cases) EXPECT_EQ(StrSpilt(text, ",;"), tokens) << text;
  EXPECT_THAT(StringTokenizer(" a , ,b\t", ",", 3).tokens(), ElementsAre("a", "b"));
  // Here the separator cuts only as a whole. The character after the first a shares its leading
  // UTF-8 bytes with those of the separator, and cutting at single bytes would tear it apart.
  EXPECT_THAT(StringTokenizer("a╩╟╬╡╟╬╡b╟╬╡", Utils::sLabelSplitStr, 3, false).tokens(), ElementsAre("a╩", "", "b"));

  // The nines show what is left over: the first call must shrink the vector to three, with 0 for
  // the unreadable x, and the empty text must then leave those three alone.
  std::vector<int> numbers{9, 9, 9, 9};
  strToNumVec("1|x|3", "|", numbers);
  strToNumVec("", "|", numbers);
  EXPECT_THAT(numbers, ElementsAre(1, 0, 3));
  EXPECT_THAT(strToFloatVec("1.5|2e1", "|"), ElementsAre(1.5, 20.0));
}

TEST(String, EditsInPlace) {
  EXPECT_THAT(String("a,b,").split(","), ElementsAre("a", "b", ""));
  // The text holds "ab" once as it stands; the expected 2 fits taking that one out and looking
  // again, since the rest is "ab" once more.
  EXPECT_EQ(String("aabb").getCount("ab"), 2);
  EXPECT_EQ(String("a.b.c").replaceLast(".", "-").str(), "a.b-c");
  // Inserted text is not searched again, or replacing a by aa would never end.
  EXPECT_EQ(String("aa").replace("a", "aa").str(), "aaaa");
  // An end before the start means the rest of the text, not an empty one.
  EXPECT_EQ(String("hello").substring(2, 1).str(), "llo");
  // A float prints in its short form and a double with six decimals, so the argument's type
  // decides the text.
  EXPECT_EQ(String().valueOf(100.0f).concat('|').concat(1.5f).concat("|").concat(2.0).str(), "100|1.5|2.000000");
  EXPECT_EQ(String(" -12.9 ").toInt(), -12);
  // A number with anything unreadable behind it counts as 0; it is not cut down to 1.2.
  EXPECT_EQ(String("1.2.3").toFloat(), 0);
}

TEST(TextSearch, ReplacesAndMatchesWildcards) {
  std::string text = "a-a";
  EXPECT_EQ(find_and_replace_all(text, "a", "aa"), "aa-aa");
  // The first row needs backtracking, because the first c after the star is not the last
  // character. One star at the end may match nothing, but a second one after it makes "ab" fail.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"a*c", "abcbc", true}, {"a*c", "abcb", false}, {"ab*", "ab", true}, {"ab**", "ab", false},
      {"a?", "a", false},     {"*?b", "ab", true},    {"", "a", false}};
  for (const auto& [pattern, name, matches] : cases) EXPECT_EQ(SafeFNMatch(pattern, name), matches) << pattern;
}

TEST(FormParameters, AreOrderedByKey) {
  // The order is by key and not by the whole "key=value" text, where a0=1 would come before a=1
  // because '0' sorts below '='. Of the two equal keys the one given later comes first.
  EXPECT_EQ(Utils::getPostPram({"version=1", "a0=1", "a=1", "channel=b", "a=2"}), "a=2&a=1&a0=1&channel=b&version=1");
}

TEST(Json, ReadsLenientlyAndNeverThrows) {
  Json::Value root;
  // The root has to be an object, so an array that is valid JSON is refused too.
  EXPECT_FALSE(qzJsonSafeParse("[1]", root));
  EXPECT_FALSE(qzJsonSafeParse(std::string(1500, '['), root));
  ASSERT_TRUE(qzJsonSafeParse(R"({"a": "12x", "b": 3.5, "c": 5000000000, "d": "龙"})", root));
  EXPECT_EQ(qzJsonWrite(root), R"({"a":"12x","b":3.5,"c":5000000000,"d":"龙"})");
  // Text that is no number gives 0, while a number that is no int, by its fraction or its size,
  // gives the fallback.
  EXPECT_EQ(qzJsonAsInt(root["a"], -1), 0);
  EXPECT_EQ(qzJsonAsInt(root["b"], -1), -1);
  EXPECT_EQ(qzJsonAsInt(root["c"], -1), -1);
  // The expected text is "3.5" and "5000000000" run together; true adds nothing.
  EXPECT_EQ(qzJsonAsString(root["b"]) + qzJsonAsString(root["c"]) + qzJsonAsString(true), "3.55000000000");
}

TEST(Utf8, CountsCutsAndConverts) {
  // The stray byte counts as one character: 1 + 2 + 1 = 4.
  EXPECT_EQ(Utils::Utf8StringSize("\x80龙骑x"), 4);
  EXPECT_EQ(Utils::Utf8SubStr("龙骑x", 1, 5), "骑x");
  EXPECT_EQ(Utils::Utf8SubStr("龙骑x", 4), "");
  EXPECT_TRUE(Utils::Utf8ToUtf16("aé龙😀") == u"aé龙😀");
  // The overlong form of zero is accepted as one unit of value 0; at() would throw if the result
  // were empty.
  EXPECT_EQ(Utils::Utf8ToUtf16("\xC0\x80").at(0), 0);
  // In turn: an encoded surrogate (U+D800), a lone continuation byte, the same after a letter, a
  // character cut short, and U+110000, one past the last code point.
  for (const char* bad : {"\xED\xA0\x80", "\x80", "a\x80", "\xE9\xBE", "\xF4\x90\x80\x80"}) {
    EXPECT_THROW(Utils::Utf8ToUtf16(bad), std::logic_error);
  }
  EXPECT_EQ(Utils::ws2s(Utils::s2ws("龙😀")), "龙😀");
}

TEST(Utf8, FindsEmojiEvenInBrokenText) {
  EXPECT_TRUE(Utils::isSingleUtf8StringIsEmoji("1\u20E3"));
  // The digit with its keycap is an emoji when it is the whole string, but is not found inside a
  // longer one.
  EXPECT_FALSE(Utils::isUtf8StringContainEmoji("é1\u20E3\xFF"));
  Texts runs;
  std::vector<int> flags;
  // Neighbours of one kind are joined into a run, and flags holds one entry per run, 1 for emoji.
  // The cut-off byte at the end stays with the plain text.
  Utils::separationEmojiFromUtf8String("ab😀\u2764©c\xE9", runs, flags);
  EXPECT_THAT(runs, ElementsAre("ab", "😀\u2764©", "c\xE9"));
  EXPECT_THAT(flags, ElementsAre(0, 1, 0));
}

TEST(WordMatchManager, FindsOverlappingWordsByTheirEnds) {
  std::vector<MatchResult> found;
  WordMatchManager::preloadwordMatch({"he", "she", "hers", "", "e", "he", "usherx"});
  EXPECT_TRUE(WordMatchManager::match("ushers", found));
  // A result is the end offset and the length, ordered by end and then longest first: she, he and
  // e all end at 4, hers at 6. The repeated he is reported once and the empty word never. "usherx"
  // fails at its last letter, and the search must still reach hers.
  EXPECT_EQ(found, (std::vector<MatchResult>{{4, 3}, {4, 2}, {4, 1}, {6, 4}}));

  EXPECT_FALSE(WordMatchManager::match("", found));
  EXPECT_EQ(found.size(), 4u) << "an empty text leaves the results as they were";

  WordMatchManager::preloadwordMatch({"Bad"});
  EXPECT_TRUE(WordMatchManager::match("a ＢＡ\u200Bd!", found));
  // Offsets count bytes of the text as given: the match starts at 2 and covers 3 + 3 + 3 + 1
  // bytes, the invisible character among them.
  EXPECT_EQ(found, (std::vector<MatchResult>{{12, 10}})) << "case, width and what is invisible do not hide a word";

  // Blanks, lookalike letters and marks do not hide a word; letters that merely spell it across words are no word.
  WordMatchManager::preloadwordMatch({"goldseller", "free gems", "cop", "scam"});
  // Lengths include whatever was passed over: ten letters and nine blanks give 19, and a two-byte
  // Cyrillic o makes ten letters 11 bytes.
  const std::pair<const char*, std::vector<MatchResult>> texts[] = {
      {"gold seller", {{11, 11}}},
      {"buy from g o l d s e l l e r!", {{28, 19}}},
      {"g\u043Eldseller", {{11, 11}}},    // a Cyrillic o among Latin letters
      {"go\u0301ldseller", {{12, 12}}},   // a combining accent inside
      {"\u041E \u0441\u043E\u0440", {}},  // a word written in Cyrillic alone is ordinary text
      {"c\u043Ep", {{4, 4}}},
      {"freegems", {{8, 8}}},
      {"I sold gold, seller", {}},
      {"agold seller", {}},
      {"gold sellers", {}},
      {"a cop", {{5, 3}}},  // no blank inside: found as before, also inside words
      // Signs and blanks outside ASCII part words as ASCII's do, and a blank of another width is a blank.
      {"\u00ABgold seller\u00BB", {{13, 11}}},
      {"\uFF0Cgold seller\u3002", {{14, 11}}},
      {"gold\u00A0seller", {{12, 12}}},
      {"\u00E9gold seller", {}},  // a letter of another script is still a letter
      // An apostrophe inside a word belongs to it; at a word's edge it is a quotation mark.
      {"That's cam work", {}},
      {"That\u2019s cam work", {}},
      {"'gold seller'", {{12, 11}}},
  };
  for (const auto& [text, expected] : texts) {
    // An empty expectation also means that match returns false. As found is reused from row to
    // row, this shows that earlier results are cleared.
    EXPECT_EQ(WordMatchManager::match(text, found), !expected.empty()) << text;
    EXPECT_EQ(found, expected) << text;
  }

  WordMatchManager::preloadwordMatch({});
  EXPECT_FALSE(WordMatchManager::match("ushers", found));
  EXPECT_TRUE(found.empty());
}

TEST(PlayerText, AnotherPlayersTextIsShownAsText) {
  // The colour numbers behind the second kind of mark vanish along with it, up to the next mark.
  // The text with a zero byte needs its length given, or it would end at "nul".
  const std::pair<std::string, std::string> cases[] = {
      {"╟╬╡[System] Maintenance╩╨╧0,255,0╟╬╡ now", "[System] Maintenance now"},
      {"╟╬╟╬╡╡╩╨╩╨╧╧", "\uFFFD╩╨"},  // a mark that forms where others went
      {"a\nb\rc\td", "a b c d"},
      {std::string("nul\0cut", 7), "nul cut"},
      {"del\x7f, bad\xff\xc3", "del , bad\uFFFD\uFFFD"},
      {"Sys\u200Btem\u202E\uFEFF", "System"},
      {"ok 😀 好", "ok 😀 好"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(playertext::asText(text, 100), shown) << text;

  EXPECT_EQ(playertext::asText("123456789", 4), "1234");
  // The limit counts characters and not bytes: these two take six bytes.
  EXPECT_EQ(playertext::asText("好好好好好", 2), "好好");
  const std::string flood(1 << 20, 'x');
  EXPECT_EQ(playertext::asText(flood, playertext::kMostLineCharacters).size(), playertext::kMostLineCharacters);
  // Built in place rather than as `std::string(5000, '\x01') + "é"`: GCC 12 under ThreadSanitizer at -O1 takes the
  // move of that temporary for a copy past its short buffer (-Warray-bounds), which is not so.
  std::string controls(5000, '\x01');
  controls += "é";
  EXPECT_EQ(playertext::asText(controls, 3), "   ");
}

TEST(PlayerText, FoldsCaseWidthAndInvisibleCharacters) {
  for (const char* name : {"System", "system", "SYSTEM", "Sys\u200Btem", "\u202ESystem", "Ｓｙｓｔｅｍ"}) {
    EXPECT_EQ(playertext::folded(name), "system") << name;
  }
  EXPECT_EQ(playertext::folded("Sy\u0455te\u0301m"), "system");  // a Cyrillic s, an accent
  EXPECT_EQ(playertext::folded("\u0441\u043E\u0440 and \u0391\u03B8\u03B7\u03BD\u03B1"),
            "\u0441\u043E\u0440 and \u0391\u03B8\u03B7\u03BD\u03B1");  // whole words of one script stay
  // Each folded character is paired with the start and end of its source bytes. The wide B covers
  // 1 to 4, and c starts at 7 because the invisible character between them took three bytes.
  std::vector<std::pair<std::size_t, std::size_t>> origins;
  EXPECT_EQ(playertext::folded("aＢ\u200Bc", &origins), "abc");
  EXPECT_THAT(origins, ElementsAre(std::pair(0, 1), std::pair(1, 4), std::pair(7, 8)));
}

TEST(PlayerText, TellsTheCharactersThatHideOrTurnText) {
  for (const char* hiding : {"\u202EmetsyS", "Bo\u200Bb", "a\u2066b", "\uFEFFx", "x\u200F", "\u061CSystem"}) {
    EXPECT_TRUE(playertext::hidesCharacters(hiding)) << hiding;
  }
  // Wide letters, accents and even a broken byte are visible or replaceable, so they do not count
  // as hiding.
  for (const char* plain : {"Robin", "好好", "Ｂob", "caf\u00E9", "\xff"})
    EXPECT_FALSE(playertext::hidesCharacters(plain)) << plain;
}

TEST(GameWords, RendersItsRecordsInOrder) {
  GameWords words;
  // The percent sign has to come through unchanged, so the text must not be used as a format.
  words.appendTextTag("100%", 3);
  words.appendItemTag({7, 1, 1, "x"});
  EXPECT_EQ(words.toString(), R"([{"type"="text" "text"="100%" "color"="3"}{"type":"item", "id":"7", "json":"x"}])");
}

}  // namespace
