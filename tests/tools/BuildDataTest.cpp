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

#include "model/LocalVarsel.h"
#include "utilis/CommonList.h"

namespace fs = std::filesystem;

namespace {

// Three lines of Sri Guru Granth Sahib, all of shabad S1: the first with every translation, the
// second with a blank Spanish translation, the third without one; bani 1 holds the first two.
constexpr const char* kDatabase = R"sql(
CREATE TABLE shabads (id TEXT, source_id INTEGER);
CREATE TABLE lines (id TEXT, shabad_id TEXT, gurmukhi TEXT, source_page INTEGER, order_id INTEGER);
CREATE TABLE translations (line_id TEXT, translation_source_id INTEGER, translation TEXT);
CREATE TABLE transliterations (line_id TEXT, language_id INTEGER, transliteration TEXT);
CREATE TABLE bani_lines (bani_id INTEGER, line_id TEXT, line_group INTEGER);
INSERT INTO shabads VALUES ('S1', 1);
INSERT INTO lines VALUES ('L1', 'S1', '<> siq nwmu', 1, 1), ('L2', 'S1', 'jpu ]', 1, 2),
  ('L3', 'S1', 'socY soic n hoveI', 1, 3);
INSERT INTO translations VALUES ('L1', 1, 'One Universal Creator'), ('L1', 6, 'ਇੱਕ'),
  ('L1', 4, 'Un sólo Creador Universal'), ('L2', 4, '  '), ('L3', 1, 'By thinking');
INSERT INTO transliterations VALUES ('L1', 1, 'ik oankaar');
INSERT INTO bani_lines VALUES (1, 'L1', 1), (1, 'L2', 1);
)sql";

// The compositions table: japji is bani 1, every other catalogue entry one fixed line.
std::string compositionsTable() {
  std::string tsv;
  for (const CatalogueEntry& entry : CommonList::AllBanis()) {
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
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "database.sqlite").c_str(), &database), SQLITE_OK);
    const int created = sqlite3_exec(database, kDatabase, nullptr, nullptr, nullptr);
    sqlite3_close(database);
    ASSERT_EQ(created, SQLITE_OK);
    std::ofstream(dir_ / "compositions.tsv") << compositionsTable();
    const std::string command = std::string(TARVIK_BUILD_DATA) + " " +
                                (dir_ / "database.sqlite").string() + " " +
                                (dir_ / "compositions.tsv").string() + " " +
                                (dir_ / "jsons").string() + " > " + (dir_ / "report").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << readText(dir_ / "report");
  }
  void TearDown() override { fs::remove_all(dir_); }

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
    const auto parsed = LocalVarsel::fromFile(dir_ / "jsons" / c.file);
    ASSERT_TRUE(parsed.ok()) << c.file;
    ASSERT_GT(parsed->data->size(), c.line) << c.file;
    EXPECT_EQ(parsed->data->at(c.line)->spanish.value_or("<none>"), c.spanish)
        << c.file << " line " << c.line;
  }
}

// Every line taken from the database names its shabad; a fixed-text line has none.
TEST_F(BuildData, WritesTheShabadOfEachLine) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"varsel.json", "S1"}, {"banis/japji.json", "S1"}, {"banis/gurmantar.json", "<none>"}};
  for (const auto& [file, shabad] : cases) {
    const auto parsed = LocalVarsel::fromFile(dir_ / "jsons" / file);
    ASSERT_TRUE(parsed.ok()) << file;
    for (const AngDataPtr& line : *parsed->data) {
      EXPECT_EQ(line->shabadId.value_or("<none>"), shabad) << file;
    }
  }
  EXPECT_NE(readText(dir_ / "jsons" / "varsel.json").find(R"("spanish":null,"shabadId":"S1"})"),
            std::string::npos);
}

TEST_F(BuildData, ReportsTheLinesWithEachTranslation) {
  EXPECT_NE(readText(dir_ / "report")
                .find("varsel.json: 3 lines (English 2, Punjabi 1, Roman 1, Spanish 1)"),
            std::string::npos)
      << readText(dir_ / "report");
}

}  // namespace
