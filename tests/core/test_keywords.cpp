/*
 * Checks the mapping from capital Latin letters and digits to Gurmukhi characters, the mapping
 * back, and what survives both.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "utilis/KeywordsData.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Small letters, punctuation and Gurmukhi pass through unchanged. The cases that begin with O, U
// or Y give an empty text, while the same O after an A is mapped.
TEST(KeywordsData, TextSelect) {
  const Pairs cases{
      {"SKH", "ਸਕਹ"},
      {"12", "੧੨"},
      {"s", "s"},
      {"", ""},
      {"O", ""},
      {"UKH", ""},
      {"YA", ""},
      {"AO", "ੳੇ"},
      {"AY", "ੳੇ"},
      {"EIW", "ੲਿਾ"},
      {"Z", "\u0A5B"},
      {"0123456789", "੦੧੨੩੪੫੬੭੮੯"},
      {"ਸਤਿ ਨਾਮੁ", "ਸਤਿ ਨਾਮੁ"},
      {"K-s!", "ਕ-s!"},
      {"ABCDEFGHIJKLMN", "ੳਬਚਦੲਡਗਹਿਜਕਲਮਨ"},
      {"PQRSTUVWX", "ਪਤਰਸਟੂਵਾਣ"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(KeywordsData::textSelect(text), expected) << text;
  }
}

// Characters without a Latin counterpart stay as they are, and so does "\xE0\xA8", an incomplete
// UTF-8 sequence.
TEST(KeywordsData, PunjabiToEnglish) {
  const Pairs cases{
      {"੧੪੩੦", "1430"},
      {"ਅ", "A"},
      {"", ""},
      {"ਖ ॥ ੰ", "ਖ ॥ ੰ"},
      {"ੳਬਚਦੲਡਗਹਿਜਕਲਮਨ", "abcdefghijklmn"},
      {"ਪਤਰਸਟੂਵਾਣ\u0A5Bੇ", "pqrstuvwxzo"},
      {"latin", "latin"},
      {"\xE0\xA8", "\xE0\xA8"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(KeywordsData::punjabiToEnglish(text), expected) << text;
  }
}

// O and Y map to the same sign, so "AY" comes back as "ao"; the long case leaves Y out for that
// reason.
TEST(KeywordsData, ThereAndBackGivesLowerCase) {
  const Pairs cases{
      {"ABCDEFGHIJKLMNOPQRSTUVWXZ0123456789", "abcdefghijklmnopqrstuvwxz0123456789"},
      {"AY", "ao"},
      {"OAB", ""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(KeywordsData::punjabiToEnglish(KeywordsData::textSelect(text)), expected) << text;
  }
}

}  // namespace
