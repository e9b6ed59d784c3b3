#include "core/library/FlatTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library/SequencePostings.h"

namespace {

using Lines = std::vector<std::uint32_t>;

using namespace std::string_literals;

// Texts of every length around the eight bytes a prefix holds, repeated sequences, a text with a
// zero byte, multi-byte letters, and three whose sequences make "godsy" across two texts (a long
// one after them, so that the texts before it are read in whole blocks).
const std::vector<std::string> kTexts{
    "",
    "ab",
    "abcdefgh",
    "abcdefghij",
    "abcdefgz",
    "ab\0cd"s,
    "the god of gods, the god",
    "gods and the godly",
    "über alles",
    "ਨਾਮੁ ਸਤਿ",
    "xxxxgod",
    "sy",
    "odsy",
    "and a text that is long enough",
};

FlatTexts column() {
  FlatTexts texts;
  for (const std::string& text : kTexts) texts.append(text);
  return texts;
}

struct StartCase {
  std::string prefix;
  Lines expected;
};

class LineStarts : public testing::TestWithParam<StartCase> {};

// The eight-byte prefixes give what the bytes of the texts give.
TEST_P(LineStarts, AreFoundByPrefixAsInTheTexts) {
  const FlatTexts texts = column();
  const FlatTextsView withoutPrefixes(texts.view().buffer(), texts.view().starts());
  EXPECT_EQ(texts.linesStartingWith(GetParam().prefix), GetParam().expected);
  EXPECT_EQ(withoutPrefixes.linesStartingWith(GetParam().prefix), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineStarts,
    testing::Values(StartCase{"", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
                    StartCase{"a", {1, 2, 3, 4, 5, 13}}, StartCase{"abc", {2, 3, 4}},
                    StartCase{"abcdefgh", {2, 3}}, StartCase{"abcdefghi", {3}},
                    StartCase{"abcdefghij", {3}}, StartCase{"abcdefghijk", {}},
                    StartCase{"ab\0"s, {5}}, StartCase{"ab\0cd"s, {5}}, StartCase{"the god", {6}},
                    StartCase{"ü", {8}}, StartCase{"ਨਾਮੁ ਸ", {9}}, StartCase{"x", {10}},
                    StartCase{"z", {}}));

struct ContainsCase {
  std::string needle;
  Lines expected;
  bool postingsTell;  // the postings answer (any needle but the empty one)
};

const std::vector<ContainsCase> kContainsCases{
    {"", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, false},
    {"g", {2, 3, 4, 6, 7, 10, 13}, true},
    {"go", {6, 7, 10}, true},
    {"\0"s, {5}, true},
    {"ü", {8}, true},
    {"god", {6, 7, 10}, true},
    {"gods", {6, 7}, true},
    {"godl", {7}, true},
    {"the god", {6, 7}, true},
    {"god of god", {6}, true},
    {"dog", {}, true},
    {"hij", {3}, true},
    {"b\0c"s, {5}, true},
    {"über", {8}, true},
    {"ਸਤਿ", {9}, true},
    {"ਮੁ ਸ", {9}, true},
    // Every sequence of it is in some text, and the texts end to end hold it: no line does.
    {"godsy", {}, true},
};

class LinesContaining : public testing::TestWithParam<ContainsCase> {};

// The postings give what a scan of the column gives, each line once, in order.
TEST_P(LinesContaining, AreFoundByPostingsAsByAScan) {
  const FlatTexts texts = column();
  const SequencePostings postings = SequencePostings::of(texts.view());
  EXPECT_EQ(texts.linesContaining(GetParam().needle), GetParam().expected);
  const auto found = postings.view().linesContaining(texts.view(), GetParam().needle);
  ASSERT_EQ(found.has_value(), GetParam().postingsTell);
  if (found) {
    EXPECT_EQ(*found, GetParam().expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LinesContaining, testing::ValuesIn(kContainsCases));

// A list whose bytes are not as written (any byte flipped, or the last cut short) is not read:
// the caller scans instead, and never gets lines the list does not hold. Entries out of order
// are refused when an image opens.
TEST(SequencePostings, ADamagedListLeavesTheAnswerToAScan) {
  const FlatTexts texts = column();
  const SequencePostings sound = SequencePostings::of(texts.view());
  ASSERT_TRUE(sound.view().wellFormed());
  std::vector<SequencePostings> damaged;
  for (std::size_t at = 0; at < sound.lists.size(); ++at) {
    damaged.push_back(sound);
    damaged.back().lists[at] ^= 0x01;
  }
  damaged.push_back(sound);
  damaged.back().lists.pop_back();
  for (const SequencePostings& postings : damaged) {
    for (const ContainsCase& c : kContainsCases) {
      const auto found = postings.view().linesContaining(texts.view(), c.needle);
      if (found) {
        EXPECT_EQ(*found, c.expected) << c.needle;
      }
    }
  }
  // The last list, cut short, is refused.
  const std::uint32_t last = sound.entries.back().sequence;
  std::string lastNeedle;
  for (std::uint32_t i = 0; i < last >> 24; ++i) lastNeedle += static_cast<char>(last >> (8 * i));
  EXPECT_TRUE(sound.view().linesContaining(texts.view(), lastNeedle).has_value());
  EXPECT_FALSE(damaged.back().view().linesContaining(texts.view(), lastNeedle).has_value());
  SequencePostings unordered = sound;
  std::swap(unordered.entries[0], unordered.entries[1]);
  EXPECT_FALSE(unordered.view().wellFormed());
}

}  // namespace
