/*
 * Turns the text of the table into compositions by splitting it in ever smaller steps: lines,
 * tab-separated fields, rule pieces, then keys. Each step hands its failure up as an Error, and
 * parseCompositions adds the line number and stops there, so a caller gets either the whole table
 * or one message.
 */
#include "Compositions.h"

#include <charconv>
#include <utility>

namespace {

// Empty pieces are kept and there is at least one part even for empty text: "A,,B" gives "A", ""
// and "B". The separator must not be empty, or the loop would never end.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  while (true) {
    const std::size_t at = text.find(separator);
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + separator.size());
  }
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool allNonEmpty(const std::vector<std::string>& keys) {
  for (const auto& key : keys) {
    if (key.empty()) return false;
  }
  return !keys.empty();
}

Result<Segment> parseSegment(std::string_view text) {
  Segment segment{};
  if (startsWith(text, "bani:")) {
    segment = {Segment::Kind::Bani, {std::string(text.substr(5))}};
  } else if (startsWith(text, "shabads:")) {
    segment = {Segment::Kind::Shabads, split(text.substr(8), ",")};
  } else if (startsWith(text, "lines:")) {
    segment = {Segment::Kind::Lines, split(text.substr(6), "..")};
    // "A..B..C" splits into three keys and fails here too.
    if (segment.keys.size() != 2) return Error{"a line range needs FIRST..LAST"};
  } else {
    return Error{"unknown segment \"" + std::string(text) + "\""};
  }
  // Since split keeps empty pieces, "bani:" and "shabads:A,,B" both end here.
  if (!allNonEmpty(segment.keys)) return Error{"empty key in \"" + std::string(text) + "\""};
  return segment;
}

Status parseRule(std::string_view rule, Composition& composition) {
  if (startsWith(rule, "text:")) {
    // The rest of the rule is taken whole, so a " + " inside the text does not split it.
    composition.fixedText = rule.substr(5);
  } else if (startsWith(rule, "absent:")) {
    composition.fixedText = rule.substr(7);
    composition.absent = true;
  } else {
    for (const auto& piece : split(rule, " + ")) {
      auto segment = parseSegment(piece);
      if (!segment) return segment.error();
      composition.segments.push_back(std::move(*segment));
    }
  }
  // Reached by "text:" or "absent:" with nothing after the colon; a rule of segments has pushed at
  // least one by now.
  if (composition.segments.empty() && composition.fixedText.empty()) return Error{"empty rule"};
  return Done{};
}

Result<Composition> parseLine(std::string_view line) {
  const auto fields = split(line, "\t");
  if (fields.size() != 3) return Error{"expected id<TAB>token<TAB>rule"};
  Composition composition;
  const auto& id = fields[0];
  const auto [end, code] = std::from_chars(id.data(), id.data() + id.size(), composition.id);
  // from_chars succeeds on "12a" and stops at the "a", so the end must be checked as well as the
  // code.
  if (code != std::errc{} || end != id.data() + id.size()) return Error{"bad id \"" + id + "\""};
  composition.token = fields[1];
  if (composition.token.empty()) return Error{"empty token"};
  composition.rule = fields[2];
  if (auto status = parseRule(composition.rule, composition); !status) return status.error();
  return composition;
}

}  // namespace

Result<std::vector<Composition>> parseCompositions(std::string_view tsv) {
  std::vector<Composition> compositions;
  int lineNumber = 0;
  for (const auto& line : split(tsv, "\n")) {
    // Counted before the skip below, so that the number in a message matches the line of the text.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    auto composition = parseLine(line);
    if (!composition) {
      return Error{"line " + std::to_string(lineNumber) + ": " + composition.error().message};
    }
    compositions.push_back(std::move(*composition));
  }
  return compositions;
}
