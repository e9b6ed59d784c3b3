/*
 * Checks three lookups between Latin keys and Gurmukhi: whole texts in one direction, whole texts
 * back, and a single key typed with Shift. The first and the last use different layouts: a capital
 * K is ਕ in gurmukhiOfLatin but ਖ in gurmukhiOfShiftedKey, so one cannot stand in for the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/gurmukhi/KeyTables.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(KeyTables, TextSelect) {
  // Capitals are converted while small letters stay. A text that starts with O, U or Y, which give
  // vowel signs, comes out empty as a whole: "UKH" gives nothing although K and H have letters.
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
    EXPECT_EQ(KeyTables::gurmukhiOfLatin(text), expected) << text;
  }
}

TEST(KeyTables, PunjabiToEnglish) {
  // Characters without a Latin key, and even an incomplete UTF-8 sequence, are passed through
  // unchanged.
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
    EXPECT_EQ(KeyTables::latinOfGurmukhi(text), expected) << text;
  }
}

TEST(KeyTables, ThereAndBackGivesLowerCase) {
  // Y is missing from the long text because O and Y both give ੇ, which is read back as o; hence
  // "AY" returns as "ao".
  const Pairs cases{
      {"ABCDEFGHIJKLMNOPQRSTUVWXZ0123456789", "abcdefghijklmnopqrstuvwxz0123456789"},
      {"AY", "ao"},
      {"OAB", ""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(KeyTables::latinOfGurmukhi(KeyTables::gurmukhiOfLatin(text)), expected) << text;
  }
}

// The keys that type Gurmukhi with Shift held, by the key: letters by their capital, symbols by
// what they type with Shift.
TEST(KeyTables, ShiftedKeysTypeTheEncodingsUpperLayer) {
  const std::vector<std::pair<char32_t, std::string>> cases{
      {U'A', "ਅ"},
      {U'K', "ਖ"},
      {U'G', "ਘ"},
      {U'C', "ਛ"},
      {U'J', "ਝ"},
      {U'T', "ਠ"},
      {U'F', "ਢ"},
      {U'Q', "ਥ"},
      {U'D', "ਧ"},
      {U'P', "ਫ"},
      {U'B', "ਭ"},
      {U'V', "ੜ"},
      {U'X', "ਯ"},
      {U'E', "ਓ"},
      {U'S', "ਸ਼"},
      {U'Z', "ਗ਼"},
      {U'L', "ਲ਼"},
      {U'^', "ਖ਼"},
      {U'&', "ਫ਼"},
      {U'I', "ੀ"},
      {U'U', "ੂ"},
      {U'Y', "ੈ"},
      {U'O', "ੌ"},
      {U'W', "ਾਂ"},
      {U'M', "ੰ"},
      {U'N', "ਂ"},
      {U'H', "੍ਹ"},
      {U'R', "੍ਰ"},
      {U'@', "੍ਹ"},
      {U'|', "ਙ"},
      {U'~', "ੱ"},
      {U'1', "੧"},
      // symbols the encoding keeps as they are, or has no Gurmukhi for, type none
      {U':', ""},
      {U'-', ""},
      {U';', ""},
      {U'.', ""},
      {U'!', ""},
      {U'<', ""},
      {U'?', ""},
      {U' ', ""},
      {U'a', ""},
      {U'\u0A15', ""},
  };
  for (const auto& [key, expected] : cases) {
    // Prints the key as its code number, such as 64 for '@'.
    EXPECT_EQ(KeyTables::gurmukhiOfShiftedKey(key), expected) << static_cast<int>(key);
  }
}

}  // namespace
