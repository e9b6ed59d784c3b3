#pragma once

#include <string>
#include <string_view>
#include <vector>

// Spellings of a Unicode Gurmukhi name in other forms, for the catalogue's descriptive fields.
namespace NameSpelling {
// The code points of UTF-8 text.
std::vector<char32_t> codePoints(std::string_view text);
// The ASCII spelling of the common Gurmukhi display fonts (sihari written before its letter).
std::string asciiFont(std::string_view gurmukhi);
// Roman letters: inherent "a" between letters, final aunkar and sihari silent.
std::string roman(std::string_view gurmukhi);
// The International Phonetic Alphabet, by the same rules as roman.
std::string ipa(std::string_view gurmukhi);
// Devanagari: the parallel code point of the Devanagari block.
std::string devanagari(std::string_view gurmukhi);
// Perso-Arabic letters; short vowels are not written.
std::string urdu(std::string_view gurmukhi);
}  // namespace NameSpelling
