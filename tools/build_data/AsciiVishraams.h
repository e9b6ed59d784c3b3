#pragma once

#include <string_view>
#include <vector>

#include "core/scripture/Vishraams.h"

// Whether a comma of a line marks a pause: in the Ardaas it is prose punctuation.
enum class Commas { Pause, Punctuation };

// The pauses marked in a line of the ASCII font encoding, by word (lineWords). A mark written in
// a word after its first character is the pause after that word, the last one where a word has
// more (the marks go after the word; the data holds a few typed before a last vowel sign). A mark
// that starts a word and a word of dots alone (the Ardaas "...") are no pause.
std::vector<Vishraam> asciiVishraams(std::string_view ascii, Commas commas);
