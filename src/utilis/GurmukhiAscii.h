#pragma once

#include <string>
#include <string_view>

#include "utilis/Result.h"

// Converts text of the source database's ASCII Gurmukhi font encoding to NFC Unicode Gurmukhi,
// with independent vowels composed. Vishraam marks (";", ",", ".") are dropped unless
// keepVishraams is set; a stand-alone "..." is text and stays.
struct GurmukhiConversion {
  std::string text;
  std::string unmapped;  // every input character the tables do not know, in order (UTF-8)
};
GurmukhiConversion asciiToUnicode(std::string_view ascii, bool keepVishraams = false);
