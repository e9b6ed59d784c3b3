/*
 * Checks which scripture lines a query finds, in what order, and what the records handed back
 * contain. A route, made of a kind and a mode, goes with the query text into the handler, and the
 * ids that come out are compared with a fixed list. Three outcomes are kept apart throughout: an
 * error, a success without a list, and a success with a list that may be empty. The later tests
 * cover the step before, where the keyboard language and the first typed character pick the route,
 * and the letter folding that lets different spellings match.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "CoreFixtures.h"
#include "core/library/SearchText.h"

namespace {

using Ids = std::vector<std::string>;

struct SearchCase {
  // Becomes the last part of the test's name, so it must be unique among the cases and hold only
  // letters, digits or underscores.
  std::string label;
  SearchKind kind;
  std::string query;
  int mode;
  Ids expected;
};

class Searches : public testing::TestWithParam<SearchCase> {};

TEST_P(Searches, FindTheLinesInScriptureOrder) {
  const SearchCase& c = GetParam();
  const ScriptureData handler = loadedHandler();
  const auto result = handler.search({c.kind, c.mode}, c.query);
  ASSERT_TRUE(result.ok()) << result.error().message;
  // A search that finds nothing must still give a list, an empty one; only a mode its kind does
  // not know gives none.
  ASSERT_TRUE(result->has_value());
  EXPECT_EQ(idsOf(**result), c.expected);
  // The hits read row by row, as the results list reads them, are the same; so are those of the
  // scripture read from its image.
  EXPECT_EQ(idsOfHits(handler.findHits({c.kind, c.mode}, c.query)), c.expected);
  EXPECT_EQ(idsOfHits(imageBackedHandler().findHits({c.kind, c.mode}, c.query)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Searches,
    testing::Values(
        // First letters from the start of the line.
        SearchCase{"OneLetter", SearchKind::Punjabi, "ਸ", 1, {"1", "2", "4"}},
        SearchCase{"DoubledLetter", SearchKind::Punjabi, "ਸਸ", 1, {"2"}},
        SearchCase{"ThreeLetters", SearchKind::Punjabi, "ਸਨਕ", 1, {"1"}},
        SearchCase{"NotFirstLetterOfLine", SearchKind::Punjabi, "ਨਕ", 1, {}},
        SearchCase{"DoubleSpaceAddsNoLetter", SearchKind::Punjabi, "ੲਨ", 1, {"3"}},
        SearchCase{"SpaceNeverMatches", SearchKind::Punjabi, "ਸ ਨ", 1, {}},
        SearchCase{"PrecomposedVowelInQuery", SearchKind::Punjabi, "ਏਨ", 1, {"3"}},
        SearchCase{"VowelsFoldToBearers", SearchKind::Punjabi, "ੳੲ", 1, {"6"}},
        SearchCase{"NuktaLettersFoldToBase", SearchKind::Punjabi, "ਸਖ", 1, {"4"}},
        SearchCase{"PrecomposedNuktaQuery", SearchKind::Punjabi, "\u0A36\u0A59", 1, {"4"}},
        SearchCase{"DecomposedNuktaQuery", SearchKind::Punjabi, "ਸ\u0A3Cਖ\u0A3C", 1, {"4"}},
        SearchCase{
            "EmptyQueryMatchesAll", SearchKind::Punjabi, "", 1, {"1", "2", "3", "4", "5", "6"}},
        // Start of the line's text.
        SearchCase{"LineStart", SearchKind::Punjabi, "ਸਤਿ", 2, {"1"}},
        SearchCase{"LineStartOnly", SearchKind::Punjabi, "ਨਾਮੁ", 2, {}},
        // Anywhere in the line's text.
        SearchCase{"Substring", SearchKind::Punjabi, "ਨਾਮੁ", 3, {"1", "3", "5"}},
        SearchCase{"TrailingSpace", SearchKind::Punjabi, "ਨਾਮੁ ", 3, {"1"}},
        SearchCase{"InsideAWord", SearchKind::Punjabi, "ਤਤਿ", 3, {"6"}},
        // English.
        SearchCase{"AnyCase", SearchKind::English, "gOd", 1, {"2", "3", "4"}},
        SearchCase{"StartOfLongerWord", SearchKind::English, "godly", 1, {"3"}},
        SearchCase{"LatinOneLetters", SearchKind::English, "über", 1, {"6"}},
        SearchCase{"EnglishTrailingSpace", SearchKind::English, "name ", 1, {}},
        SearchCase{"EnglishStart", SearchKind::English, "GOD", 2, {"2", "3"}},
        SearchCase{"EnglishStartLatinOne", SearchKind::English, "Über", 2, {"6"}},
        // Ang numbers.
        SearchCase{"AngOne", SearchKind::Ang, "1", 1, {"1", "2"}},
        SearchCase{"AngTen", SearchKind::Ang, "10", 2, {"5"}},
        SearchCase{"AngHundred", SearchKind::Ang, "100", 1, {"6"}},
        SearchCase{"LeadingZero", SearchKind::Ang, "01", 1, {}},
        SearchCase{"DigitThenLetter", SearchKind::Ang, "12a", 1, {}},
        SearchCase{"GurmukhiAng", SearchKind::AngPunjabi, "੧", 3, {"1", "2"}},
        SearchCase{"GurmukhiAngTen", SearchKind::AngPunjabi, "੧੦", 1, {"5"}},
        SearchCase{"NoRoute", SearchKind::None, "ਸ", 1, {}}),
    [](const auto& param) { return param.param.label; });

TEST(Search, LineTextsWithOtherScriptsMatchExactly) {
  const ScriptureData handler = loadedHandler(R"({"data": [
    {"id": "1", "ang": "1", "name": "ਸਤਿ Ñame"}, {"id": "2", "ang": "1", "name": "é ਕਰ\u007f"}]})");
  // Letter case is folded here too: "ñ" finds "Ñame", though not in mode 2, because that line
  // starts with ਸਤਿ. The accent still counts, so "ü" finds nothing.
  const std::vector<std::tuple<std::string, int, Ids>> cases{
      {"ñ", 3, {"1"}}, {"ñ", 2, {}},     {"ਸਤਿ ñ", 2, {"1"}},  {"é", 3, {"2"}},
      {"ü", 3, {}},    {"ਕਰ", 3, {"2"}}, {"ਕਰ\x7f", 3, {"2"}}, {"\x7f", 2, {}},
  };
  for (const auto& [query, mode, expected] : cases) {
    EXPECT_EQ(idsOf(handler.searchGurmukhi(query, mode)->value()), expected) << query;
  }
}

// Hits of several searches read as one list, and a copy keeps the hits it had.
TEST(Search, HitsJoinAndCopiesKeepTheirRows) {
  const ScriptureData handler = loadedHandler();
  auto first = handler.findHits({SearchKind::Ang, 1}, "1");
  auto second = handler.findHits({SearchKind::Punjabi, 3}, "ਨਾਮੁ");
  ASSERT_TRUE(first.ok() && second.ok());
  Hits joined = **first;
  // Copied before the append, so it shows whether the appended rows leak into an earlier copy.
  const Hits before = joined;
  joined.append(**second);
  EXPECT_EQ(idsOfHits(std::optional(joined)), (Ids{"1", "2", "1", "3", "5"}));
  EXPECT_EQ(idsOfHits(std::optional(before)), (Ids{"1", "2"}));
  EXPECT_EQ(idsOf(joined.all()), (Ids{"1", "2", "1", "3", "5"}));
}

TEST(Search, UnknownModeGivesNoList) {
  const ScriptureData handler = loadedHandler();
  // Each mode lies just outside its kind's range: 1 to 3 for the two Punjabi kinds, 1 to 2 for
  // English and Ang.
  const std::vector<SearchRoute> routes{{SearchKind::Punjabi, 4},
                                        {SearchKind::Punjabi, 0},
                                        {SearchKind::English, 3},
                                        {SearchKind::Ang, 3},
                                        {SearchKind::AngPunjabi, 4}};
  for (const auto& route : routes) {
    const auto result = handler.search(route, "1");
    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(result->has_value()) << route.mode;
  }
}

TEST(Search, FirstLetterHitsAreReducedRecords) {
  // The handler is a temporary, gone after this statement, so the list must keep its records
  // usable by itself.
  const auto result = loadedHandler().searchGurmukhi("ਸਨ", 1);
  ASSERT_EQ(result->value().size(), 1u);
  LineRecord expected;
  expected.id = "1";
  expected.ang = "1";
  expected.name = "ਸਤਿ ਨਾਮੁ ਕਰਤਾ";
  expected.english = "True Name, the Creator";
  expected.firstLetters = "ਸਨਕ";
  // Compares the whole record, so a field filled in beyond these five, such as the roman text this
  // line has in the scripture, fails the test.
  EXPECT_EQ(*result->value().front(), expected);
}

TEST(Search, FirstLettersKeepTheLineLetters) {
  const auto result = loadedHandler().searchGurmukhi("ੲ", 1);
  ASSERT_EQ(result->value().size(), 1u);
  // Folding serves only the comparison: the query ੲ matches the line's ਏ, yet the record keeps the
  // letter as the line writes it.
  EXPECT_EQ(result->value().front()->firstLetters, "ਏਨ");
}

TEST(Search, TextSearchesReturnWholeLines) {
  const auto result = loadedHandler().searchGurmukhi("ਸਤਿ", 2);
  EXPECT_EQ(result->value().front()->roman, "sat naam karataa");
  // Only a first-letter search fills this field in; a hit by text has none.
  EXPECT_FALSE(result->value().front()->firstLetters.has_value());
}

TEST(Search, ALineWithoutTheComparedFieldFailsThatSearch) {
  const ScriptureData handler = loadedHandler(R"({"data": [
    {"id": "1", "ang": "1", "name": "ਸਤਿ", "english": "True"},
    {"id": "2", "ang_punjabi": "੧", "english": "no name"}]})");
  EXPECT_FALSE(handler.searchGurmukhi("ਸ", 1).ok());
  EXPECT_FALSE(handler.searchGurmukhi("ਸ", 2).ok());
  EXPECT_FALSE(handler.searchAng("1", 1).ok());
  EXPECT_FALSE(handler.searchAngPunjabi("੧", 1).ok());
  EXPECT_EQ(idsOf(handler.searchEnglish("true", 1)->value()), (Ids{"1"}));
}

TEST(Search, EverySearchFailsBeforeTheScriptureIsLoaded) {
  const ScriptureData handler;
  for (const auto kind :
       {SearchKind::Punjabi, SearchKind::English, SearchKind::Ang, SearchKind::AngPunjabi}) {
    // Mode 1 is valid for all four kinds, so the failure can only come from the missing scripture.
    EXPECT_FALSE(handler.search({kind, 1}, "1").ok());
  }
}

struct RouteCase {
  keyboardLanguage lang;
  std::string text;
  SearchRoute expected;
};

TEST(RouteSearch, FirstCharacterAndLanguagePickTheSearch) {
  // The two modes differ so that a route given the wrong one is noticed.
  constexpr int kGurmukhiMode = 2;
  constexpr int kEnglishMode = 1;
  // Digits count only in the keyboard's own script: "1" typed in Punjabi and "੧" typed in English
  // are text searches. ੰ is the character right after the digit range's neighbours and shares its
  // first two UTF-8 bytes with ੦, so the third byte has to decide; a text cut off before it goes
  // to the text search. Empty text gets mode 0, whichever modes are passed in.
  const std::vector<RouteCase> cases{
      {keyboardLanguage::English, "", {SearchKind::None, 0}},
      {keyboardLanguage::Punjabi, "", {SearchKind::None, 0}},
      {keyboardLanguage::English, "0", {SearchKind::Ang, kEnglishMode}},
      {keyboardLanguage::English, "12a", {SearchKind::Ang, kEnglishMode}},
      {keyboardLanguage::English, "god", {SearchKind::English, kEnglishMode}},
      {keyboardLanguage::English, "੧", {SearchKind::English, kEnglishMode}},
      {keyboardLanguage::Punjabi, "੦", {SearchKind::AngPunjabi, kGurmukhiMode}},
      {keyboardLanguage::Punjabi, "੯੯", {SearchKind::AngPunjabi, kGurmukhiMode}},
      {keyboardLanguage::Punjabi, "1", {SearchKind::Punjabi, kGurmukhiMode}},
      {keyboardLanguage::Punjabi, "ਸ", {SearchKind::Punjabi, kGurmukhiMode}},
      {keyboardLanguage::Punjabi, "ੰ", {SearchKind::Punjabi, kGurmukhiMode}},
      {keyboardLanguage::Punjabi, "\xE0\xA9", {SearchKind::Punjabi, kGurmukhiMode}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(routeSearch(c.lang, c.text, kGurmukhiMode, kEnglishMode), c.expected) << c.text;
  }
}

}  // namespace

// Both sides are folded, so ਏ matches ੲ as well as ਇ. An empty letter matches no line, unlike the
// empty first-letter query, which matches all of them.
TEST(SearchText, StartsWithLetterComparesTheFoldedFirstLetter) {
  const std::vector<std::tuple<std::string, std::string, bool>> cases{
      {"ਸਕਲ ਕਲਾ ਕਰਿ", "ਸ", true}, {"ਸਕਲ ਕਲਾ ਕਰਿ", "ਕ", false},  // only the first word counts
      {"ਏਕੋ ਨਾਮੁ", "ੲ", true},                            // an independent vowel folds to its bearer
      {"ਏਕੋ ਨਾਮੁ", "ਇ", true},      {"ਜ਼ਾਹਰ", "ਜ", true},  // a nukta letter folds to its base
      {"", "ਸ", false},           {"ਸਕਲ", "", false},
  };
  for (const auto& [line, letter, expected] : cases)
    EXPECT_EQ(SearchText::startsWithLetter(line, letter), expected) << line << " " << letter;
}
