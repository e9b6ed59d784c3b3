/*
 * Checks the reading of pause marks, a word index followed by ; (Main), a comma (Medium) or a full
 * stop (Light), and the writing of them back to text. Malformed tokens are dropped one by one,
 * without an error and without losing the tokens after them.
 */
#include "core/scripture/Vishraams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using enum VishraamKind;

struct ParseCase {
  std::string label;
  std::string text;
  std::vector<Vishraam> expected;
};

class ParseVishraams : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseVishraams, GivesTheWellFormedTokensInOrder) {
  EXPECT_EQ(parseVishraams(GetParam().text), GetParam().expected) << GetParam().text;
}

// Only a space separates tokens, so "1;\t2;" is one malformed token and gives nothing. The NUL
// case passes its length, 6, because a plain literal would end at the NUL and lose "2;"; the NUL
// spoils the first token and the second still reads.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseVishraams,
    testing::Values(ParseCase{"EachKind", "5; 9, 14.", {{5, Main}, {9, Medium}, {14, Light}}},
                    ParseCase{"WordZero", "0;", {{0, Main}}}, ParseCase{"Empty", "", {}},
                    ParseCase{"OnlySpaces", "   ", {}},
                    ParseCase{"ExtraSpaces", " 2,  7; ", {{2, Medium}, {7, Main}}},
                    ParseCase{"MarkWithoutIndex", "; 3.", {{3, Light}}},
                    ParseCase{"IndexWithoutMark", "4 6;", {{6, Main}}},
                    ParseCase{"UnknownMark", "4: 6;", {{6, Main}}},
                    ParseCase{"TwoMarks", "4;; 6,", {{6, Medium}}},
                    ParseCase{"MarkBeforeIndex", ";4 6,", {{6, Medium}}},
                    ParseCase{"Negative", "-1; 2;", {{2, Main}}},
                    ParseCase{"Plus", "+1; 2;", {{2, Main}}},
                    ParseCase{"LetterInIndex", "1a; 2;", {{2, Main}}},
                    ParseCase{"TooLarge", "99999999999999999999999; 2;", {{2, Main}}},
                    ParseCase{"TabNotASeparator", "1;\t2;", {}},
                    ParseCase{"NulByte", std::string("1;\0 2;", 6), {{2, Main}}}),
    [](const auto& param) { return param.param.label; });

TEST(VishraamsText, ListsThePausesAsTheParseReadsThem) {
  const std::vector<Vishraam> vishraams{{5, Main}, {9, Medium}, {14, Light}};
  EXPECT_EQ(vishraamsText(vishraams), "5; 9, 14.");
  // Parsing the written text must give the same list, so a change to the separator or the marks
  // has to be made in both functions.
  EXPECT_EQ(parseVishraams(vishraamsText(vishraams)), vishraams);
  EXPECT_EQ(vishraamsText({}), "");
}

}  // namespace
