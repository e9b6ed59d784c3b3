/*
 * Converts the pauses of a line between their text form and Vishraam values. Reading splits the
 * text with lineWords and hands each piece to parseToken; writing joins index and mark with single
 * spaces, so what it writes reads back as the same list.
 */
#include "core/scripture/Vishraams.h"

#include <algorithm>
#include <charconv>

namespace {

// In the order of VishraamKind, whose values serve as positions here.
constexpr std::string_view kMarks = ";,.";

// A token "<word><mark>"; anything else (a sign, a space, a second mark, a number too large) is
// none.
std::optional<Vishraam> parseToken(std::string_view token) {
  // back() needs a non-empty token, which lineWords guarantees.
  const std::optional<VishraamKind> kind = vishraamKindOf(token.back());
  const char* end = token.data() + token.size() - 1;
  std::size_t word = 0;
  const auto [stop, error] = std::from_chars(token.data(), end, word);
  // "12;" parses up to the mark and passes; "1x;" stops early and ";" has no digits, so both fail.
  if (!kind || error != std::errc() || stop != end) return std::nullopt;
  return Vishraam{word, *kind};
}

}  // namespace

char vishraamMark(VishraamKind kind) {
  return kMarks[static_cast<std::size_t>(kind)];
}

std::optional<VishraamKind> vishraamKindOf(char mark) {
  const std::size_t at = kMarks.find(mark);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<VishraamKind>(at);
}

std::vector<std::string_view> lineWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = text.find_first_not_of(' ');
  while (at != std::string_view::npos) {
    // min turns npos, when no space follows, into the end of the text.
    const std::size_t end = std::min(text.find(' ', at), text.size());
    words.push_back(text.substr(at, end - at));
    at = text.find_first_not_of(' ', end);
  }
  return words;
}

std::string vishraamsText(const std::vector<Vishraam>& vishraams) {
  std::string text;
  for (const Vishraam& vishraam : vishraams) {
    if (!text.empty()) text += ' ';
    text += std::to_string(vishraam.word);
    text += vishraamMark(vishraam.kind);
  }
  return text;
}

std::vector<Vishraam> parseVishraams(std::string_view text) {
  std::vector<Vishraam> vishraams;
  for (const std::string_view token : lineWords(text)) {
    if (const auto vishraam = parseToken(token)) vishraams.push_back(*vishraam);
  }
  return vishraams;
}
