// Where a line of a composition stands: the number a line ending closes, the stanza of each line
// of a small composition made by the test, the place texts, and then the shipped compositions,
// when built.

#include "core/catalogue/CompositionPlace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/library/ScriptureData.h"

namespace fs = std::filesystem;

namespace {

LineList linesNamed(const std::vector<std::string>& names) {
  LineList lines;
  for (std::size_t i = 0; i < names.size(); ++i) {
    LineRecord line;
    line.id = std::to_string(i + 1);
    line.name = names[i];
    lines.push_back(std::make_shared<const LineRecord>(std::move(line)));
  }
  return lines;
}

CatalogueEntry entryNamed(std::string english, std::string stanza) {
  CatalogueEntry entry;
  entry.nameUni = "ਬਾਣੀ";
  entry.english = std::move(english);
  entry.stanza = std::move(stanza);
  return entry;
}

TEST(CompositionPlace, ClosingNumberIsTheFirstNumberOfTheEnding) {
  struct Case {
    std::string line;
    std::optional<int> number;
  };
  const std::vector<Case> cases{
      {"ਹੁਕਮਿ ਰਜਾਈ ਚਲਣਾ ਨਾਨਕ ਲਿਖਿਆ ਨਾਲਿ ॥੧॥", 1},
      {"ਨਾਨਕ ਨਦਰੀ ਨਦਰਿ ਨਿਹਾਲ ॥੩੮॥", 38},
      {"ਬਿਨਵੰਤਿ ਨਾਨਕੁ ਗੁਰ ਚਰਣ ਲਾਗੇ ॥੪੦॥੧॥", 40},
      {"ਨਾਨਕ ਇਹ ਗੁਣਿ ਨਾਮੁ ਸੁਖਮਨੀ ॥੮॥੨੪॥", 8},
      {"ਕਹੁ ਰਵਿਦਾਸ ਪਾਪੀ ਨਰਕਿ ਸਿਧਾਰਿਆ ॥੪॥੨॥੧੧॥੭॥੨॥੪੯॥", 4},
      {"ਸਦਾ ਅੰਗ ਸੰਗੇ ਅਭੰਗੰ ਬਿਭੂਤੇ ॥੧੯੯॥  ", 199},
      {"ਪਉੜੀ ॥੧੦੦॥", 100},
      {"ਸੋਚੈ ਸੋਚਿ ਨ ਹੋਵਈ ਜੇ ਸੋਚੀ ਲਖ ਵਾਰ ॥", std::nullopt},
      {"॥ ਜਪੁ ॥", std::nullopt},
      {"ਮਹਲਾ ੫ ॥", std::nullopt},                   // a number not between double dandas
      {"ਕੋਈ ਗਾਵੈ ॥੧॥ ਰਹਾਉ ॥", std::nullopt},          // the ending is the pause, not a number
      {"ਹੇ ਸਤਿਗੁਰੁ ਮੁਹਿ ਲੇਹੁ ਉਬਾਰਾ ।੨੮।", std::nullopt},  // single dandas
      {"੫॥", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompositionPlace::closingNumber(c.line), c.number) << c.line;
}

// Japji's shape: the opening and the closing salok stand in no pauri, though each ends "॥੧॥";
// a pauri numbered out of order (40 after 2, as in Anand Sahib's six pauris) still counts.
TEST(CompositionPlace, EachLineStandsInTheStanzaItsNextEndingCloses) {
  const LineList lines = linesNamed({
      "ੴ ਸਤਿ ਨਾਮੁ ॥",          // 1: opening salok
      "ਹੈ ਭੀ ਸਚੁ ॥੧॥",          // 2
      "ਸੋਚੈ ਸੋਚਿ ਨ ਹੋਵਈ ॥",       // 3: pauri 1
      "ਨਾਨਕ ਲਿਖਿਆ ਨਾਲਿ ॥੧॥",  // 4
      "ਹੁਕਮੀ ਹੋਵਨਿ ਆਕਾਰ ॥",     // 5: pauri 2
      "ਕਹੈ ਨ ਕੋਇ ॥੨॥",          // 6
      "ਕਹੈ ਨਾਨਕੁ ॥੪੦॥੧॥",       // 7: pauri 40
      "ਸਲੋਕੁ ॥",                // 8: closing salok
      "ਕੇਤੀ ਛੁਟੀ ਨਾਲਿ ॥੧॥",     // 9
      "ਇਤਿ ॥",                // 10: after the last ending
  });
  const std::vector<int> stanzas{0, 0, 1, 1, 2, 2, 40, 0, 0, 0};
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(CompositionPlace::stanzaAt(lines, i), stanzas[i]) << "line " << i + 1;

  const CatalogueEntry japji = entryNamed("Japji Sahib", "pauri");
  const CatalogueEntry counted = entryNamed("Rehras Sahib", "");
  struct Case {
    const CatalogueEntry* entry;
    std::size_t index;
    std::string place;
  };
  const std::vector<Case> cases{
      {&japji, 0, "Japji Sahib"},
      {&japji, 3, "Japji Sahib, pauri 1"},
      {&japji, 4, "Japji Sahib, pauri 2"},
      {&japji, 6, "Japji Sahib, pauri 40"},
      {&japji, 8, "Japji Sahib"},
      {&japji, 10, ""},
      {&counted, 0, "Rehras Sahib, line 1"},
      {&counted, 9, "Rehras Sahib, line 10"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CompositionPlace::placeOf(*c.entry, lines, c.index), c.place) << c.index;
  EXPECT_EQ(CompositionPlace::placeOf(entryNamed("", ""), lines, 1), "ਬਾਣੀ, line 2");
}

TEST(CompositionPlace, EveryCatalogueEntryHasAnEnglishName) {
  for (const CatalogueEntry& entry : Catalogue::allBanis()) {
    EXPECT_FALSE(entry.english.empty()) << entry.token;
    for (const char c : entry.english) EXPECT_TRUE(c > 0 && c < 0x7F) << entry.token;
  }
  const std::vector<std::pair<std::string, std::string>> names{
      {"japji", "Japji Sahib"},    {"jaap", "Jaap Sahib"},         {"anand", "Anand Sahib"},
      {"rehras", "Rehras Sahib"},  {"sukhmani", "Sukhmani Sahib"}, {"chaupai", "Chaupai Sahib"},
      {"asadivar", "Asa di Vaar"},
  };
  for (const auto& [token, english] : names) {
    ASSERT_NE(Catalogue::byToken(token), nullptr) << token;
    EXPECT_EQ(Catalogue::byToken(token)->english, english);
  }
  EXPECT_EQ(Catalogue::byToken("nothing"), nullptr);
}

// The shipped compositions, when the data has been built.
class RealCompositions : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path banis = fs::path(TARVIK_JSONS_DIR) / "banis";
    if (!fs::exists(banis / "japji.json")) return;
    data_ = new ScriptureData();
    for (const CatalogueEntry& entry : Catalogue::allBanis()) {
      const Status loaded = data_->loadBani(entry.token, banis / (entry.token + ".json"));
      if (!loaded.ok()) failure_ = entry.token + ": " + loaded.error().message;
    }
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }
  void SetUp() override {
    if (data_ == nullptr) GTEST_SKIP() << "no built compositions in " << TARVIK_JSONS_DIR;
    ASSERT_EQ(failure_, "");
  }
  static inline ScriptureData* data_ = nullptr;
  static inline std::string failure_;
};

TEST_F(RealCompositions, PlacesOfLinesInNitnemAndOtherBanis) {
  struct Case {
    std::string token;
    std::string id;
    std::string place;
  };
  const std::vector<Case> cases{
      {"japji", "1", "Japji Sahib"},  // ੴ ਸਤਿ ਨਾਮੁ ...
      {"japji", "4", "Japji Sahib"},  // ਹੈ ਭੀ ਸਚੁ ਨਾਨਕ ਹੋਸੀ ਭੀ ਸਚੁ ॥੧॥
      {"japji", "5", "Japji Sahib, pauri 1"},  // ਸੋਚੈ ਸੋਚਿ ਨ ਹੋਵਈ ...
      {"japji", "378", "Japji Sahib, pauri 38"},  // ਨਾਨਕ ਨਦਰੀ ਨਦਰਿ ਨਿਹਾਲ ॥੩੮॥
      {"japji", "385", "Japji Sahib"},  // the closing salok
      {"anand", "1", "Anand Sahib, pauri 1"},
      {"anand", "210", "Anand Sahib, pauri 40"},
      {"anandbhog", "34", "Anand Sahib (6 Pauris), pauri 40"},  // ... ਵਾਜੇ ਅਨਹਦ ਤੂਰੇ ॥੪੦॥੧॥
      {"anandbhog", "41", "Anand Sahib (6 Pauris)"},  // the salok after it
      {"jaap", "801", "Jaap Sahib, chhand 199"},
      {"salokm9", "117", "Salok Mahalla 9, salok 57"},
      {"sukhmani", "100", "Sukhmani Sahib, line 100"},
      {"rehras", "1", "Rehras Sahib, line 1"},
      {"japji", "386", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(data_->placeOf(c.id, c.token), c.place) << c.token << " " << c.id;
  // Pauri 5 of Japji: its last line ends ॥੫॥, and every line before it back to pauri 4's end.
  const LineList japji = data_->linesOfBani("japji").value().value();
  for (std::size_t i = 0; i < japji.size(); ++i) {
    if (CompositionPlace::closingNumber(*japji[i]->name) != 5) continue;
    EXPECT_EQ(data_->placeOf(*japji[i]->id, "japji"), "Japji Sahib, pauri 5");
    EXPECT_EQ(data_->placeOf(*japji[i - 1]->id, "japji"), "Japji Sahib, pauri 5");
  }
}

// A stanza word is given only where the line endings number the stanzas 1, 2, 3, ... in order
// (Anand Sahib's six pauris go on from 5 to 40).
TEST_F(RealCompositions, StanzaWordsOnlyWhereTheEndingsCountTheStanzas) {
  for (const CatalogueEntry& entry : Catalogue::allBanis()) {
    if (entry.stanza.empty()) continue;
    const LineList lines = data_->linesOfBani(entry.token).value().value();
    std::vector<int> stanzas;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int stanza = CompositionPlace::stanzaAt(lines, i);
      if (stanza != 0 && (stanzas.empty() || stanzas.back() != stanza)) stanzas.push_back(stanza);
    }
    ASSERT_FALSE(stanzas.empty()) << entry.token;
    for (std::size_t k = 0; k < stanzas.size(); ++k) {
      if (entry.token == "anandbhog" && k == 5) {
        EXPECT_EQ(stanzas[k], 40);
        continue;
      }
      EXPECT_EQ(stanzas[k], static_cast<int>(k) + 1) << entry.token;
    }
  }
}

}  // namespace
