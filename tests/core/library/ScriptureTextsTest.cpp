// The scripture's records keep what the lists and searches read and leave the teeka, the
// transliteration and the other translations in the file: every line handed out for showing
// carries them all the same, and a file changed after the load gives an error, never another
// line's texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CoreFixtures.h"

namespace fs = std::filesystem;

namespace {

using Ids = std::vector<std::string>;

// The data build's line layout: one line object per text line.
constexpr std::string_view kLines[] = {
    R"({"id":"1","ang":"1","ang_punjabi":"੧","name":"ਸਤਿ ਨਾਮੁ","english":"True Name","punjabi":"ਸੱਚਾ ਨਾਮ","roman":"sat naam","spanish":"Nombre Verdadero","shabadId":"A1"})",
    R"({"id":"2","ang":"1","ang_punjabi":"੧","name":"ਕਰਤਾ ਪੁਰਖੁ","english":"The Creator","punjabi":"ਕਰਤਾ","roman":"karataa purakh","spanish":"El Creador","shabadId":"A1","vishraams":"1;","devanagari":"करता पुरखु","punjabi_fareedkot":"ਕਰਤਾ ਪੁਰਖ ਹੈ"})",
    R"({"id":"3","ang":"2","ang_punjabi":"੨","name":"ਸੋਚੈ ਸੋਚਿ","english":"By thinking","punjabi":"ਸੋਚਣ ਨਾਲ","roman":"sochai soch","spanish":"Pensando","shabadId":"B2"})",
};

std::string lineLayout(const std::vector<std::string_view>& lines) {
  std::string text = "{\"data\":[\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    text += i + 1 < lines.size() ? ",\n" : "\n";
  }
  return text + "]}\n";
}

class ScriptureTexts : public JsonsDirTest {
 protected:
  ScriptureData loaded(std::string_view fileText) {
    write("varsel.json", fileText);
    ScriptureData handler;
    const auto status = handler.loadScripture(dir_ / "varsel.json");
    EXPECT_TRUE(status.ok()) << (status.ok() ? "" : status.error().message);
    return handler;
  }
};

void expectEveryText(const LinePtr& line, std::string_view punjabi, std::string_view roman,
                     std::string_view spanish) {
  EXPECT_EQ(line->punjabi, punjabi) << *line->id;
  EXPECT_EQ(line->roman, roman) << *line->id;
  EXPECT_EQ(line->spanish, spanish) << *line->id;
}

// In the line layout, and as one whole JSON text (nothing is left out then).
TEST_F(ScriptureTexts, ShownLinesCarryEveryText) {
  const std::string wholeText = "{\"data\":[" + std::string(kLines[0]) + "," +
                                std::string(kLines[1]) + "," + std::string(kLines[2]) + "]}";
  for (const std::string& fileText : {lineLayout({kLines[0], kLines[1], kLines[2]}), wholeText}) {
    ScriptureData handler = loaded(fileText);
    const auto ang = handler.linesOfAng("1");
    const auto slide = handler.lineWithNext("2", "");
    const auto next = handler.neighbourShabad("1", true);
    ASSERT_TRUE(ang.ok() && slide.ok() && next.ok());
    ASSERT_EQ(idsOf(*ang), (Ids{"1", "2"}));
    ASSERT_EQ(idsOf(*slide), (Ids{"2", "3"}));
    ASSERT_EQ(idsOf(*next), Ids{"3"});
    expectEveryText(ang->at(0), "ਸੱਚਾ ਨਾਮ", "sat naam", "Nombre Verdadero");
    expectEveryText(slide->at(0), "ਕਰਤਾ", "karataa purakh", "El Creador");
    expectEveryText(slide->at(1), "ਸੋਚਣ ਨਾਲ", "sochai soch", "Pensando");
    EXPECT_EQ(slide->at(0)->vishraams, "1;");
    EXPECT_EQ(slide->at(0)->devanagari, "करता पुरखु");
    EXPECT_EQ(slide->at(0)->punjabi_fareedkot, "ਕਰਤਾ ਪੁਰਖ ਹੈ");
    expectEveryText(next->at(0), "ਸੋਚਣ ਨਾਲ", "sochai soch", "Pensando");
    const auto keys = handler.scriptureKeysWithText();
    for (const std::string_view key :
         {"punjabi", "roman", "spanish", "english", "vishraams", "devanagari"}) {
      EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    }
    EXPECT_EQ(std::find(keys.begin(), keys.end(), "french"), keys.end());
  }
}

// The records the searches hand out keep the texts only a shown line needs in the file.
TEST_F(ScriptureTexts, HitsLeaveTheShownTextsInTheFile) {
  ScriptureData handler = loaded(lineLayout({kLines[0], kLines[1], kLines[2]}));
  const auto hits = handler.searchGurmukhi("ਕਰਤਾ", 2);
  ASSERT_TRUE(hits.ok() && hits->has_value());
  ASSERT_EQ(idsOf(**hits), Ids{"2"});
  const LineRecord& hit = *(*hits)->front();
  EXPECT_EQ(hit.english, "The Creator");
  EXPECT_FALSE(hit.vishraams.has_value());
  EXPECT_FALSE(hit.devanagari.has_value());
  EXPECT_FALSE(hit.punjabi_fareedkot.has_value());
}

// A hit of either search is made whole for a row that shows one of its left-out texts, from the
// file or, when the load kept every text, from the index; a line already whole comes back as it
// is, the file not read again.
TEST_F(ScriptureTexts, AHitIsMadeWholeForShowing) {
  const std::string wholeText = "{\"data\":[" + std::string(kLines[0]) + "," +
                                std::string(kLines[1]) + "," + std::string(kLines[2]) + "]}";
  for (const std::string& fileText : {lineLayout({kLines[0], kLines[1], kLines[2]}), wholeText}) {
    ScriptureData handler = loaded(fileText);
    for (const auto& [query, mode] : {std::pair{"ਕਪ", 1}, std::pair{"ਕਰਤਾ", 2}}) {
      SCOPED_TRACE(query);
      const auto hits = handler.searchGurmukhi(query, mode);
      ASSERT_TRUE(hits.ok() && hits->has_value());
      ASSERT_EQ(idsOf(**hits), Ids{"2"});
      const auto whole = handler.wholeLine((*hits)->front());
      ASSERT_TRUE(whole.ok()) << whole.error().message;
      EXPECT_EQ((*whole)->id, "2");
      EXPECT_EQ((*whole)->devanagari, "करता पुरखु");
      EXPECT_EQ((*whole)->roman, "karataa purakh");
    }
    const auto ang = handler.linesOfAng("1");
    ASSERT_TRUE(ang.ok());
    const auto same = handler.wholeLine(ang->at(1));
    ASSERT_TRUE(same.ok());
    EXPECT_EQ(*same, ang->at(1));
  }
}

// A composition's records keep only what finds a line; its texts stay in its file: the lines of
// the opened composition and those put on the slide read them again, and a changed file gives
// an error.
TEST_F(ScriptureTexts, CompositionLinesCarryTheirShownTexts) {
  write("banis/japji.json", lineLayout({kLines[0], kLines[1], kLines[2]}));
  ScriptureData handler;
  ASSERT_TRUE(handler.loadBani("japji", dir_ / "banis" / "japji.json").ok());
  const auto opened = handler.linesOfBani("japji");
  const auto start = handler.lineWithNext("1", "japji");
  const auto slide = handler.lineWithNext("2", "japji");
  ASSERT_TRUE(opened.ok() && opened->has_value() && start.ok() && slide.ok());
  ASSERT_EQ(idsOf(**opened), (Ids{"1", "2", "3"}));
  ASSERT_EQ(idsOf(*start), (Ids{"1", "2"}));
  ASSERT_EQ(idsOf(*slide), (Ids{"2", "3"}));
  for (const LinePtr& line : {(*opened)->at(1), start->at(1), slide->at(0)}) {
    EXPECT_EQ(line->vishraams, "1;");
    EXPECT_EQ(line->devanagari, "करता पुरखु");
    EXPECT_EQ(line->punjabi, "ਕਰਤਾ");
    EXPECT_EQ(line->english, "The Creator");
    EXPECT_EQ(line->roman, "karataa purakh");
    EXPECT_EQ(line->ang, "1");
    EXPECT_EQ(line->shabadId, "A1");
  }
  EXPECT_EQ((*opened)->at(2)->english, "By thinking");
  write("banis/japji.json", lineLayout({kLines[1], kLines[0], kLines[2]}));
  EXPECT_FALSE(handler.linesOfBani("japji").ok());
  EXPECT_FALSE(handler.lineWithNext("2", "japji").ok());
}

// The file replaced after the load: the lines it holds where the loaded ones stood are others,
// or it is shorter, or gone.
TEST_F(ScriptureTexts, AChangedFileGivesAnErrorNotAnotherLine) {
  const struct {
    const char* name;
    std::optional<std::string> replacement;
  } cases[] = {
      {"lines swapped", lineLayout({kLines[1], kLines[0], kLines[2]})},
      {"a line left out", lineLayout({kLines[1], kLines[2]})},
      {"truncated", std::string("{\"data\":[\n")},
      {"removed", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptureData handler = loaded(lineLayout({kLines[0], kLines[1], kLines[2]}));
    if (c.replacement) {
      write("varsel.json", *c.replacement);
    } else {
      fs::remove(dir_ / "varsel.json");
    }
    const auto slide = handler.lineWithNext("1", "");
    EXPECT_FALSE(slide.ok());
    const auto ang = handler.linesOfAng("1");
    EXPECT_FALSE(ang.ok());
    // What the index holds still serves the searches.
    const auto hits = handler.searchGurmukhi("ਸ", 1);
    ASSERT_TRUE(hits.ok() && hits->has_value());
    EXPECT_EQ(idsOf(**hits), (Ids{"1", "3"}));
    EXPECT_FALSE(handler.wholeLine((*hits)->front()).ok());
  }
}

}  // namespace
