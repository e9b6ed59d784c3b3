#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A pause of recitation after a word of a line: the main pause (";" in the data), a medium one
// (",") or a light one (".").
enum class VishraamKind { Main, Medium, Light };

struct Vishraam {
  std::size_t word = 0;  // the 0-based index of the word it follows, in the line's words
  VishraamKind kind = VishraamKind::Main;

  bool operator==(const Vishraam&) const = default;
};

// The mark of a kind of pause (';', ',' or '.'), and the kind a mark stands for (none for any
// other character).
char vishraamMark(VishraamKind kind);
std::optional<VishraamKind> vishraamKindOf(char mark);

// The words of a line's text as the pauses count them: the runs between spaces.
std::vector<std::string_view> lineWords(std::string_view text);

// The "vishraams" text of a line: its pauses as space-separated tokens "<word><mark>", such as
// "5; 9, 14.".
std::string vishraamsText(const std::vector<Vishraam>& vishraams);

// The pauses a "vishraams" text lists, in its order. A token that is not a word index followed by
// one mark is skipped, so a damaged text gives the pauses it still holds.
std::vector<Vishraam> parseVishraams(std::string_view text);
