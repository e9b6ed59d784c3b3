#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "core/scripture/LineRecord.h"

// One text per line, laid end to end in one buffer so that a search scans contiguous memory:
// the buffer and where each line's text starts in it (one more start than lines, the last the
// buffer's end). The view reads texts held elsewhere (FlatTexts, or a mapped image).
class FlatTextsView {
 public:
  FlatTextsView() = default;
  // starts must rise from 0 to buffer's size (SourceImage checks an image's before it reads it).
  FlatTextsView(std::string_view buffer, std::span<const std::uint32_t> starts)
      : buffer_(buffer), starts_(starts) {}

  std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
  std::string_view at(std::size_t line) const;
  std::string_view buffer() const { return buffer_; }
  std::span<const std::uint32_t> starts() const { return starts_; }
  // Indices of the lines whose text begins with prefix, in order.
  std::vector<std::uint32_t> linesStartingWith(std::string_view prefix) const;
  // Indices of the lines whose text contains needle, in order, each line once.
  std::vector<std::uint32_t> linesContaining(std::string_view needle) const;

 private:
  std::string_view buffer_;
  std::span<const std::uint32_t> starts_;
};

// The texts of a FlatTextsView, held.
class FlatTexts {
 public:
  void append(std::string_view text);
  FlatTextsView view() const { return FlatTextsView(buffer_, starts_); }
  std::size_t size() const { return starts_.size() - 1; }
  std::string_view at(std::size_t line) const { return view().at(line); }
  std::vector<std::uint32_t> linesStartingWith(std::string_view prefix) const {
    return view().linesStartingWith(prefix);
  }
  std::vector<std::uint32_t> linesContaining(std::string_view needle) const {
    return view().linesContaining(needle);
  }

 private:
  std::string buffer_;
  std::vector<std::uint32_t> starts_{0};
};

// The parsed scripture (or another source) with everything the lookups and searches precompute at
// load.
struct ScriptureIndex {
  LineList lines;
  // The first line of each id, as line indices in the order of their ids: four bytes a line.
  std::vector<std::uint32_t> firstLinesById;
  // The first line of each shabad, as line indices in reading order.
  std::vector<std::uint32_t> shabadStarts;
  std::map<std::string, LineList, std::less<>> linesByAng;
  std::map<std::string, LineList, std::less<>> linesByAngPunjabi;
  FlatTexts foldedFirstLetters;  // lower-cased and folded
  FlatTexts compactLowerNames;   // see SearchText::compactForm
  FlatTexts lowerEnglish;
  bool everyLineHasName = true;
  bool everyLineHasEnglish = true;
  bool everyLineHasAng = true;
  bool everyLineHasAngPunjabi = true;
  // The keys (bit i for kLineKeys[i]) for which at least one line holds a non-empty text.
  std::uint32_t keysWithText = 0;

  // What the first-letter search returns for each line: its id, ang, name, english, line, source
  // and firstLetters only, sharing the texts of the full line. Made once at load, side by side;
  // null when the index was built without them (the search then returns whole lines).
  std::shared_ptr<const std::vector<LineRecord>> reducedLines;

  enum class Hits { Reduced, Whole };
  static ScriptureIndex build(LineList scriptureLines, Hits firstLetterHits = Hits::Reduced);
  // The first line whose id is id, or null.
  const LinePtr* lineWithId(std::string_view id) const;
  // The reduced record of the line at index, sharing the ownership of all of them; the whole
  // line without reduced records.
  LinePtr reducedRecord(std::uint32_t index) const {
    if (!reducedLines) return lines[index];
    return LinePtr(reducedLines, &(*reducedLines)[index]);
  }
};
