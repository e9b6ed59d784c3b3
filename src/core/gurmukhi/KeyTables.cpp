/*
 * Translates between keyboard characters and Gurmukhi in UTF-8 by two separate routes. Whole texts
 * go through the fixed tables here: capitals and digits become code points, and the way back finds
 * three-byte sequences and looks them up. Single keys go through asciiToUnicode instead and follow
 * the font encoding, so K gives U+0A15 in a text but U+0A16 as a key. No state is kept between
 * calls.
 */
#include "core/gurmukhi/KeyTables.h"

#include "core/gurmukhi/GurmukhiAscii.h"

#include <array>
#include <cstdint>
#include <optional>

namespace KeyTables {
namespace {

// Gurmukhi code point of each Latin capital, A to Z.
constexpr std::array<std::uint16_t, 26> kLetterKeys{
    0x0A73, 0x0A2C, 0x0A1A, 0x0A26, 0x0A72, 0x0A21, 0x0A17, 0x0A39, 0x0A3F,
    0x0A1C, 0x0A15, 0x0A32, 0x0A2E, 0x0A28, 0x0A47, 0x0A2A, 0x0A24, 0x0A30,
    0x0A38, 0x0A1F, 0x0A42, 0x0A35, 0x0A3E, 0x0A23, 0x0A47, 0x0A5B};

constexpr std::uint16_t kGurmukhiZero = 0x0A66;

struct BackMapping {
  std::uint16_t gurmukhi;
  char latin;
};

// Not an exact inverse of kLetterKeys: letters come back in lowercase, except U+0A05, which no
// capital types and which gives 'A'. U+0A47, typed by both O and Y, comes back as 'o'.
constexpr std::array<BackMapping, 26> kBackMappings{{
    {0x0A73, 'a'}, {0x0A05, 'A'}, {0x0A2C, 'b'}, {0x0A1A, 'c'}, {0x0A26, 'd'}, {0x0A72, 'e'},
    {0x0A21, 'f'}, {0x0A17, 'g'}, {0x0A39, 'h'}, {0x0A3F, 'i'}, {0x0A1C, 'j'}, {0x0A15, 'k'},
    {0x0A32, 'l'}, {0x0A2E, 'm'}, {0x0A28, 'n'}, {0x0A2A, 'p'}, {0x0A24, 'q'}, {0x0A30, 'r'},
    {0x0A38, 's'}, {0x0A1F, 't'}, {0x0A42, 'u'}, {0x0A35, 'v'}, {0x0A3E, 'w'}, {0x0A23, 'x'},
    {0x0A5B, 'z'}, {0x0A47, 'o'},
}};

// Every Gurmukhi code point (U+0A00..U+0A7F) is three UTF-8 bytes: E0, A8 or A9, then one more.
void appendGurmukhi(std::string& out, std::uint16_t codePoint) {
  out += static_cast<char>(0xE0);
  out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (codePoint & 0x3F));
}

std::optional<std::uint16_t> gurmukhiAt(std::string_view text, std::size_t pos) {
  if (pos + 3 > text.size() || static_cast<unsigned char>(text[pos]) != 0xE0) return std::nullopt;
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  const auto third = static_cast<unsigned char>(text[pos + 2]);
  if ((second != 0xA8 && second != 0xA9) || (third & 0xC0) != 0x80) return std::nullopt;
  // The lead byte E0 adds no bits to the code point: A8 95 gives (0x28 << 6) | 0x15 = 0x0A15.
  return static_cast<std::uint16_t>(((second & 0x3F) << 6) | (third & 0x3F));
}

std::optional<char> latinOf(std::uint16_t codePoint) {
  if (codePoint >= kGurmukhiZero && codePoint <= kGurmukhiZero + 9) {
    return static_cast<char>('0' + (codePoint - kGurmukhiZero));
  }
  for (const auto& mapping : kBackMappings) {
    if (mapping.gurmukhi == codePoint) return mapping.latin;
  }
  return std::nullopt;
}

}  // namespace

std::string gurmukhiOfLatin(std::string_view text) {
  // Only the first character is tested: "OK" gives an empty result, while "KO" is converted.
  for (const char lead : {'O', 'U', 'Y'}) {
    if (!text.empty() && text.front() == lead) return {};
  }
  std::string out;
  out.reserve(text.size() * 3);
  for (const char c : text) {
    if (c >= 'A' && c <= 'Z') {
      appendGurmukhi(out, kLetterKeys[c - 'A']);
    } else if (c >= '0' && c <= '9') {
      appendGurmukhi(out, static_cast<std::uint16_t>(kGurmukhiZero + (c - '0')));
    } else {
      out += c;
    }
  }
  return out;
}

std::string latinOfGurmukhi(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const auto codePoint = gurmukhiAt(text, pos);
    const auto latin = codePoint ? latinOf(*codePoint) : std::nullopt;
    if (latin) {
      out += *latin;
      pos += 3;
    } else {
      // Moves on by one byte only; continuation bytes never equal E0, so a character without a
      // mapping is copied through whole.
      out += text[pos++];
    }
  }
  return out;
}

std::string gurmukhiOfShiftedKey(char32_t key) {
  // Lowercase letters give nothing here, though the encoding maps them; digits and punctuation are
  // passed on.
  if (key >= U'a' && key <= U'z') return {};
  return gurmukhiOfEncodedKey(key);
}

std::string gurmukhiOfEncodedKey(char32_t key) {
  // Within this range the key fits one char and is a complete UTF-8 sequence by itself.
  if (key < U'!' || key > U'~') return {};
  const char symbol = static_cast<char>(key);
  GurmukhiConversion converted = asciiToUnicode(std::string_view(&symbol, 1));
  // Vishraam marks are dropped, and ":" or "-" stand for themselves: no Gurmukhi.
  const bool typesGurmukhi = converted.unmapped.empty() && !converted.text.empty() &&
                             converted.text != std::string_view(&symbol, 1);
  return typesGurmukhi ? std::move(converted.text) : std::string();
}

}  // namespace KeyTables
