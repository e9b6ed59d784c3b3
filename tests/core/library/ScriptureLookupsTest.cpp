/*
 * Checks the lookups by ang, by id and by composition token, and what loading does to them, on
 * small JSON texts. Most tests build a handler from the fixture scripture, some add a composition
 * under a token, and then compare the ids that come back. An empty token looks in the scripture,
 * any other token in the composition loaded under it. The last tests write a data folder and run
 * the whole start-up load on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CoreFixtures.h"

namespace {

using Ids = std::vector<std::string>;

// The ids start far from 1, so a test can tell whether "1" was taken as an id or as the start of
// the composition.
constexpr std::string_view kBaniFrom3000 = R"({"data": [
  {"id": "3000", "ang": "1", "name": "ਪਹਿਲੀ"},
  {"id": "3001", "ang": "1", "name": "ਦੂਜੀ"},
  {"id": "3002", "ang": "2", "name": "ਤੀਜੀ"}]})";

// The scripture is loaded too, so a lookup with a token that wrongly fell back to it would give
// other ids. The check is EXPECT because ASSERT cannot be used in a function that returns a value.
ScriptureData handlerWithBani(std::string_view token, std::string_view json) {
  ScriptureData handler = loadedHandler();
  EXPECT_TRUE(handler.loadBaniText(token, json, std::string(token) + ".json").ok());
  return handler;
}

TEST(GetAllShabad, ReturnsTheLinesOfAnAngByExactText) {
  const ScriptureData handler = loadedHandler();
  // The ang is compared as text: "07" does not find ang 7. An ang without lines, and an empty one,
  // give an empty list and not an error.
  const std::vector<std::pair<std::string, Ids>> cases{
      {"7", {"3", "4"}}, {"07", {}}, {"1", {"1", "2"}}, {"100", {"6"}}, {"2", {}}, {"", {}}};
  for (const auto& [ang, expected] : cases) {
    const auto lines = handler.linesOfAng(ang);
    ASSERT_TRUE(lines.ok()) << ang;
    EXPECT_EQ(idsOf(*lines), expected) << ang;
  }
}

TEST(GetAllShabad, FailsBeforeTheScriptureIsLoaded) {
  EXPECT_FALSE(ScriptureData().linesOfAng("1").ok());
}

TEST(ScriptureKeysWithText, KeysThatSomeLineFills) {
  using Keys = std::vector<std::string_view>;
  const std::vector<std::pair<std::string_view, Keys>> cases{
      {kScriptureJson, {"id", "ang", "name", "english", "roman", "ang_punjabi"}},
      // An empty text and null are no text; one line with Spanish is enough.
      {R"({"data": [{"id": "1", "english": "", "french": null},
                    {"id": "2", "spanish": "Verdad"}]})",
       {"id", "spanish"}},
  };
  for (const auto& [json, expected] : cases) {
    EXPECT_EQ(loadedHandler(json).scriptureKeysWithText(), expected) << json;
  }
  EXPECT_EQ(ScriptureData().scriptureKeysWithText(), Keys{});
}

// The answer has two entries even at the end of the scripture, so a caller can read index 1
// without checking the size.
TEST(SpecificItem, ScriptureLineAndItsSuccessor) {
  const ScriptureData handler = loadedHandler();
  const std::vector<std::pair<std::string, Ids>> cases{
      {"1", {"1", "2"}},  // from the start
      {"2", {"2", "3"}},  // last line of ang 1, then the first line of ang 7
      {"6", {"6", "6"}},  // the last line comes back twice
  };
  for (const auto& [id, expected] : cases) {
    const auto lines = handler.lineWithNext(id, "");
    ASSERT_TRUE(lines.ok()) << id;
    EXPECT_EQ(idsOf(*lines), expected) << id;
  }
}

TEST(SpecificItem, Failures) {
  const ScriptureData handler = handlerWithBani("empty", R"({"data": []})");
  // "01" reads as an integer but no line has that text as its id, while "9a" is refused because it
  // is not an integer.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"99", ""},        // no such line
      {"01", ""},        // ids compare as text
      {"1", "unknown"},  // token not loaded
      {"1", "empty"},    // a bani without lines has no start
      {"9a", ""},        // not a line
  };
  for (const auto& [id, token] : cases) {
    EXPECT_FALSE(handler.lineWithNext(id, token).ok()) << id << " " << token;
  }
  EXPECT_FALSE(ScriptureData().lineWithNext("1", "").ok());
}

TEST(SpecificItem, BaniOfOneLineStartsOnItWithoutANextLine) {
  const ScriptureData handler = handlerWithBani("short", R"({"data": [{"id": "9"}]})");
  const auto lines = handler.lineWithNext("1", "short");
  ASSERT_TRUE(lines.ok());
  EXPECT_EQ(idsOf(*lines), (Ids{"9", "9"}));
}

// Line "x" exists and can be loaded, but the id is refused before it could be found. Line "1" is
// the last one and so comes back twice.
TEST(SpecificItem, IdThatIsNotAnIntegerFailsEvenWhenALineCarriesIt) {
  const ScriptureData handler =
      loadedHandler(R"({"data": [{"id": "x", "ang": "1"}, {"id": "1", "ang": "1"}]})");
  EXPECT_FALSE(handler.lineWithNext("x", "").ok());
  EXPECT_EQ(idsOf(*handler.lineWithNext("1", "")), (Ids{"1", "1"}));
}

TEST(SpecificItem, BaniStartsWithItsFirstTwoLinesWhateverTheirNumbers) {
  const ScriptureData handler = handlerWithBani("test", kBaniFrom3000);
  // "1" gives the first two lines although no line has that id; the other ids are looked up as
  // they are.
  const std::vector<std::pair<std::string, Ids>> cases{
      {"1", {"3000", "3001"}}, {"3001", {"3001", "3002"}}, {"3002", {"3002", "3002"}}};
  for (const auto& [id, expected] : cases) {
    const auto lines = handler.lineWithNext(id, "test");
    ASSERT_TRUE(lines.ok()) << id;
    EXPECT_EQ(idsOf(*lines), expected) << id;
  }
}

// A composition file without "data" still loads. Its token is then known but has no list, which
// differs from the error for a token never loaded; lineWithNext fails for both.
TEST(GetAllBanis, LoadedBaniMissingDataAndUnknownToken) {
  ScriptureData handler = handlerWithBani("test", kBaniFrom3000);
  ASSERT_TRUE(handler.loadBaniText("empty", R"({"other": 1})", "empty.json").ok());
  EXPECT_EQ(idsOf(*handler.linesOfBani("test").value()), (Ids{"3000", "3001", "3002"}));
  const auto empty = handler.linesOfBani("empty");
  ASSERT_TRUE(empty.ok());
  EXPECT_FALSE(empty->has_value());
  EXPECT_FALSE(handler.linesOfBani("nothing").ok());
  EXPECT_FALSE(handler.lineWithNext("1", "empty").ok());
}

// The second load reports success but changes nothing: the 3 lines of the first file stay instead
// of the empty list.
TEST(GetAllBanis, ATokenLoadedTwiceKeepsItsFirstFile) {
  ScriptureData handler = handlerWithBani("anand", kBaniFrom3000);
  ASSERT_TRUE(handler.loadBaniText("anand", R"({"data": []})", "again.json").ok());
  EXPECT_EQ(handler.linesOfBani("anand")->value().size(), 3u);
}

// Loading again must replace the handler's data and not alter what a copy shares with it: the copy
// still finds 2 lines on ang 1, the reloaded handler 1.
TEST(ScriptureData, CopiesAreSnapshots) {
  ScriptureData handler = loadedHandler();
  const ScriptureData snapshot = handler;
  ASSERT_TRUE(handler.loadScriptureText(R"({"data": [{"id": "1", "ang": "1"}]})", "b").ok());
  EXPECT_EQ(snapshot.linesOfAng("1")->size(), 2u);
  EXPECT_EQ(handler.linesOfAng("1")->size(), 1u);
}

// Unlike a composition, the scripture may not lack its "data".
TEST(ScriptureData, ScriptureWithoutDataDoesNotLoad) {
  ScriptureData handler;
  EXPECT_FALSE(handler.loadScriptureText("{}", "varsel.json").ok());
  EXPECT_FALSE(handler.scriptureLoaded());
}

class GlobalFunction : public JsonsDirTest {};

TEST_F(GlobalFunction, LoadsScriptureAndEveryBaniThatExists) {
  write("varsel.json", kScriptureJson);
  write("banis/japji.json", kBaniFrom3000);
  write("banis/anand.json", R"({"data": [{"id": "1"}, {"id": "2"}]})");
  write("banis/jaap.json", R"({"data": [{"id": 1}]})");
  ScriptureData handler;
  // One composition that fails does not stop the others; each failure adds an error to the list.
  const auto errors = handler.load(dir_);
  EXPECT_TRUE(handler.scriptureLoaded());
  EXPECT_TRUE(handler.baniLoaded("japji"));
  EXPECT_FALSE(handler.baniLoaded("jaap"));
  EXPECT_EQ(idsOf(handler.lineWithNext("1", "anand").value()), (Ids{"1", "2"}));
  // 104 entries, each its own file: all but japji and anand fail, jaap as malformed.
  EXPECT_EQ(errors.size(), 102u);
}

TEST_F(GlobalFunction, ScriptureFailureStopsBeforeAnyBani) {
  // The ang is a number where a text is needed, so the scripture fails. The japji file is valid,
  // which shows that it was not tried rather than that it failed.
  write("varsel.json", R"({"data": [{"id": "1", "ang": 5}]})");
  write("banis/japji.json", kBaniFrom3000);
  ScriptureData handler;
  const auto errors = handler.load(dir_);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("varsel.json"), std::string::npos);
  EXPECT_FALSE(handler.scriptureLoaded());
  EXPECT_FALSE(handler.baniLoaded("japji"));
}

}  // namespace
