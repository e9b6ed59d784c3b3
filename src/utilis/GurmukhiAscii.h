#pragma once

#include <string>
#include <string_view>

// Converts text of the source database's ASCII Gurmukhi font encoding to NFC Unicode Gurmukhi,
// with independent vowels composed. Vishraam marks (";", ",", ".") are dropped unless
// keepVishraams is set; a stand-alone "..." is text and stays.
struct GurmukhiConversion {
  std::string text;
  std::string unmapped;  // every input character the tables do not know, in order (UTF-8)
};
GurmukhiConversion asciiToUnicode(std::string_view ascii, bool keepVishraams = false);

// Drops the vishraam marks ";", "," and "." but keeps a run of dots that stands as a word of its
// own ("..."). Works on bytes, so any text (Gurmukhi font encoding, Roman, invalid UTF-8) is safe.
std::string stripVishraams(std::string_view text);
