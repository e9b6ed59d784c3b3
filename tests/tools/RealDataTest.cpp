// The shipped data files, when they have been built: what the converter must have left out.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kJsons = TARVIK_JSONS_DIR;

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// varsel.json and every composition's file.
std::vector<fs::path> scriptureFiles() {
  std::vector<fs::path> files{kJsons / "varsel.json"};
  for (const auto& entry : fs::directory_iterator(kJsons / "banis")) files.push_back(entry.path());
  return files;
}

// The text before at, about forty bytes of it, starting on a whole character.
std::string textBefore(const std::string& text, std::size_t at) {
  std::size_t start = at < 40 ? 0 : at - 40;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  return text.substr(start, at - start);
}

// Where a brace opens on a Latin digit, as a printed edition's page reference does ("{9}",
// "{11-12}"): the text before each. No JSON object and no note of the teeka opens so.
std::vector<std::string> pageReferencesIn(const std::string& text) {
  std::vector<std::string> found;
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    if (at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9')
      found.push_back(textBefore(text, at) + text.substr(at, 8));
  }
  return found;
}

class RealData : public testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kJsons / "varsel.json")) GTEST_SKIP() << "no built data in " << kJsons;
  }
};

TEST_F(RealData, TheTeekaCarriesNoPageReferences) {
  for (const fs::path& file : scriptureFiles()) {
    const std::vector<std::string> found = pageReferencesIn(readText(file));
    EXPECT_TRUE(found.empty()) << file << ": " << found.size() << " left, the first: \""
                               << (found.empty() ? "" : found.front()) << "\"";
  }
}

// Dropping the references keeps the teeka's own notes in braces and the verse numbers before
// a reference.
TEST_F(RealData, TheTeekaKeepsItsNotesAndVerseNumbers) {
  const std::string scripture = readText(kJsons / "varsel.json");
  for (const std::string& kept :
       {std::string("ਵੇਦ ਨੇ ਵਜਾਇਆ {ਭਾਵ, ਕਰਮ ਕਾਂਡ ਦਾ ਰਸਤਾ}।"), std::string("(ਆਪ) ਹੈਂ ॥੪॥੨॥\"")}) {
    EXPECT_NE(scripture.find(kept), std::string::npos) << kept;
  }
}

}  // namespace
