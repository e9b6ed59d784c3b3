/*
 * Splits a line into words with lineWords and puts each through pauseOf, so the result holds at
 * most one pause per word, in word order.
 */
#include "AsciiVishraams.h"

#include <optional>

namespace {

std::optional<VishraamKind> pauseOf(std::string_view word, Commas commas) {
  std::optional<VishraamKind> pause;
  // Also catches an empty word, for which substr(1) below would throw.
  if (word.find_first_not_of('.') == std::string_view::npos) return pause;
  for (const char c : word.substr(1)) {
    const std::optional<VishraamKind> kind = vishraamKindOf(c);
    // A skipped comma leaves an earlier mark standing.
    if (kind && !(*kind == VishraamKind::Medium && commas == Commas::Punctuation)) pause = kind;
  }
  return pause;
}

}  // namespace

std::vector<Vishraam> asciiVishraams(std::string_view ascii, Commas commas) {
  std::vector<Vishraam> vishraams;
  const std::vector<std::string_view> words = lineWords(ascii);
  for (std::size_t word = 0; word < words.size(); ++word) {
    if (const auto kind = pauseOf(words[word], commas)) vishraams.push_back({word, *kind});
  }
  return vishraams;
}
