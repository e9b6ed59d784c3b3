/*
 * Respells Gurmukhi names in a font's ASCII keys, Latin, IPA, Urdu and Devanagari. Input is
 * decoded from UTF-8 into code points, and most output is then looked up letter by letter in one
 * table. Latin, IPA and Urdu share one walk that differs only in the table column and the inherent
 * vowel; the font spelling needs its own walk because it reorders a vowel sign, and Devanagari
 * mostly shifts code points without the table. Characters with no rule are copied through. The
 * functions share only constant data.
 */
#include "core/catalogue/NameSpelling.h"

#include <array>
#include <cstdint>
#include <vector>

namespace NameSpelling {
namespace {

// Decides where spoken puts an inherent vowel: before a Consonant, Vowel or Nasal, but not before
// a Sign. The virama counts as a Sign so that a cluster gets no vowel inside it: ਪ੍ਰਭਾਤੀ gives
// "prabhaatee". The doubling sign ੱ counts as Nasal because a vowel is heard before it. Other
// marks the end of a word.
enum class Kind { Consonant, Sign, Vowel, Nasal, Other };

struct Letter {
  char32_t codePoint;
  Kind kind;
  std::string_view ascii;
  std::string_view roman;
  std::string_view ipa;
  std::string_view urdu;
};

// An empty text means the letter is known but silent in that column, which differs from having no
// row: a character without a row is copied to the output as it stands.
constexpr std::array<Letter, 67> kLetters{{
    {U'ਕ', Kind::Consonant, "k", "k", "k", "ک"},
    {U'ਖ', Kind::Consonant, "K", "kh", "kʰ", "کھ"},
    {U'ਗ', Kind::Consonant, "g", "g", "g", "گ"},
    {U'ਘ', Kind::Consonant, "G", "gh", "kʱ", "گھ"},
    {U'ਙ', Kind::Consonant, "|", "ng", "ŋ", "ن"},
    {U'ਚ', Kind::Consonant, "c", "ch", "t͡ʃ", "چ"},
    {U'ਛ', Kind::Consonant, "C", "chh", "t͡ʃʰ", "چھ"},
    {U'ਜ', Kind::Consonant, "j", "j", "d͡ʒ", "ج"},
    {U'ਝ', Kind::Consonant, "J", "jh", "d͡ʒʱ", "جھ"},
    {U'ਞ', Kind::Consonant, "\\", "nj", "ɲ", "ن"},
    {U'ਟ', Kind::Consonant, "t", "t", "ʈ", "ٹ"},
    {U'ਠ', Kind::Consonant, "T", "th", "ʈʰ", "ٹھ"},
    {U'ਡ', Kind::Consonant, "f", "dd", "ɖ", "ڈ"},
    {U'ਢ', Kind::Consonant, "F", "ddh", "ɖʱ", "ڈھ"},
    {U'ਣ', Kind::Consonant, "x", "n", "ɳ", "ݨ"},
    {U'ਤ', Kind::Consonant, "q", "t", "t̪", "ت"},
    {U'ਥ', Kind::Consonant, "Q", "th", "t̪ʰ", "تھ"},
    {U'ਦ', Kind::Consonant, "d", "dh", "d̪", "د"},
    {U'ਧ', Kind::Consonant, "D", "dh", "d̪ʱ", "دھ"},
    {U'ਨ', Kind::Consonant, "n", "n", "n", "ن"},
    {U'ਪ', Kind::Consonant, "p", "p", "p", "پ"},
    {U'ਫ', Kind::Consonant, "P", "ph", "pʰ", "پھ"},
    {U'ਬ', Kind::Consonant, "b", "b", "b", "ب"},
    {U'ਭ', Kind::Consonant, "B", "bh", "bʱ", "بھ"},
    {U'ਮ', Kind::Consonant, "m", "m", "m", "م"},
    {U'ਯ', Kind::Consonant, "X", "y", "j", "ی"},
    {U'ਰ', Kind::Consonant, "r", "r", "ɾ", "ر"},
    {U'ਲ', Kind::Consonant, "l", "l", "l", "ل"},
    {U'ਵ', Kind::Consonant, "v", "v", "ʋ", "و"},
    {U'ੜ', Kind::Consonant, "V", "r", "ɽ", "ڑ"},
    {U'ਸ', Kind::Consonant, "s", "s", "s", "س"},
    {U'ਹ', Kind::Consonant, "h", "h", "h", "ه"},
    {U'\u0A36', Kind::Consonant, "S", "sh", "ʃ", "ش"},
    {U'\u0A59', Kind::Consonant, "^", "kh", "x", "خ"},
    {U'\u0A5A', Kind::Consonant, "Z", "g", "ɣ", "غ"},
    {U'\u0A5B', Kind::Consonant, "z", "z", "z", "ز"},
    {U'\u0A5E', Kind::Consonant, "&", "f", "f", "ف"},
    {U'\u0A33', Kind::Consonant, "L", "l", "ɭ", "ل"},
    {U'ਾ', Kind::Sign, "w", "aa", "ɑ", "ا"},
    {U'ਿ', Kind::Sign, "i", "i", "ɪ", ""},
    {U'ੀ', Kind::Sign, "I", "ee", "i", "ی"},
    {U'ੁ', Kind::Sign, "u", "u", "ʊ", ""},
    {U'ੂ', Kind::Sign, "U", "oo", "u", "و"},
    {U'ੇ', Kind::Sign, "y", "e", "e", "ے"},
    {U'ੈ', Kind::Sign, "Y", "ai", "ɛ", "ے"},
    {U'ੋ', Kind::Sign, "o", "o", "o", "و"},
    {U'ੌ', Kind::Sign, "O", "au", "ɔ", "و"},
    {U'ੵ', Kind::Sign, "Î", "y", "j", "ی"},
    {U'ੱ', Kind::Nasal, "~", "'", "ː", ""},
    {U'ੰ', Kind::Nasal, "M", "(n)", "n", "ن"},
    {U'ਂ', Kind::Nasal, "N", "(n)", "n", "ن"},
    {U'ੳ', Kind::Vowel, "a", "", "", "ا"},
    {U'ਅ', Kind::Vowel, "A", "a", "ə", "ا"},
    {U'ੲ', Kind::Vowel, "e", "", "", "ا"},
    {U'ਆ', Kind::Vowel, "Aw", "aa", "ɑ", "آ"},
    {U'ਇ', Kind::Vowel, "ie", "i", "ɪ", "ا"},
    {U'ਈ', Kind::Vowel, "eI", "ee", "i", "ای"},
    {U'ਉ', Kind::Vowel, "au", "u", "ʊ", "ا"},
    {U'ਊ', Kind::Vowel, "aU", "oo", "u", "او"},
    {U'ਏ', Kind::Vowel, "ey", "e", "e", "اے"},
    {U'ਐ', Kind::Vowel, "AY", "ai", "ɛ", "اے"},
    {U'ਓ', Kind::Vowel, "E", "o", "o", "او"},
    {U'ਔ', Kind::Vowel, "AO", "au", "ɔ", "او"},
    {U'ੴ', Kind::Vowel, "<>", "ik oankaar", "ɪk oəŋkɑɾ", "اک اونکار"},
    {U'੍', Kind::Sign, "", "", "", ""},
    {U'਼', Kind::Sign, "", "", "", ""},
    {U'ਃ', Kind::Sign, "h", "h", "h", "ه"},
}};

constexpr char32_t kVirama = U'੍';
constexpr char32_t kSihari = U'ਿ';
constexpr char32_t kAunkar = U'ੁ';
constexpr char32_t kGurmukhiZero = U'੦';

// The longest form written is three bytes, enough for code points up to U+FFFF.
void encode(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

const Letter* find(char32_t c) {
  for (const auto& letter : kLetters) {
    if (letter.codePoint == c) return &letter;
  }
  return nullptr;
}

// A position past the end reads as Other, so the end of the text closes a word just as a space
// does.
Kind kindAt(const std::vector<char32_t>& text, std::size_t i) {
  if (i >= text.size()) return Kind::Other;
  const Letter* letter = find(text[i]);
  return letter != nullptr ? letter->kind : Kind::Other;
}

bool isDigit(char32_t c) {
  return c >= kGurmukhiZero && c <= kGurmukhiZero + 9;
}

// A Gurmukhi text spoken letter by letter: an inherent vowel after a consonant that a letter
// or nasal sign follows, no sound for a final aunkar or sihari.
std::string spoken(std::string_view gurmukhi, std::string_view Letter::*spelling,
                   std::string_view inherent) {
  const auto text = codePoints(gurmukhi);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Letter* letter = find(text[i]);
    if (letter == nullptr) {
      if (isDigit(text[i])) {
        out += static_cast<char>('0' + (text[i] - kGurmukhiZero));
      } else {
        encode(out, text[i]);
      }
      continue;
    }
    const Kind next = kindAt(text, i + 1);
    const bool wordEnd = next == Kind::Other;
    // A final short vowel is written but not spoken: ਸੋਰਠਿ gives "sorath" and ਰਾਗੁ gives "raag".
    if ((text[i] == kSihari || text[i] == kAunkar) && wordEnd) continue;
    out += letter->*spelling;
    const bool followedBySound =
        next == Kind::Consonant || next == Kind::Vowel || next == Kind::Nasal;
    // For ਅਨੰਦੁ: ਅ gives "a", ਨ before the nasal sign gives "na", the sign "(n)", ਦ before a vowel
    // sign only "dh", and the final aunkar nothing, so "ana(n)dh".
    if (letter->kind == Kind::Consonant && followedBySound) out += inherent;
  }
  return out;
}

}  // namespace

// The lead byte gives the length and, masked, the top bits; each further byte adds six. ਕ is E0 A8
// 95: 0, then 0x28, then 0xA15. The bytes are taken to be UTF-8 and are not checked; a sequence
// cut off at the end yields a value from the bytes present.
std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t value = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length && pos + i < text.size(); ++i) {
      value = (value << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
    }
    points.push_back(value);
    pos += length;
  }
  return points;
}

std::string asciiFont(std::string_view gurmukhi) {
  const auto text = codePoints(gurmukhi);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A consonant cluster (letter, subjoined letters) takes its sihari before it.
    std::size_t end = i + 1;
    while (end + 1 < text.size() && text[end] == kVirama) end += 2;
    // The font draws sihari to the left, so it is typed before the whole cluster: ਤਿਲੰਗ becomes
    // "iqlMg". Independent ਇ needs no such step, as its row already reads "ie".
    const bool sihariFollows =
        kindAt(text, i) == Kind::Consonant && end < text.size() && text[end] == kSihari;
    if (sihariFollows) out += 'i';
    for (std::size_t j = i; j < end; ++j) {
      if (text[j] == kVirama) {
        // A subjoined letter has its own key, so virama and letter together give one: ਸ੍ਰੀ becomes
        // "sRI". The extra step skips the letter just written.
        out += text[j + 1] == U'ਰ' ? "R" : text[j + 1] == U'ਵ' ? "Í" : "H";
        ++j;
        continue;
      }
      const Letter* letter = find(text[j]);
      if (letter != nullptr) {
        out += letter->ascii;
      } else if (isDigit(text[j])) {
        out += static_cast<char>('0' + (text[j] - kGurmukhiZero));
      } else {
        encode(out, text[j]);
      }
    }
    // The loop's own increment follows: after a moved sihari, i rests on that sign so it is not
    // written twice; otherwise it rests on the cluster's last letter.
    i = sihariFollows ? end : end - 1;
  }
  return out;
}

std::string roman(std::string_view gurmukhi) {
  return spoken(gurmukhi, &Letter::roman, "a");
}

std::string ipa(std::string_view gurmukhi) {
  return spoken(gurmukhi, &Letter::ipa, "ə");
}

std::string urdu(std::string_view gurmukhi) {
  // No inherent vowel is passed, since short vowels stay unwritten here.
  return spoken(gurmukhi, &Letter::urdu, "");
}

std::string devanagari(std::string_view gurmukhi) {
  std::string out;
  for (const char32_t c : codePoints(gurmukhi)) {
    // The signs from U+0A70 on have no Devanagari counterpart at the same distance, so these are
    // mapped by hand, and ੱ is dropped.
    if (c == U'ੰ') {
      encode(out, U'ं');
    } else if (c == U'ੱ') {
      continue;
    } else if (c == U'ੲ' || c == U'ੳ') {
      encode(out, c == U'ੲ' ? U'ए' : U'उ');
    } else if (c == U'ੵ') {
      out += "्य";
    } else if (c >= 0x0A00 && c <= 0x0A6F) {
      // The two Unicode blocks run in parallel 0x100 apart, digits included: ਕ U+0A15 becomes क
      // U+0915.
      encode(out, c - 0x100);
    } else {
      encode(out, c);
    }
  }
  return out;
}

}  // namespace NameSpelling
