#include "core/gurmukhi/GurmukhiAscii.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace {

using Glyphs = std::vector<char32_t>;

// Stands for a byte sequence that is not valid UTF-8; it is reported as U+FFFD.
constexpr char32_t kInvalid = 0xFFFD;

constexpr char32_t kSihari = U'i';
constexpr char32_t kBihari = U'I';
constexpr char32_t kZeroWidth = U'Ø';
constexpr char32_t kIkOnkar = U'\u0A74';
constexpr char32_t kUnicodeSihari = U'\u0A3F';

struct Mapping {
  char32_t ascii;
  std::u32string_view unicode;
};

// Every character of the font encoding, sorted by code point. Vishraam marks map to themselves:
// they reach this table only when kept, or as the text "...". Nukta letters are written
// decomposed (base + U+0A3C), which is their NFC form.
constexpr auto kTable = std::to_array<Mapping>({
    {U' ', U" "},
    {U'&', U"\u0A2B\u0A3C"},
    {U',', U","},
    {U'-', U"-"},
    {U'.', U"."},
    {U'0', U"\u0A66"},
    {U'1', U"\u0A67"},
    {U'2', U"\u0A68"},
    {U'3', U"\u0A69"},
    {U'4', U"\u0A6A"},
    {U'5', U"\u0A6B"},
    {U'6', U"\u0A6C"},
    {U'7', U"\u0A6D"},
    {U'8', U"\u0A6E"},
    {U'9', U"\u0A6F"},
    {U':', U":"},
    {U';', U";"},
    {U'@', U"\u0A4D\u0A39"},
    {U'A', U"\u0A05"},
    {U'B', U"\u0A2D"},
    {U'C', U"\u0A1B"},
    {U'D', U"\u0A27"},
    {U'E', U"\u0A13"},
    {U'F', U"\u0A22"},
    {U'G', U"\u0A18"},
    {U'H', U"\u0A4D\u0A39"},
    {U'I', U"\u0A40"},
    {U'J', U"\u0A1D"},
    {U'K', U"\u0A16"},
    {U'L', U"\u0A32\u0A3C"},
    {U'M', U"\u0A70"},
    {U'N', U"\u0A02"},
    {U'O', U"\u0A4C"},
    {U'P', U"\u0A2B"},
    {U'Q', U"\u0A25"},
    {U'R', U"\u0A4D\u0A30"},
    {U'S', U"\u0A38\u0A3C"},
    {U'T', U"\u0A20"},
    {U'U', U"\u0A42"},
    {U'V', U"\u0A5C"},
    {U'W', U"\u0A3E\u0A02"},
    {U'X', U"\u0A2F"},
    {U'Y', U"\u0A48"},
    {U'Z', U"\u0A17\u0A3C"},
    {U'[', U"\u0964"},
    {U'\\', U"\u0A1E"},
    {U']', U"\u0965"},
    {U'^', U"\u0A16\u0A3C"},
    {U'`', U"\u0A71"},
    {U'a', U"\u0A73"},
    {U'b', U"\u0A2C"},
    {U'c', U"\u0A1A"},
    {U'd', U"\u0A26"},
    {U'e', U"\u0A72"},
    {U'f', U"\u0A21"},
    {U'g', U"\u0A17"},
    {U'h', U"\u0A39"},
    {U'i', U"\u0A3F"},
    {U'j', U"\u0A1C"},
    {U'k', U"\u0A15"},
    {U'l', U"\u0A32"},
    {U'm', U"\u0A2E"},
    {U'n', U"\u0A28"},
    {U'o', U"\u0A4B"},
    {U'p', U"\u0A2A"},
    {U'q', U"\u0A24"},
    {U'r', U"\u0A30"},
    {U's', U"\u0A38"},
    {U't', U"\u0A1F"},
    {U'u', U"\u0A41"},
    {U'v', U"\u0A35"},
    {U'w', U"\u0A3E"},
    {U'x', U"\u0A23"},
    {U'y', U"\u0A47"},
    {U'z', U"\u0A1C\u0A3C"},
    {U'|', U"\u0A19"},
    {U'~', U"\u0A71"},
    {U'¤', U"\u0A71"},
    {U'¨', U"\u0A42"},
    {U'®', U"\u0A4D\u0A30"},
    {U'´', U"\u0A75"},
    {U'µ', U"\u0A70"},
    {U'Í', U"\u0A4D\u0A35"},
    {U'Î', U"\u0A4D\u0A2F"},
    {U'Ø', U""},
    {U'Ú', U"\u0A03"},
    {U'ç', U"\u0A4D\u0A1A"},
    {U'î', U"\u0A4D\u0A2F"},
    {U'ï', U"\u0A2F"},
    {U'ü', U"\u0A41"},
    {U'œ', U"\u0A4D\u0A24"},
    {U'ƒ', U"\u0A28\u0A42\u0A70"},
    {U'ˆ', U"\u0A02"},
    {U'˜', U"\u0A4D\u0A28"},
    {U'\u0964', U"\u0964"},  // the danda and iri, typed as Unicode in two lines of Vaaran
    {U'\u0A72', U"\u0A72"},  // and one of Kabit Savaiye
    {U'†', U"\u0A4D\u0A1F"},
    {U'₀', U"₀"},
    {U'₁', U"₁"},
    {U'₂', U"₂"},
    {U'₃', U"₃"},
    {U'₄', U"₄"},
    {U'₅', U"₅"},
    {U'₆', U"₆"},
    {U'₇', U"₇"},
    {U'₈', U"₈"},
    {U'₉', U"₉"},
});

static_assert(std::is_sorted(kTable.begin(), kTable.end(),
                             [](const Mapping& a, const Mapping& b) { return a.ascii < b.ascii; }));

const std::u32string_view* unicodeOf(char32_t ascii) {
  const auto* found =
      std::lower_bound(kTable.begin(), kTable.end(), ascii,
                       [](const Mapping& mapping, char32_t key) { return mapping.ascii < key; });
  if (found == kTable.end() || found->ascii != ascii) return nullptr;
  return &found->unicode;
}

bool isIn(char32_t c, std::u32string_view set) {
  return set.find(c) != std::u32string_view::npos;
}

// Letters written below or beside a consonant: subjoined ra, ha, va, ya, cha, ta, na, tta, yakash.
bool isSubjoined(char32_t c) {
  return isIn(c, U"R®H@ÍÎîçœ˜†´");
}
bool isNasal(char32_t c) {
  return isIn(c, U"MNµˆ");
}
bool isAddhak(char32_t c) {
  return c == U'`' || c == U'~' || c == U'¤';
}
bool isAunkarOrDulainkar(char32_t c) {
  return isIn(c, U"uUü¨");
}
// Vowel signs typed after a consonant (sihari is typed before it and is handled on its own).
bool isVowelSign(char32_t c) {
  return isIn(c, U"wIuUyYoOü¨");
}
// Consonants and the vowel carriers: the characters a sihari can belong to.
bool isLetter(char32_t c) {
  return isIn(c, U"&ABCDEFGJKLPQSTVXZ\\^abcdefghjklmnpqrstvxz|ïƒ");
}

std::size_t skipWhile(const Glyphs& glyphs, std::size_t from, bool (*predicate)(char32_t)) {
  while (from < glyphs.size() && predicate(glyphs[from])) ++from;
  return from;
}

// Moves the glyph at `at` to just before `end`, shifting the ones between one place back.
void moveForward(Glyphs& glyphs, std::size_t at, std::size_t end) {
  std::rotate(glyphs.begin() + static_cast<std::ptrdiff_t>(at),
              glyphs.begin() + static_cast<std::ptrdiff_t>(at + 1),
              glyphs.begin() + static_cast<std::ptrdiff_t>(end));
}

std::size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes one code point at `at`; returns kInvalid and consumes one byte when the sequence is
// malformed, overlong, a surrogate or beyond U+10FFFF.
char32_t decodeOne(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = utf8SequenceLength(lead);
  if (length == 0 || at + length > text.size()) {
    ++at;
    return kInvalid;
  }
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return kInvalid;
    }
    code = (code << 6) | (next & 0x3F);
  }
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++at;
    return kInvalid;
  }
  at += length;
  return code;
}

Glyphs decodeUtf8(std::string_view text) {
  Glyphs glyphs;
  glyphs.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) glyphs.push_back(decodeOne(text, at));
  return glyphs;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A nasal sign typed before bihari with the zero-width glyph between ("ˆØI") belongs after it.
void placeNasalAfterBihari(Glyphs& glyphs) {
  for (std::size_t at = 0; at + 2 < glyphs.size(); ++at) {
    if (isNasal(glyphs[at]) && glyphs[at + 1] == kZeroWidth && glyphs[at + 2] == kBihari) {
      moveForward(glyphs, at, at + 3);
      at += 2;
    }
  }
}

// A nasal sign typed before aunkar or dulainkar belongs after it ("khMU").
void placeNasalAfterAunkar(Glyphs& glyphs) {
  for (std::size_t at = 0; at + 1 < glyphs.size(); ++at) {
    if (isNasal(glyphs[at]) && isAunkarOrDulainkar(glyphs[at + 1])) {
      moveForward(glyphs, at, at + 2);
      ++at;
    }
  }
}

// Sihari is typed before its consonant: it goes after the consonant and the subjoined letters
// that follow it; typed between a consonant and its subjoined letter, after that letter.
void placeSihari(Glyphs& glyphs) {
  for (std::size_t at = 0; at + 1 < glyphs.size(); ++at) {
    if (glyphs[at] != kSihari) continue;
    std::size_t end = at + 1;
    if (isLetter(glyphs[end])) ++end;
    end = skipWhile(glyphs, end, isSubjoined);
    if (end == at + 1) continue;
    moveForward(glyphs, at, end);
    at = end - 1;
  }
}

// A subjoined letter typed after a vowel sign goes before it ("cInY@"). Bihari is left as typed.
void placeSubjoinedBeforeVowel(Glyphs& glyphs) {
  for (std::size_t at = 0; at + 1 < glyphs.size(); ++at) {
    if (!isVowelSign(glyphs[at]) || glyphs[at] == kBihari) continue;
    const std::size_t end = skipWhile(glyphs, at + 1, isSubjoined);
    if (end == at + 1) continue;
    moveForward(glyphs, at, end);
    at = end - 1;
  }
}

bool isSubjoinedOrVowelSign(char32_t c) {
  return isSubjoined(c) || isVowelSign(c);
}

// Addhak typed before a vowel sign or a subjoined letter goes after the whole cluster ("j`uD").
void placeAddhak(Glyphs& glyphs) {
  for (std::size_t at = 0; at + 1 < glyphs.size(); ++at) {
    if (!isAddhak(glyphs[at])) continue;
    const std::size_t end = skipWhile(glyphs, at + 1, isSubjoinedOrVowelSign);
    if (end == at + 1) continue;
    moveForward(glyphs, at, end);
    at = end - 1;
  }
}

struct Converted {
  std::u32string text;
  std::string unmapped;
};

enum class Unmapped { Reported, KeptInText };

Converted mapGlyphs(const Glyphs& glyphs, Unmapped unmapped) {
  Converted out;
  out.text.reserve(glyphs.size() * 2);
  for (std::size_t at = 0; at < glyphs.size(); ++at) {
    if (glyphs[at] == U'<' && at + 1 < glyphs.size() && glyphs[at + 1] == U'>') {
      out.text += kIkOnkar;
      ++at;
    } else if (const auto* unicode = unicodeOf(glyphs[at])) {
      out.text += *unicode;
    } else {
      appendUtf8(out.unmapped, glyphs[at]);
      if (unmapped == Unmapped::KeptInText) out.text += glyphs[at];
    }
  }
  return out;
}

struct Composition {
  char32_t carrier;
  char32_t sign;
  char32_t vowel;
};

constexpr auto kIndependentVowels = std::to_array<Composition>({
    {U'\u0A05', U'\u0A3E', U'\u0A06'},  // ਅ + ਾ = ਆ
    {U'\u0A05', U'\u0A48', U'\u0A10'},  // ਅ + ੈ = ਐ
    {U'\u0A05', U'\u0A4C', U'\u0A14'},  // ਅ + ੌ = ਔ
    {U'\u0A73', U'\u0A41', U'\u0A09'},  // ੳ + ੁ = ਉ
    {U'\u0A73', U'\u0A42', U'\u0A0A'},  // ੳ + ੂ = ਊ
    {U'\u0A72', U'\u0A3F', U'\u0A07'},  // ੲ + ਿ = ਇ
    {U'\u0A72', U'\u0A40', U'\u0A08'},  // ੲ + ੀ = ਈ
    {U'\u0A72', U'\u0A47', U'\u0A0F'},  // ੲ + ੇ = ਏ
});

char32_t independentVowel(char32_t carrier, char32_t sign) {
  for (const auto& composition : kIndependentVowels) {
    if (composition.carrier == carrier && composition.sign == sign) return composition.vowel;
  }
  return 0;
}

void composeIndependentVowels(std::u32string& text) {
  std::size_t kept = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char32_t vowel = at + 1 < text.size() ? independentVowel(text[at], text[at + 1]) : 0;
    if (vowel != 0) {
      text[kept++] = vowel;
      ++at;
    } else {
      text[kept++] = text[at];
    }
  }
  text.resize(kept);
}

// Canonical order: nukta (combining class 7) before virama (9).
void orderCombiningMarks(std::u32string& text) {
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    if (text[at] == U'\u0A4D' && text[at + 1] == U'\u0A3C') std::swap(text[at], text[at + 1]);
  }
}

std::string toUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (const char32_t c : text) appendUtf8(out, c);
  return out;
}

// The font encoding's characters to Unicode, in the order Unicode writes them.
Converted convert(Glyphs glyphs, Unmapped unmapped) {
  placeNasalAfterBihari(glyphs);
  placeNasalAfterAunkar(glyphs);
  placeSihari(glyphs);
  placeSubjoinedBeforeVowel(glyphs);
  placeAddhak(glyphs);
  Converted converted = mapGlyphs(glyphs, unmapped);
  composeIndependentVowels(converted.text);
  orderCombiningMarks(converted.text);
  return converted;
}

struct Decomposition {
  char32_t composed;
  std::u32string_view parts;
};

// The letters the conversion never writes whole: nukta letters, which it writes decomposed.
constexpr auto kNuktaLetters = std::to_array<Decomposition>({
    {U'\u0A33', U"\u0A32\u0A3C"},  // ਲ਼
    {U'\u0A36', U"\u0A38\u0A3C"},  // ਸ਼
    {U'\u0A59', U"\u0A16\u0A3C"},  // ਖ਼
    {U'\u0A5A', U"\u0A17\u0A3C"},  // ਗ਼
    {U'\u0A5B', U"\u0A1C\u0A3C"},  // ਜ਼
    {U'\u0A5E', U"\u0A2B\u0A3C"},  // ਫ਼
});

// Independent vowels back to carrier and sign, nukta letters back to letter and nukta.
std::u32string decompose(const Glyphs& text) {
  std::u32string out;
  out.reserve(text.size() + text.size() / 4);
  for (const char32_t c : text) {
    const auto* vowel = std::find_if(kIndependentVowels.begin(), kIndependentVowels.end(),
                                     [c](const Composition& entry) { return entry.vowel == c; });
    const auto* nukta =
        std::find_if(kNuktaLetters.begin(), kNuktaLetters.end(),
                     [c](const Decomposition& entry) { return entry.composed == c; });
    if (vowel != kIndependentVowels.end()) {
      out += vowel->carrier;
      out += vowel->sign;
    } else if (nukta != kNuktaLetters.end()) {
      out += nukta->parts;
    } else {
      out += c;
    }
  }
  return out;
}

struct Encoded {
  char32_t ascii = 0;
  std::size_t length = 0;  // code points of Unicode it stands for; 0 when there is none
};

// The font encoding's character for the longest Unicode the table maps to at the start of text;
// of two that write the same, the ASCII one.
Encoded encodingOf(std::u32string_view text) {
  Encoded best;
  for (const Mapping& mapping : kTable) {
    if (mapping.unicode.empty() || !text.starts_with(mapping.unicode)) continue;
    const bool longer = mapping.unicode.size() > best.length;
    const bool asciiOfTheSame =
        mapping.unicode.size() == best.length && mapping.ascii < 0x80 && best.ascii >= 0x80;
    if (longer || asciiOfTheSame) best = {mapping.ascii, mapping.unicode.size()};
  }
  return best;
}

// Unicode Gurmukhi back to the font encoding, so that converting the result gives it again; a
// sihari goes back before its letter and the subjoined letters after it. Anything else (the
// encoding's own characters among it) stays as it is.
Glyphs backToEncoding(const Glyphs& text) {
  const std::u32string unicode = decompose(text);
  const std::u32string_view view(unicode);
  constexpr std::size_t kNoLetter = std::u32string_view::npos;
  Glyphs glyphs;
  glyphs.reserve(unicode.size());
  std::size_t letterAt = kNoLetter;  // where the letter that a sihari would belong to stands
  for (std::size_t at = 0; at < view.size();) {
    if (view[at] == kUnicodeSihari) {
      glyphs.insert(letterAt == kNoLetter ? glyphs.end()
                                          : glyphs.begin() + static_cast<std::ptrdiff_t>(letterAt),
                    kSihari);
      letterAt = kNoLetter;
      ++at;
      continue;
    }
    const Encoded encoded = encodingOf(view.substr(at));
    if (view[at] == kIkOnkar) {
      glyphs.insert(glyphs.end(), {U'<', U'>'});
    } else {
      glyphs.push_back(encoded.length > 0 ? encoded.ascii : view[at]);
    }
    if (isLetter(glyphs.back())) {
      letterAt = glyphs.size() - 1;
    } else if (!isSubjoined(glyphs.back())) {
      letterAt = kNoLetter;
    }
    at += std::max<std::size_t>(1, encoded.length);
  }
  return glyphs;
}

}  // namespace

std::string stripVishraams(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.') {
      const std::size_t end = text.find_first_not_of('.', at);
      const std::size_t runEnd = end == std::string_view::npos ? text.size() : end;
      const bool wordBefore = at == 0 || text[at - 1] == ' ';
      const bool wordAfter = runEnd == text.size() || text[runEnd] == ' ';
      if (runEnd - at >= 3 && wordBefore && wordAfter) out.append(text.substr(at, runEnd - at));
      at = runEnd - 1;
    } else if (c != ';' && c != ',') {
      out += c;
    }
  }
  return out;
}

GurmukhiConversion asciiToUnicode(std::string_view ascii, bool keepVishraams) {
  Converted converted = convert(
      decodeUtf8(keepVishraams ? std::string(ascii) : stripVishraams(ascii)), Unmapped::Reported);
  GurmukhiConversion result{toUtf8(converted.text), std::move(converted.unmapped)};
  return result;
}

namespace {

// The independent vowel that typing next after last makes, or 0. A sihari goes with the letter
// typed after it, never with the one before.
char32_t typedVowel(char32_t last, char32_t next) {
  if (last == kUnicodeSihari) return independentVowel(next, last);
  if (next == kUnicodeSihari) return 0;
  return independentVowel(last, next);
}

}  // namespace

std::string joinTypedVowel(std::string_view before, std::string_view typed) {
  Glyphs joined = decodeUtf8(before);
  const Glyphs added = decodeUtf8(typed);
  auto next = added.begin();
  if (!joined.empty() && next != added.end()) {
    const char32_t vowel = typedVowel(joined.back(), *next);
    if (vowel != 0) {
      joined.back() = vowel;
      ++next;
    }
  }
  joined.insert(joined.end(), next, added.end());
  return toUtf8(std::u32string_view(joined.data(), joined.size()));
}

std::string retypeGurmukhi(std::string_view text, OpenSihari openSihari) {
  Glyphs glyphs = backToEncoding(decodeUtf8(text));
  const bool sihariWaits =
      openSihari == OpenSihari::Waits && !glyphs.empty() && glyphs.back() == kSihari;
  if (sihariWaits) glyphs.pop_back();
  std::string retyped = toUtf8(convert(std::move(glyphs), Unmapped::KeptInText).text);
  if (sihariWaits) retyped += 'i';
  return retyped;
}

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r";

bool isWhiteSpace(char byte) {
  return kWhiteSpace.find(byte) != std::string_view::npos;
}

bool isContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t commonPrefix(std::string_view a, std::string_view b) {
  const auto [endA, endB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  std::size_t length = static_cast<std::size_t>(endB - b.begin());
  while (length > 0 && length < b.size() && isContinuationByte(b[length])) --length;
  return length;
}

std::size_t commonSuffix(std::string_view a, std::string_view b, std::size_t limit) {
  std::size_t length = 0;
  while (length < limit && a[a.size() - 1 - length] == b[b.size() - 1 - length]) ++length;
  while (length > 0 && isContinuationByte(b[b.size() - length])) --length;
  return length;
}

std::size_t wordStartBefore(std::string_view text, std::size_t at) {
  const std::size_t space =
      at == 0 ? std::string_view::npos : text.find_last_of(kWhiteSpace, at - 1);
  return space == std::string_view::npos ? 0 : space + 1;
}

std::size_t wordEndFrom(std::string_view text, std::size_t at) {
  return std::min(text.size(), text.find_first_of(kWhiteSpace, at));
}

bool waitsWithSihari(std::string_view word) {
  return word.size() >= 2 && word.back() == 'i' &&
         static_cast<unsigned char>(word[word.size() - 2]) >= 0x80;
}

}  // namespace

std::string retypeEditedWords(std::string_view before, std::string_view after) {
  const std::size_t prefix = commonPrefix(before, after);
  const std::size_t limit = std::min(before.size(), after.size()) - prefix;
  const std::size_t typedEnd = after.size() - commonSuffix(before, after, limit);
  if (typedEnd <= prefix) return std::string(after);
  // A word beside what was typed is retyped only when the typing goes on in it, or, for a space
  // typed after it, when it still waits with a sihari.
  const std::size_t wordStart = wordStartBefore(after, prefix);
  const bool spaceFirst = isWhiteSpace(after[prefix]);
  const std::size_t from =
      spaceFirst && !waitsWithSihari(after.substr(wordStart, prefix - wordStart)) ? prefix
                                                                                  : wordStart;
  const std::size_t to =
      isWhiteSpace(after[typedEnd - 1]) ? typedEnd : wordEndFrom(after, typedEnd);
  std::string out(after.substr(0, from));
  out += retypeGurmukhi(after.substr(from, to - from), OpenSihari::Waits);
  out += after.substr(to);
  return out;
}

std::string placeWaitingSihari(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = wordEndFrom(text, at);
    const std::string_view word = text.substr(at, end - at);
    out += waitsWithSihari(word) ? retypeGurmukhi(word, OpenSihari::Placed) : std::string(word);
    const std::size_t next = std::min(text.size(), text.find_first_not_of(kWhiteSpace, end));
    out += text.substr(end, next - end);
    at = next;
  }
  return out;
}
