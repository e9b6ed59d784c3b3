/*
 * Checks the shipped data through one shared handler: the suite loads the scripture and
 * compositions once, keeps the load errors, and each test then reads from that handler. Without
 * the built scripture file the handler stays null and SetUp skips the tests.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/catalogue/Catalogue.h"
#include "core/library/ScriptureData.h"

namespace {

// The shipped data, when it has been built; the whole start-up load once for all tests.
class RealScripture : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!std::filesystem::exists(std::filesystem::path(TARVIK_JSONS_DIR) / "varsel.json")) return;
    handler_ = new ScriptureData();
    // The errors are kept so that a test can report each one by its message.
    errors_ = handler_->load(TARVIK_JSONS_DIR);
  }
  static void TearDownTestSuite() {
    delete handler_;
    handler_ = nullptr;
  }
  void SetUp() override {
    if (handler_ == nullptr) GTEST_SKIP() << "no built data in " << TARVIK_JSONS_DIR;
  }
  static inline ScriptureData* handler_ = nullptr;
  static inline std::vector<Error> errors_;
};

TEST_F(RealScripture, EveryCompositionFileLoads) {
  for (const auto& error : errors_) ADD_FAILURE() << error.message;
  for (const auto& entry : Catalogue::allBanis()) {
    EXPECT_TRUE(handler_->baniLoaded(entry.token)) << entry.token;
  }
  // A composition can load without having a list, so this one is also checked for lines.
  EXPECT_FALSE(handler_->linesOfBani("japji")->value_or(LineList()).empty());
}

TEST_F(RealScripture, OpensWithTheMoolMantar) {
  const auto lines = handler_->lineWithNext("1", "");
  ASSERT_TRUE(lines.ok()) << lines.error().message;
  EXPECT_EQ(lines->at(0)->name, "ੴ ਸਤਿ ਨਾਮੁ ਕਰਤਾ ਪੁਰਖੁ ਨਿਰਭਉ ਨਿਰਵੈਰੁ ਅਕਾਲ ਮੂਰਤਿ ਅਜੂਨੀ ਸੈਭੰ ਗੁਰ ਪ੍ਰਸਾਦਿ ॥");
  EXPECT_EQ(lines->at(1)->id, "2");
  EXPECT_EQ(lines->at(1)->ang, "1");
}

TEST_F(RealScripture, FirstLetterSearchFindsTheMoolMantar) {
  // These are the first letters of the line's first four words, with ੴ counting as a word.
  const auto hits = handler_->searchGurmukhi("ੴਸਨਕ", 1);
  ASSERT_TRUE(hits.ok());
  ASSERT_FALSE(hits->value().empty());
  EXPECT_EQ(hits->value().front()->id, "1");
}

}  // namespace
