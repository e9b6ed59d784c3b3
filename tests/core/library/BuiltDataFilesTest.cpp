// Checks the data files written by build_data, when they have been built.

#include <gtest/gtest.h>
#include <simdjson.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folder comes from a macro that the build must define.
const fs::path kJsons = TARVIK_JSONS_DIR;
// The first line expected both of the whole scripture and of Japji.
constexpr std::string_view kMoolMantar =
    "ੴ ਸਤਿ ਨਾਮੁ ਕਰਤਾ ਪੁਰਖੁ ਨਿਰਭਉ ਨਿਰਵੈਰੁ ਅਕਾਲ ਮੂਰਤਿ ਅਜੂਨੀ ਸੈਭੰ ਗੁਰ ਪ੍ਰਸਾਦਿ ॥";

struct Line {
  std::string id;
  std::string name;
};

std::vector<Line> readLines(const fs::path& path) {
  // The parser owns the parsed document, so the strings are copied into Line before it goes out of
  // scope. A file that cannot be read or a missing field throws, which fails the test.
  simdjson::dom::parser parser;
  const simdjson::dom::element file = parser.load(path.string());
  std::vector<Line> lines;
  for (const simdjson::dom::element line : file["data"].get_array()) {
    lines.push_back({std::string(line["id"].get_string().value()),
                     std::string(line["name"].get_string().value())});
  }
  return lines;
}

// Characters a line may hold: the Gurmukhi block, the dandas, space, the dots of the Ardaas, the
// subscript numerals of some headings and the brackets of catalogue names. A leftover font letter
// fails.
bool isConvertedText(std::string_view name) {
  for (std::size_t at = 0; at < name.size();) {
    const auto lead = static_cast<unsigned char>(name[at]);
    if (lead < 0x80) {
      // Other ASCII fails, digits included, so a "k" left over from the font encoding is caught.
      if (std::string_view(" .()").find(name[at]) == std::string_view::npos) return false;
      ++at;
      continue;
    }
    // The characters allowed beyond ASCII take three bytes each: the Gurmukhi block and the dandas
    // start with E0, the subscript numerals with E2.
    if (lead != 0xE0 && lead != 0xE2) return false;
    const std::string_view character = name.substr(at, 3);
    // Comparing bytes works as a range check because UTF-8 sorts in the same order as the code
    // points.
    const bool gurmukhi = character >= "\u0A00" && character <= "\u0A7F";
    const bool danda = character == "\u0964" || character == "\u0965";
    const bool subscript = character >= "\u2080" && character <= "\u2089";
    if (!gurmukhi && !danda && !subscript) return false;
    at += 3;
  }
  return true;
}

// Ids must count up from "1" without gaps. A failed assertion leaves only this function, so a
// caller that loops over files goes on to the next one.
void expectNumberedAndConverted(const std::vector<Line>& lines, const std::string& file) {
  ASSERT_FALSE(lines.empty()) << file;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    ASSERT_EQ(lines[k].id, std::to_string(k + 1)) << file;
    ASSERT_FALSE(lines[k].name.empty()) << file << " line " << lines[k].id;
    ASSERT_TRUE(isConvertedText(lines[k].name))
        << file << " line " << lines[k].id << ": " << lines[k].name;
  }
}

// The scripture file stands for the whole build: without it the composition tests are skipped too.
class DataFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::is_regular_file(kJsons / "varsel.json")) {
      GTEST_SKIP() << "no data built in " << kJsons;
    }
  }
};

TEST_F(DataFiles, ScriptureHoldsEveryLineInOrder) {
  const auto lines = readLines(kJsons / "varsel.json");
  EXPECT_EQ(lines.size(), 60555u);
  expectNumberedAndConverted(lines, "varsel.json");
  EXPECT_EQ(lines.front().name, kMoolMantar);
}

TEST_F(DataFiles, EveryCompositionHasItsLines) {
  int files = 0;
  // Everything in the folder is read and counted, so a stray file fails the test. The order of the
  // entries is unspecified, hence the file name in each message.
  for (const auto& entry : fs::directory_iterator(kJsons / "banis")) {
    ++files;
    const std::string file = entry.path().filename().string();
    expectNumberedAndConverted(readLines(entry.path()), file);
  }
  EXPECT_EQ(files, 104);
}

TEST_F(DataFiles, JapjiOpensWithTheMoolMantar) {
  const auto lines = readLines(kJsons / "banis" / "japji.json");
  // Stops before the two lines are indexed if the file is too short.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].name, kMoolMantar);
  EXPECT_EQ(lines[1].name, "॥ ਜਪੁ ॥");
}

}  // namespace
