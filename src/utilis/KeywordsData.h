#pragma once

#include <string>
#include <string_view>

// The two fixed letter tables between Latin keys and Gurmukhi. Pure, UTF-8 in and out.
namespace KeywordsData {
// Latin capitals and digits to Gurmukhi letters, vowel signs and digits; a text beginning with
// "O", "U" or "Y" becomes empty.
std::string textSelect(std::string_view text);
// Gurmukhi letters, vowel signs and digits back to Latin letters and digits.
std::string punjabiToEnglish(std::string_view text);
}  // namespace KeywordsData
