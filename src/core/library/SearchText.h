#pragma once

#include <string>
#include <string_view>

// Text forms the searches compare: UTF-8 in and out, never failing on malformed input.
namespace SearchText {
// Lower-cases Latin letters (ASCII, Latin-1 Supplement, Latin Extended-A); everything else,
// Gurmukhi included, is copied unchanged.
std::string toLower(std::string_view text);
// The first code point of every piece of text between single spaces; empty pieces add nothing.
std::string firstLetters(std::string_view text);
// Folds independent vowels to their bearer letters and nukta letters to their base letters, and
// drops the nukta sign, so that a word can be found by the letters a Latin keyboard offers.
std::string foldLetters(std::string_view text);
// Whether the first word of line starts with letter, compared as the first-letter search does
// (folded), so that the key of ਇ finds a line that starts with ਏ.
bool startsWithLetter(std::string_view line, std::string_view letter);
// One byte per character for texts of ASCII and Gurmukhi: Gurmukhi U+0A00..U+0A7F becomes
// 0x80..0xFF and every other non-ASCII character (and DEL) the placeholder kNotCompact. Matching
// compact forms matches the texts, as long as the query holds no placeholder.
inline constexpr char kNotCompact = 0x7F;
std::string compactForm(std::string_view text);
}  // namespace SearchText
