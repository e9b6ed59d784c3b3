/*
 * Derives the lower-cased, first-letter, folded and compact forms that queries and indexed texts
 * are compared in. Each conversion walks the text through decode, which consumes one byte of a
 * malformed sequence, so the loops always advance and stay within the text. The forms are made to
 * be chained: the index takes the first letters of a name, lower-cases them and then folds them.
 */
#include "core/library/SearchText.h"

#include <cstdint>

namespace SearchText {
namespace {

// Length of the UTF-8 sequence that starts with lead; a stray byte counts as one.
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  // Leads from 0xF8 up also arrive here and count as one byte, as do continuation bytes and 0xC0
  // and 0xC1 further down.
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

// The code point at text[pos] and its length; a malformed sequence is one byte, code point -1.
struct CodePoint {
  std::int32_t value;
  std::size_t length;
};

CodePoint decode(std::string_view text, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  const std::size_t length = sequenceLength(lead);
  if (length == 1) return {lead < 0x80 ? lead : -1, 1};
  if (pos + length > text.size()) return {-1, 1};
  // Keeps the payload bits of the lead, then each following byte adds six. For ਅ (E0 A8 85) the
  // mask is 0x0F, giving 0, then 0x28, then 0x0A05.
  std::int32_t value = lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + i]);
    // Giving up only the lead lets the next byte be read as the start of its own sequence.
    if ((next & 0xC0) != 0x80) return {-1, 1};
    value = (value << 6) | (next & 0x3F);
  }
  return {value, length};
}

// Writes at most three bytes, which is enough because callers pass only results of lowerLatin and
// foldLetter, all below 0x10000.
void append(std::string& out, std::int32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// Simple lower case of a two-byte Latin letter; other code points map to themselves.
std::int32_t lowerLatin(std::int32_t c) {
  // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if (c == 0x178) return 0xFF;
  // In these ranges capitals are even and the small letter follows: 0x100 becomes 0x101. The
  // ranges below have odd capitals, so 0x139 becomes 0x13A. The gap at 0x130 is left to toLower,
  // whose result for it is two code points.
  const bool evenUpper =
      (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  if (evenUpper && c % 2 == 0) return c + 1;
  const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (oddUpper && c % 2 == 1) return c + 1;
  return c;
}

// A code point without a folding returns unchanged, which foldLetters uses to tell whether it can
// copy the original bytes.
std::int32_t foldLetter(std::int32_t c) {
  switch (c) {
    case 0x0A07:      // ਇ
    case 0x0A08:      // ਈ
    case 0x0A0F:      // ਏ
      return 0x0A72;  // ੲ
    case 0x0A09:      // ਉ
    case 0x0A0A:      // ਊ
    case 0x0A13:      // ਓ
      return 0x0A73;  // ੳ
    case 0x0A06:      // ਆ
    case 0x0A10:      // ਐ
    case 0x0A14:      // ਔ
      return 0x0A05;  // ਅ
    case 0x0A36:
      return 0x0A38;  // ਸ਼ -> ਸ
    case 0x0A59:
      return 0x0A16;  // ਖ਼ -> ਖ
    case 0x0A5A:
      return 0x0A17;  // ਗ਼ -> ਗ
    case 0x0A5B:
      return 0x0A1C;  // ਜ਼ -> ਜ
    case 0x0A5E:
      return 0x0A2B;  // ਫ਼ -> ਫ
    case 0x0A33:
      return 0x0A32;  // ਲ਼ -> ਲ
    default:
      return c;
  }
}

constexpr std::int32_t kNukta = 0x0A3C;
constexpr std::int32_t kCapitalIWithDot = 0x130;

}  // namespace

std::string toLower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const char byte = text[pos];
    if (byte >= 'A' && byte <= 'Z') {
      out += static_cast<char>(byte - 'A' + 'a');
      ++pos;
      continue;
    }
    const CodePoint cp = decode(text, pos);
    if (cp.length == 2 && cp.value == kCapitalIWithDot) {
      out += "i\xCC\x87";  // full lower case: i followed by a combining dot above
    } else if (cp.length == 2 && lowerLatin(cp.value) != cp.value) {
      append(out, lowerLatin(cp.value));
    } else {
      out.append(text.substr(pos, cp.length));
    }
    pos += cp.length;
  }
  return out;
}

std::string firstLetters(std::string_view text) {
  std::string out;
  bool atPieceStart = true;
  for (std::size_t pos = 0; pos < text.size();) {
    // Only the space character separates pieces. Several in a row just keep the flag set, so "ab
    // cd" gives "ac".
    if (text[pos] == ' ') {
      atPieceStart = true;
      ++pos;
      continue;
    }
    const std::size_t length = decode(text, pos).length;
    if (atPieceStart) out.append(text.substr(pos, length));
    atPieceStart = false;
    pos += length;
  }
  return out;
}

std::string foldLetters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const CodePoint cp = decode(text, pos);
    // Dropping the sign makes ਸ followed by a nukta equal to the single code point U+0A36, which
    // foldLetter maps to ਸ.
    const bool isNukta = cp.length == 3 && cp.value == kNukta;
    if (isNukta) {
      pos += cp.length;
      continue;
    }
    if (cp.length == 3 && foldLetter(cp.value) != cp.value) {
      append(out, foldLetter(cp.value));
    } else {
      out.append(text.substr(pos, cp.length));
    }
    pos += cp.length;
  }
  return out;
}

std::string compactForm(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const CodePoint cp = decode(text, pos);
    // A malformed byte has value -1 and DEL equals the placeholder itself, so both fall through to
    // kNotCompact.
    if (cp.length == 1 && cp.value >= 0 && cp.value != kNotCompact) {
      out += static_cast<char>(cp.value);
    } else if (cp.length == 3 && cp.value >= 0x0A00 && cp.value <= 0x0A7F) {
      // The 128 code points of the block fill the upper half of a byte, apart from ASCII: ਅ
      // (0x0A05) becomes 0x85.
      out += static_cast<char>(0x80 + (cp.value - 0x0A00));
    } else {
      out += kNotCompact;
    }
    pos += cp.length;
  }
  return out;
}

bool startsWithLetter(std::string_view line, std::string_view letter) {
  const std::string folded = foldLetters(letter);
  // A letter that folds to nothing, such as a lone nukta, is refused, since every text starts with
  // the empty string.
  return !folded.empty() && foldLetters(firstLetters(line)).starts_with(folded);
}

}  // namespace SearchText
