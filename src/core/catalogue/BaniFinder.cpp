#include "core/catalogue/BaniFinder.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/catalogue/NameSpelling.h"

namespace BaniFinder {
namespace {

using Words = std::vector<std::u32string>;

// How a name matches a query; the first kinds are listed first.
enum class Match { Plain, Sound, FirstLetters };

bool isGurmukhi(char32_t c) {
  return c >= U'\u0A00' && c <= U'\u0A7F';
}

bool isLatin(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

char32_t lowerCase(char32_t c) {
  return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

// Signs written inside a Latin word of a name ("sava'ye", "ana(n)dh") that do not part it.
bool withinWord(char32_t c) {
  return c == U'\'' || c == U'(' || c == U')';
}

// The words of text in lower case: runs of letters and digits; spaces and other signs part them.
Words wordsOf(std::string_view text) {
  Words words(1);
  for (const char32_t c : NameSpelling::codePoints(text)) {
    if (isLatin(c) || isGurmukhi(c)) {
      words.back() += lowerCase(c);
    } else if (!withinWord(c) && !words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

bool isVowel(char32_t c) {
  return c == U'a' || c == U'e' || c == U'i' || c == U'o' || c == U'u';
}

// A Latin word as it sounds, by its consonants: the first letter kept, later vowels and an h
// after a consonant dropped, w read as v, a repeated letter once. "saahib" and "sahib" give
// "shb"; "dhukh" and "dukh" give "dk".
std::u32string latinSound(const std::u32string& word) {
  std::u32string sound;
  char32_t previous = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char32_t c = word[i] == U'w' ? U'v' : word[i];
    const bool silent = i > 0 && (isVowel(c) || (c == U'h' && !isVowel(previous)));
    previous = c;
    if (!silent && (sound.empty() || sound.back() != c)) sound += c;
  }
  return sound;
}

// A Gurmukhi letter as it is typed without its marks: a letter with a dot as the letter, an
// independent vowel as its bearer (ਅ, ੲ, ੳ); vowel signs, nasal signs and the joining signs give
// nothing.
std::optional<char32_t> bareLetter(char32_t c) {
  static constexpr std::pair<char32_t, char32_t> kBare[]{
      {U'ਆ', U'ਅ'},      {U'ਐ', U'ਅ'},      {U'ਔ', U'ਅ'},      {U'ਇ', U'ੲ'},
      {U'ਈ', U'ੲ'},      {U'ਏ', U'ੲ'},      {U'ਉ', U'ੳ'},      {U'ਊ', U'ੳ'},
      {U'ਓ', U'ੳ'},      {U'\u0A33', U'ਲ'}, {U'\u0A36', U'ਸ'}, {U'\u0A59', U'ਖ'},
      {U'\u0A5A', U'ਗ'}, {U'\u0A5B', U'ਜ'}, {U'\u0A5E', U'ਫ'}};
  for (const auto& [marked, bare] : kBare)
    if (c == marked) return bare;
  const bool sign = (c >= U'\u0A01' && c <= U'\u0A03') || (c >= U'\u0A3C' && c <= U'\u0A51') ||
                    c == U'\u0A70' || c == U'\u0A71' || c == U'\u0A75';
  if (sign) return std::nullopt;
  return c;
}

std::u32string gurmukhiLetters(const std::u32string& word) {
  std::u32string letters;
  for (const char32_t c : word)
    if (const auto bare = bareLetter(c)) letters += *bare;
  return letters;
}

template <typename Spelling>
Words respelled(const Words& words, Spelling spelling) {
  Words out;
  for (const auto& word : words) out.push_back(spelling(word));
  return out;
}

// Each letter of words on its own, as the first letters of words are typed.
Words lettersOf(const Words& words) {
  Words letters;
  for (const auto& word : words)
    for (const char32_t c : word) letters.emplace_back(1, c);
  return letters;
}

// Whether each word of query starts a word of name, in the name's order.
bool startsWords(const Words& name, const Words& query) {
  auto next = name.begin();
  for (const auto& typed : query) {
    next = std::find_if(next, name.end(),
                        [&typed](const std::u32string& word) { return word.starts_with(typed); });
    if (next == name.end()) return false;
    ++next;
  }
  return true;
}

std::u32string joined(const Words& words) {
  std::u32string all;
  for (const auto& word : words) all += word;
  return all;
}

std::optional<Match> latinMatch(const CatalogueEntry& entry, const Words& query) {
  const Words name = wordsOf(entry.transliteration);
  const Words token = wordsOf(entry.token);
  const Words squashed{joined(query)};
  if (startsWords(name, query) || startsWords(token, squashed)) return Match::Plain;
  const bool sounds = startsWords(respelled(name, latinSound), respelled(query, latinSound)) ||
                      startsWords(respelled(token, latinSound), respelled(squashed, latinSound));
  if (sounds) return Match::Sound;
  return std::nullopt;
}

std::optional<Match> gurmukhiMatch(const CatalogueEntry& entry, const Words& query) {
  const Words name = wordsOf(entry.nameUni);
  if (startsWords(name, query)) return Match::Plain;
  const Words nameLetters = respelled(name, gurmukhiLetters);
  const Words queryLetters = respelled(query, gurmukhiLetters);
  if (startsWords(nameLetters, queryLetters)) return Match::Sound;
  if (startsWords(nameLetters, lettersOf(queryLetters))) return Match::FirstLetters;
  return std::nullopt;
}

bool hasGurmukhi(const Words& words) {
  return std::ranges::any_of(joined(words), isGurmukhi);
}

}  // namespace

std::vector<std::size_t> find(const std::vector<CatalogueEntry>& entries, std::string_view query) {
  const Words typed = wordsOf(query);
  const auto match = hasGurmukhi(typed) ? gurmukhiMatch : latinMatch;
  std::vector<std::pair<Match, std::size_t>> found;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (typed.empty()) {
      found.emplace_back(Match::Plain, i);
    } else if (const auto how = match(entries[i], typed)) {
      found.emplace_back(*how, i);
    }
  }
  std::ranges::stable_sort(found, {}, &std::pair<Match, std::size_t>::first);
  std::vector<std::size_t> positions;
  for (const auto& [how, position] : found) positions.push_back(position);
  return positions;
}

}  // namespace BaniFinder
