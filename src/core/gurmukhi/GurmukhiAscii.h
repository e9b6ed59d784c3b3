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

// Text typed in the font encoding into a field that shows Unicode Gurmukhi, converted again as a
// whole: the Gurmukhi in it is read back into the encoding, so that the keys typed among it join
// it as they do in the encoding (a sihari typed before its letter, a nasal sign or a subjoined
// letter after it). Vishraam marks and characters the encoding does not know stay as typed.
// While typing goes on, a sihari at the end that no letter follows yet stays the typed "i", so
// that the next key can still place it; once typing is done it is placed as the encoding does.
enum class OpenSihari { Waits, Placed };
std::string retypeGurmukhi(std::string_view text, OpenSihari openSihari);

// A field's text after an edit from before to after, typed in the font encoding: the words the
// edit typed into (runs between white space) are retyped while typing goes on; the rest stays as
// it was, and an edit that only deletes changes nothing.
std::string retypeEditedWords(std::string_view before, std::string_view after);

// Places the sihari that a word still waits with once typing is done (a word ending in the typed
// "i" after Gurmukhi); every other word stays as it is.
std::string placeWaitingSihari(std::string_view text);

// Gurmukhi typed key by key after before, joined to it: a vowel sign typed after its carrier, or a
// ੲ typed after the sihari that belongs to it (the encoding types sihari first), makes the
// independent vowel as the encoding's text does (ਅ then ਾ: ਆ; ਿ then ੲ: ਇ). Anything else is
// before followed by typed.
std::string joinTypedVowel(std::string_view before, std::string_view typed);

// Drops the vishraam marks ";", "," and "." but keeps a run of dots that stands as a word of its
// own ("..."). Works on bytes, so any text (Gurmukhi font encoding, Roman, invalid UTF-8) is safe.
std::string stripVishraams(std::string_view text);
