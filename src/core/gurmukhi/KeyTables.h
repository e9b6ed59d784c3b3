#pragma once

#include <string>
#include <string_view>

// The two fixed letter tables between Latin keys and Gurmukhi. Pure, UTF-8 in and out.
namespace KeyTables {
// Latin capitals and digits to Gurmukhi letters, vowel signs and digits; a text beginning with
// "O", "U" or "Y" becomes empty.
std::string gurmukhiOfLatin(std::string_view text);
// Gurmukhi letters, vowel signs and digits back to Latin letters and digits.
std::string latinOfGurmukhi(std::string_view text);
// What a key held with Shift types: the upper layer of the font encoding the scripture data is
// written in (D ਧ, B ਭ, ^ ਖ਼, H subjoined ha, I bihari, ...). key is the key's Latin capital, or
// the symbol it types with Shift; "" for a key whose symbol the encoding has no Gurmukhi for.
// Without Shift a key types its capital, which gurmukhiOfLatin maps.
std::string gurmukhiOfShiftedKey(char32_t key);

// What the symbol types in that font encoding, with or without Shift (w ਾ, u aunkar, D ਧ); ""
// for a symbol the encoding has no Gurmukhi for.
std::string gurmukhiOfEncodedKey(char32_t key);
}  // namespace KeyTables
