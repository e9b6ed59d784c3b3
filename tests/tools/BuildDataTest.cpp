// build_data run on a source database of a few lines, written by the test in the database's
// layout: what reaches the data files and the report.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/catalogue/Catalogue.h"
#include "core/scripture/LineFile.h"

namespace fs = std::filesystem;

namespace {

// Three lines of Sri Guru Granth Sahib, all of shabad S1: the first with every translation (its
// teeka ending in a printed edition's page reference) and its transliterations, the second with a
// blank Spanish translation, the third without one and with pauses (one typed before a word, no
// pause); bani 1 holds the first two.
// Then the other sources: two lines of Vaar 11, pauri 3 of Vaaran (source 3) with their
// translations (and one of a translator of Sri Guru Granth Sahib only), and one line in each other
// source (see otherSources).
constexpr const char* kDatabase = R"sql(
CREATE TABLE sources (id INTEGER, name_gurmukhi TEXT, name_english TEXT, length INTEGER,
  page_name_english TEXT, page_name_gurmukhi TEXT);
CREATE TABLE shabads (id TEXT, source_id INTEGER);
CREATE TABLE lines (id TEXT, shabad_id TEXT, gurmukhi TEXT, source_page INTEGER,
  source_line INTEGER, order_id INTEGER);
CREATE TABLE translations (line_id TEXT, translation_source_id INTEGER, translation TEXT);
CREATE TABLE transliterations (line_id TEXT, language_id INTEGER, transliteration TEXT);
CREATE TABLE bani_lines (bani_id INTEGER, line_id TEXT, line_group INTEGER);
INSERT INTO shabads VALUES ('S1', 1), ('V11', 3);
INSERT INTO lines VALUES ('L1', 'S1', '<> siq nwmu', 1, 1, 1), ('L2', 'S1', 'jpu ]', 1, 2, 2),
  ('L3', 'S1', 'socY. soic n; .hoveI,', 1, 3, 3),
  ('VA', 'V11', 'pauVI 3', 11, 3, 10), ('VB', 'V11', 'gurmuiK jnmu skwrQw [', 11, 3, 11);
INSERT INTO sources VALUES (3, 'vwrW BweI gurdws jI', 'Vaaran Bhai Gurdas Ji', 41, 'Vaar', 'vwr');
INSERT INTO translations VALUES ('VB', 10, 'Birth of the gurmukh'), ('VB', 11, 'ਗੁਰਮੁਖ'),
  ('VB', 2, 'Not of Vaaran');
INSERT INTO translations VALUES ('L1', 1, 'One Universal Creator'), ('L1', 6, 'ਇੱਕ ॥੧॥{1}'),
  ('L1', 4, 'Un sólo Creador Universal'), ('L2', 4, '  '), ('L3', 1, 'By thinking'),
  ('L1', 2, 'There is but one God'), ('L1', 3, 'ਵਾਹਿਗੁਰੂ ਕੇਵਲ ਇਕ ਹੈ'), ('L1', 5, 'ਬੇਦ ਸੂਪੁ'),
  ('L2', 5, ' ');
INSERT INTO transliterations VALUES ('L1', 1, 'ik oankaar'), ('L1', 4, 'ੴ सति; नामु '),
  ('L1', 5, 'اک ست, نام.'), ('VB', 4, 'गुरमुखि जनमु; सकारथा ।');
INSERT INTO bani_lines VALUES (1, 'L1', 1), (1, 'L2', 1);
)sql";

// One line on page 2 of each source besides Sri Guru Granth Sahib and Vaaran, in the database's
// order, its unit named "Panna".
std::string otherSources(std::string_view gurmukhi) {
  std::string sql;
  int order = 100;
  for (const int source : {2, 4, 5, 6, 7, 8, 9, 11}) {
    const std::string id = std::to_string(source);
    sql += "INSERT INTO sources VALUES (" + id + ", 'nwm', 'Source " + id +
           "', 1, 'Panna', 'pMnw');\n"
           "INSERT INTO shabads VALUES ('X" +
           id + "', " + id +
           ");\n"
           "INSERT INTO lines VALUES ('X" +
           id + "', 'X" + id + "', '" + std::string(gurmukhi) + "', 2, 1, " +
           std::to_string(order++) + ");\n";
  }
  return sql;
}

// The compositions table: japji is bani 1, every other catalogue entry one fixed line.
std::string compositionsTable() {
  std::string tsv;
  for (const CatalogueEntry& entry : Catalogue::allBanis()) {
    const std::string rule = entry.token == "japji" ? "bani:1" : "text:ਵਾਹਿਗੁਰੂ";
    tsv += std::to_string(entry.id) + "\t" + entry.token + "\t" + rule + "\n";
  }
  return tsv;
}

std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class BuildData : public testing::Test {
 protected:
  void SetUp() override {
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    dir_ = fs::temp_directory_path() / ("tarvik-build-data-" + std::to_string(run.random_seed()) +
                                        "-" + run.current_test_info()->name());
    fs::create_directories(dir_);
    std::ofstream(dir_ / "compositions.tsv") << compositionsTable();
    ASSERT_EQ(convert(otherSources("nwm")), 0) << readText(dir_ / "report");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes the database with the other sources' lines given and runs build_data on it; gives
  // its exit status.
  int convert(const std::string& otherLines) {
    fs::remove(dir_ / "database.sqlite");
    sqlite3* database = nullptr;
    if (sqlite3_open((dir_ / "database.sqlite").c_str(), &database) != SQLITE_OK) return -1;
    const std::string sql = kDatabase + otherLines;
    const int created = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(database);
    if (created != SQLITE_OK) return -1;
    const std::string command = std::string(TARVIK_BUILD_DATA) + " " +
                                (dir_ / "database.sqlite").string() + " " +
                                (dir_ / "compositions.tsv").string() + " " +
                                (dir_ / "jsons").string() + " > " + (dir_ / "report").string();
    return std::system(command.c_str());
  }

  fs::path dir_;
};

TEST_F(BuildData, KeepsTheSpanishTranslation) {
  struct Case {
    std::string file;
    std::size_t line;
    std::string spanish;  // "<none>": null
  };
  const std::vector<Case> cases{
      {"varsel.json", 0, "Un sólo Creador Universal"},
      {"varsel.json", 1, "<none>"},  // blank
      {"varsel.json", 2, "<none>"},  // none in the database
      {"banis/japji.json", 0, "Un sólo Creador Universal"},
      {"banis/gurmantar.json", 0, "<none>"},
  };
  for (const Case& c : cases) {
    const auto parsed = LineFile::fromFile(dir_ / "jsons" / c.file);
    ASSERT_TRUE(parsed.ok()) << c.file;
    ASSERT_GT(parsed->data->size(), c.line) << c.file;
    EXPECT_EQ(parsed->data->at(c.line)->spanish.value_or("<none>"), c.spanish)
        << c.file << " line " << c.line;
  }
}

// The teeka reaches the scripture and the compositions without its page reference.
TEST_F(BuildData, DropsThePageReferencesOfTheTeeka) {
  for (const char* file : {"varsel.json", "banis/japji.json"}) {
    const auto parsed = LineFile::fromFile(dir_ / "jsons" / file);
    ASSERT_TRUE(parsed.ok()) << file;
    EXPECT_EQ(parsed->data->at(0)->punjabi.value_or("<none>"), "ਇੱਕ ॥੧॥") << file;
  }
}

// Every line taken from the database names its shabad; a fixed-text line has none.
TEST_F(BuildData, WritesTheShabadOfEachLine) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"varsel.json", "S1"}, {"banis/japji.json", "S1"}, {"banis/gurmantar.json", "<none>"}};
  for (const auto& [file, shabad] : cases) {
    const auto parsed = LineFile::fromFile(dir_ / "jsons" / file);
    ASSERT_TRUE(parsed.ok()) << file;
    for (const LinePtr& line : *parsed->data) {
      EXPECT_EQ(line->shabadId.value_or("<none>"), shabad) << file;
    }
  }
  EXPECT_NE(readText(dir_ / "jsons" / "varsel.json")
                .find(R"("spanish":null,"shabadId":"S1","vishraams")"),
            std::string::npos);
}

TEST_F(BuildData, ReportsTheLinesWithEachTranslationAndPause) {
  EXPECT_NE(readText(dir_ / "report")
                .find("varsel.json: 3 lines (English 2, Punjabi 1, Roman 1, Spanish 1); "
                      "pauses: main 1 lines, medium 1, light 1"),
            std::string::npos)
      << readText(dir_ / "report");
}

// The pauses, the Devanagari and Shahmukhi transliterations without their pause marks, and the
// translations taken for Sri Guru Granth Sahib only reach the scripture, its compositions and the
// other sources.
TEST_F(BuildData, WritesThePausesTransliterationsAndFurtherTranslations) {
  struct Case {
    std::string file;
    std::size_t line;
    OptionalText LineRecord::*field;
    std::string expected;  // "<none>": null
  };
  const std::vector<Case> cases{
      {"varsel.json", 0, &LineRecord::vishraams, "<none>"},
      {"varsel.json", 2, &LineRecord::vishraams, "0. 2; 3,"},
      {"varsel.json", 0, &LineRecord::devanagari, "ੴ सति नामु"},
      {"varsel.json", 0, &LineRecord::shahmukhi, "اک ست نام"},
      {"varsel.json", 1, &LineRecord::devanagari, "<none>"},
      {"varsel.json", 0, &LineRecord::english_manmohan, "There is but one God"},
      {"varsel.json", 0, &LineRecord::punjabi_manmohan, "ਵਾਹਿਗੁਰੂ ਕੇਵਲ ਇਕ ਹੈ"},
      {"varsel.json", 0, &LineRecord::punjabi_fareedkot, "ਬੇਦ ਸੂਪੁ"},
      {"varsel.json", 1, &LineRecord::punjabi_fareedkot, "<none>"},  // blank
      {"banis/japji.json", 0, &LineRecord::shahmukhi, "اک ست نام"},
      {"banis/japji.json", 0, &LineRecord::english_manmohan, "There is but one God"},
      {"banis/gurmantar.json", 0, &LineRecord::devanagari, "<none>"},
      {"sources/vaaran.json", 1, &LineRecord::devanagari, "गुरमुखि जनमु सकारथा ।"},
      {"sources/vaaran.json", 1, &LineRecord::english_manmohan, "<none>"},
  };
  for (const Case& c : cases) {
    const auto parsed = LineFile::fromFile(dir_ / "jsons" / c.file);
    ASSERT_TRUE(parsed.ok()) << c.file;
    ASSERT_GT(parsed->data->size(), c.line) << c.file;
    EXPECT_EQ((*parsed->data->at(c.line).*c.field).value_or("<none>"), c.expected)
        << c.file << " line " << c.line << ", expected " << c.expected;
  }
}

// A comma of the Ardaas is punctuation, not a pause; a word of dots is text; a mark typed inside
// a word is the pause after it.
TEST_F(BuildData, ReadsThePausesOfEachSource) {
  ASSERT_EQ(convert(otherSources("Awp dy hzUr ... dI, sc;u hY. jI [")), 0)
      << readText(dir_ / "report");
  for (const auto& [source, vishraams] : std::vector<std::pair<std::string, std::string>>{
           {"dasam", "4, 5; 6."}, {"ardaas", "5; 6."}}) {
    const auto parsed = LineFile::fromFile(dir_ / "jsons" / "sources" / (source + ".json"));
    ASSERT_TRUE(parsed.ok()) << source;
    EXPECT_EQ(parsed->data->front()->vishraams.value_or("<none>"), vishraams) << source;
    EXPECT_EQ(parsed->data->front()->name, "ਆਪ ਦੇ ਹਜ਼ੂਰ ... ਦੀ ਸਚੁ ਹੈ ਜੀ ।") << source;
  }
}

// Each other source gets its file, its lines numbered on after the scripture's in the database's
// order, each line naming its source; a Vaar's lines carry their pauri, in both scripts.
TEST_F(BuildData, WritesEachOtherSourceWithIdsRunningOn) {
  struct Case {
    std::string key;
    std::string id;
    std::string ang;
    std::string line;  // "<none>": null
    std::string english;
  };
  const std::vector<Case> cases{
      {"dasam", "4", "2", "<none>", "<none>"},
      {"vaaran", "5", "11", "3", "<none>"},
      {"vaaran", "6", "11", "3", "Birth of the gurmukh"},
      {"kabit", "7", "2", "<none>", "<none>"},
      {"ghazals", "8", "2", "<none>", "<none>"},
      {"zindagi-nama", "9", "2", "<none>", "<none>"},
      {"ganj-nama", "10", "2", "<none>", "<none>"},
      {"jot-bigas", "11", "2", "<none>", "<none>"},
      {"ardaas", "12", "2", "<none>", "<none>"},
      {"sarabloh", "13", "2", "<none>", "<none>"},
  };
  for (const Case& c : cases) {
    const auto parsed = LineFile::fromFile(dir_ / "jsons" / "sources" / (c.key + ".json"));
    ASSERT_TRUE(parsed.ok()) << c.key;
    const LinePtr* found = nullptr;
    for (const LinePtr& line : *parsed->data) {
      if (line->id == c.id) found = &line;
    }
    ASSERT_NE(found, nullptr) << c.key << " " << c.id;
    const LineRecord& line = **found;
    EXPECT_EQ(line.source, c.key);
    EXPECT_EQ(line.ang, c.ang) << c.key;
    EXPECT_EQ(line.line.value_or("<none>"), c.line) << c.key;
    EXPECT_EQ(line.english.value_or("<none>"), c.english) << c.key;
  }
  const auto vaaran = LineFile::fromFile(dir_ / "jsons" / "sources" / "vaaran.json");
  ASSERT_TRUE(vaaran.ok());
  EXPECT_EQ(vaaran->data->at(1)->name, "ਗੁਰਮੁਖਿ ਜਨਮੁ ਸਕਾਰਥਾ ।");
  EXPECT_EQ(vaaran->data->at(1)->line_punjabi, "੩");
  EXPECT_EQ(vaaran->data->at(1)->punjabi, "ਗੁਰਮੁਖ");
  // The scripture's file has no source key at all.
  EXPECT_EQ(readText(dir_ / "jsons" / "varsel.json").find("source"), std::string::npos);
}

TEST_F(BuildData, IndexesTheSources) {
  const std::string index = readText(dir_ / "jsons" / "sources" / "sources.json");
  EXPECT_NE(index.find(R"({"key":"vaaran","name":"ਵਾਰਾਂ ਭਾਈ ਗੁਰਦਾਸ ਜੀ",)"
                       R"("english":"Vaaran Bhai Gurdas Ji","label":"Vaaran","unit":"Vaar",)"
                       R"("unit_punjabi":"ਵਾਰ","units":"1","lines":"2","firstId":"5"})"),
            std::string::npos)
      << index;
  EXPECT_NE(readText(dir_ / "report").find("sources: 9 files"), std::string::npos);
}

// A line whose Unicode text has another number of words than its ASCII (a zero-width glyph
// standing alone) fails the build and is reported: its pauses would name other words.
TEST_F(BuildData, FailsWhenTheWordsOfALineDoNotMatch) {
  EXPECT_NE(convert(otherSources("nwm Ø nwm")), 0);
  EXPECT_NE(readText(dir_ / "report").find("lines whose word counts differ: 8"), std::string::npos)
      << readText(dir_ / "report");
}

// A character the converter does not know, in any source, fails the build and is reported.
TEST_F(BuildData, FailsOnAnUnmappedCharacterOfAnotherSource) {
  EXPECT_NE(convert(otherSources("nwm ¥")), 0);
  EXPECT_NE(readText(dir_ / "report").find("unmapped characters: 8"), std::string::npos)
      << readText(dir_ / "report");
}

}  // namespace
