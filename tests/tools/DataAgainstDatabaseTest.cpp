// The shipped data files, when they have been built, against the database they were built from:
// for a sample of the lines of each source, the pauses (read again here from the ASCII text), the
// Devanagari and Shahmukhi transliterations and the further translations.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/scripture/LineFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path kJsons = TARVIK_JSONS_DIR;
const fs::path kDatabase = TARVIK_DATABASE;
constexpr std::size_t kEvery = 997;

// The data files by the database's source id, each holding that source's lines in its order.
const std::vector<std::pair<int, std::string>> kFiles{
    {1, "varsel.json"},
    {2, "sources/dasam.json"},
    {3, "sources/vaaran.json"},
    {4, "sources/kabit.json"},
    {5, "sources/ghazals.json"},
    {6, "sources/zindagi-nama.json"},
    {7, "sources/ganj-nama.json"},
    {8, "sources/jot-bigas.json"},
    {9, "sources/ardaas.json"},
    {11, "sources/sarabloh.json"},
};

// Every kEvery-th line of the source with the columns compared, in the source's order.
constexpr const char* kSample = R"sql(
SELECT k, gurmukhi, shabad_id,
  (SELECT transliteration FROM transliterations WHERE line_id = id AND language_id = 4),
  (SELECT transliteration FROM transliterations WHERE line_id = id AND language_id = 5),
  (SELECT translation FROM translations WHERE line_id = id AND translation_source_id = 2),
  (SELECT translation FROM translations WHERE line_id = id AND translation_source_id = 3),
  (SELECT translation FROM translations WHERE line_id = id AND translation_source_id = 5)
FROM (SELECT l.id, l.gurmukhi, l.shabad_id, row_number() OVER (ORDER BY l.order_id) - 1 AS k
      FROM lines l JOIN shabads s ON s.id = l.shabad_id WHERE s.source_id = ?1)
WHERE k % ?2 = 0 ORDER BY k
)sql";

// The lines of a database bani in its order (line group, then order), with the columns a
// composition file's line is checked against.
constexpr const char* kBaniLines = R"sql(
SELECT l.id, l.shabad_id, l.source_page,
  (SELECT transliteration FROM transliterations WHERE line_id = l.id AND language_id = 4)
FROM bani_lines bl JOIN lines l ON l.id = bl.line_id
WHERE bl.bani_id = ?1 ORDER BY bl.line_group, l.order_id
)sql";

struct BaniLine {
  std::string id;
  std::string shabadId;
  std::string page;
  std::optional<std::string> devanagari;
};

// A composition file built from one database bani, with that bani's line count and its first
// and last line ids.
struct BaniFile {
  std::string file;
  int bani = 0;
  std::size_t lines = 0;
  std::string firstId;
  std::string lastId;
};

struct DatabaseLine {
  std::size_t index = 0;
  std::string gurmukhi;
  std::string shabadId;
  std::vector<std::optional<std::string>> texts;  // as the fields of kCompared
};

const std::vector<OptionalText LineRecord::*> kCompared{
    &LineRecord::devanagari, &LineRecord::shahmukhi, &LineRecord::english_manmohan,
    &LineRecord::punjabi_manmohan, &LineRecord::punjabi_fareedkot};

std::optional<std::string> column(sqlite3_stmt* statement, int at) {
  const unsigned char* text = sqlite3_column_text(statement, at);
  if (text == nullptr) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(text));
}

std::vector<DatabaseLine> sampleOf(sqlite3* database, int source) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, kSample, -1, &statement, nullptr);
  sqlite3_bind_int(statement, 1, source);
  sqlite3_bind_int(statement, 2, static_cast<int>(kEvery));
  std::vector<DatabaseLine> lines;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    DatabaseLine line{static_cast<std::size_t>(sqlite3_column_int(statement, 0)),
                      column(statement, 1).value_or(""),
                      column(statement, 2).value_or(""),
                      {}};
    for (int at = 3; at < 8; ++at) line.texts.push_back(column(statement, at));
    lines.push_back(std::move(line));
  }
  sqlite3_finalize(statement);
  return lines;
}

std::vector<BaniLine> baniLinesOf(sqlite3* database, int bani) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, kBaniLines, -1, &statement, nullptr);
  sqlite3_bind_int(statement, 1, bani);
  std::vector<BaniLine> lines;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    lines.push_back({column(statement, 0).value_or(""), column(statement, 1).value_or(""),
                     column(statement, 2).value_or(""), column(statement, 3)});
  }
  sqlite3_finalize(statement);
  return lines;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + ' ') {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(std::exchange(word, {}));
    }
  }
  return words;
}

bool isDots(const std::string& word) {
  return word.find_first_not_of('.') == std::string::npos;
}

// The pauses of an ASCII line: each word's last character when it is a mark, but a word of dots
// and, in the Ardaas (source 9), a comma.
std::optional<std::string> pausesOf(const std::string& ascii, int source) {
  std::string pauses;
  const std::vector<std::string> words = wordsOf(ascii);
  for (std::size_t k = 0; k < words.size(); ++k) {
    const char last = words[k].back();
    if (isDots(words[k]) || (last == ',' && source == 9)) continue;
    if (last != ';' && last != ',' && last != '.') continue;
    if (!pauses.empty()) pauses += ' ';
    pauses += std::to_string(k);
    pauses += last;
  }
  if (pauses.empty()) return std::nullopt;
  return pauses;
}

// A transliteration as the data keeps it: without its pause marks, words kept as they are; a
// blank text is none.
std::optional<std::string> withoutMarks(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string kept;
  for (std::string word : wordsOf(*text)) {
    if (!isDots(word)) std::erase_if(word, [](char c) { return c == ';' || c == ',' || c == '.'; });
    if (!kept.empty()) kept += ' ';
    kept += word;
  }
  if (kept.empty()) return std::nullopt;
  return kept;
}

std::optional<std::string> nonBlank(const std::optional<std::string>& text) {
  if (!text || text->find_first_not_of(" \t\n") == std::string::npos) return std::nullopt;
  return text;
}

// The records of the file's lines at the given indices (the line layout: record k on text line
// k + 2).
std::vector<LinePtr> recordsOf(const fs::path& file, const std::vector<DatabaseLine>& wanted) {
  std::ifstream in(file, std::ios::binary);
  std::string text;
  std::getline(in, text);
  std::vector<LinePtr> records;
  std::size_t index = 0;
  for (const DatabaseLine& line : wanted) {
    while (index <= line.index && std::getline(in, text)) ++index;
    if (!text.empty() && text.back() == ',') text.pop_back();
    const auto parsed = LineFile::fromJson("{\"data\":[" + text + "]}", file.string());
    if (!parsed || parsed->data->size() != 1) break;
    records.push_back(parsed->data->front());
  }
  return records;
}

class DataAgainstDatabase : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kJsons / "varsel.json") || !fs::exists(kDatabase)) {
      GTEST_SKIP() << "no built data in " << kJsons << " or no database " << kDatabase;
    }
    ASSERT_EQ(sqlite3_open_v2(kDatabase.c_str(), &database_, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
  }
  void TearDown() override { sqlite3_close(database_); }

  sqlite3* database_ = nullptr;
};

TEST_F(DataAgainstDatabase, SampledLinesCarryThePausesTransliterationsAndTranslations) {
  for (const auto& [source, file] : kFiles) {
    const std::vector<DatabaseLine> sample = sampleOf(database_, source);
    const std::vector<LinePtr> records = recordsOf(kJsons / file, sample);
    ASSERT_FALSE(sample.empty()) << file;
    ASSERT_EQ(records.size(), sample.size()) << file;
    for (std::size_t k = 0; k < sample.size(); ++k) {
      const DatabaseLine& expected = sample[k];
      const LineRecord& line = *records[k];
      const std::string where = file + " line " + std::to_string(expected.index);
      ASSERT_EQ(line.shabadId, expected.shabadId) << where;
      EXPECT_EQ(line.vishraams.value_or("<none>"),
                pausesOf(expected.gurmukhi, source).value_or("<none>"))
          << where << ": " << expected.gurmukhi;
      EXPECT_EQ(wordsOf(std::string(*line.name)).size(), wordsOf(expected.gurmukhi).size())
          << where;
      EXPECT_TRUE(line.devanagari.has_value() && line.shahmukhi.has_value()) << where;
      for (std::size_t text = 0; text < kCompared.size(); ++text) {
        const auto& want =
            text < 2 ? withoutMarks(expected.texts[text]) : nonBlank(expected.texts[text]);
        EXPECT_EQ((line.*kCompared[text]).value_or("<none>"), want.value_or("<none>"))
            << where << ", text " << text;
      }
    }
  }
}

// Anand Sahib twice: all forty pauris (catalogue entry 10), and the six pauris and salok that
// close a service (entry 107), each file holding its bani's lines in the bani's order.
TEST_F(DataAgainstDatabase, AnandFilesHoldTheirBanisLinesInOrder) {
  const std::vector<BaniFile> files{{"banis/anand.json", 5, 210, "LTKA", "C1W0"},
                                    {"banis/anandbhog.json", 6, 41, "LTKA", "9WAL"}};
  for (const BaniFile& expected : files) {
    const std::vector<BaniLine> bani = baniLinesOf(database_, expected.bani);
    ASSERT_EQ(bani.size(), expected.lines) << expected.file;
    EXPECT_EQ(bani.front().id, expected.firstId) << expected.file;
    EXPECT_EQ(bani.back().id, expected.lastId) << expected.file;
    const auto file = LineFile::fromFile(kJsons / expected.file);
    ASSERT_TRUE(file && file->data) << expected.file;
    const LineList& lines = *file->data;
    ASSERT_EQ(lines.size(), bani.size()) << expected.file;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const std::string where = expected.file + " line " + std::to_string(k + 1);
      EXPECT_EQ(lines[k]->shabadId, bani[k].shabadId) << where << " (" << bani[k].id << ")";
      EXPECT_EQ(lines[k]->ang, bani[k].page) << where << " (" << bani[k].id << ")";
      EXPECT_EQ(lines[k]->devanagari.value_or("<none>"),
                withoutMarks(bani[k].devanagari).value_or("<none>"))
          << where << " (" << bani[k].id << ")";
    }
  }
}

}  // namespace
