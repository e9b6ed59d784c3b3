#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "TarvikVersion.h"
#include "core/image/SourceImage.h"
#include "core/library/ScriptureData.h"

// A small scripture: angs 1, 7, 10 and 100, with doubled spaces, nukta letters and
// independent vowels in the line texts, and Latin letters of every case in the translations.
inline constexpr std::string_view kScriptureJson = R"({"data": [
  {"id": "1", "ang": "1", "ang_punjabi": "੧", "name": "ਸਤਿ ਨਾਮੁ ਕਰਤਾ",
   "english": "True Name, the Creator", "roman": "sat naam karataa"},
  {"id": "2", "ang": "1", "ang_punjabi": "੧", "name": "ਸਸਿ ਸਬਦੁ", "english": "God is one"},
  {"id": "3", "ang": "7", "ang_punjabi": "੭", "name": "ਏਕੋ  ਨਾਮੁ", "english": "Godly people"},
  {"id": "4", "ang": "7", "ang_punjabi": "੭", "name": "ਸ਼ਬਦ ਖ਼ਾਲਸਾ", "english": "The Word of GOD"},
  {"id": "5", "ang": "10", "ang_punjabi": "੧੦", "name": "ਕਰਮ ਸਤਿ ਨਾਮੁ", "english": "by grace"},
  {"id": "6", "ang": "100", "ang_punjabi": "੧੦੦", "name": "ਉਸਤਤਿ ਈਸਰ",
   "english": "ÜBER praise"}
]})";

inline ScriptureData loadedHandler(std::string_view scriptureJson = kScriptureJson) {
  ScriptureData handler;
  const auto loaded = handler.loadScriptureText(scriptureJson, "varsel.json");
  EXPECT_TRUE(loaded.ok()) << (loaded.ok() ? "" : loaded.error().message);
  return handler;
}

// The same scripture read from its image: the data file and its image written to a folder of
// the test's own, mapped, and the folder removed (the mapping keeps the bytes).
inline ScriptureData imageBackedHandler(std::string_view scriptureJson = kScriptureJson) {
  const auto dir =
      std::filesystem::temp_directory_path() /
      ("tarvik-image-fixture-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  const auto json = dir / "varsel.json";
  std::ofstream(json) << scriptureJson;
  EXPECT_TRUE(
      SourceImage::writeFile(json, SourceImage::pathFor(json), TARVIK_IMAGE_DATA_VERSION).ok());
  ScriptureData handler;
  EXPECT_TRUE(handler.loadScripture(json).ok());
  EXPECT_TRUE(handler.imageNotes().empty());
  std::filesystem::remove_all(dir);
  return handler;
}

inline std::vector<std::string> idsOf(const LineList& lines) {
  std::vector<std::string> ids;
  for (const auto& line : lines) ids.push_back(line->id.value_or("<none>"));
  return ids;
}

// The ids of hits read row by row, as a list shows them; "<no list>" for none, and a row past the
// count when it reads as another hit.
inline std::vector<std::string> idsOfHits(const HitsResult& result) {
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
  if (!result.ok() || !result->has_value()) return {"<no list>"};
  const Hits& hits = **result;
  std::vector<std::string> ids;
  for (std::size_t row = 0; row < hits.size(); ++row) ids.push_back(hits.at(row)->id.value_or(""));
  return ids;
}

// A jsons folder of the test's own, with its banis folder, removed after the test.
class JsonsDirTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '-');
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvik-core-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) + "-" +
            test);
    std::filesystem::create_directories(dir_ / "banis");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void write(const std::filesystem::path& relative, std::string_view text) {
    std::ofstream(dir_ / relative) << text;
  }
  std::filesystem::path dir_;
};
