/*
 * Builds the search tables over a list of lines. FlatTexts lays the texts of one field end to end
 * in a single buffer and answers prefix and substring searches with ascending line numbers. build
 * fills three of these, beside reduced records and lookups by id and ang, in one pass, so that a
 * number found in one table means the same line in the others.
 */
#include "data/localData/ScriptureIndex.h"

#include <cstring>
#include <utility>

#include "data/localData/SearchText.h"

void FlatTexts::append(std::string_view text) {
  buffer_.append(text);
  // The end of this text is the start of the next, which is how at() gets a length from two
  // neighbouring entries.
  starts_.push_back(static_cast<std::uint32_t>(buffer_.size()));
}

std::string_view FlatTexts::at(std::size_t line) const {
  return std::string_view(buffer_).substr(starts_[line], starts_[line + 1] - starts_[line]);
}

std::vector<std::uint32_t> FlatTexts::linesStartingWith(std::string_view prefix) const {
  std::vector<std::uint32_t> hits;
  const char* base = buffer_.data();
  for (std::uint32_t line = 0; line < size(); ++line) {
    const std::size_t length = starts_[line + 1] - starts_[line];
    // The length test comes first, so that a prefix longer than the line is not matched against
    // the following line's text.
    if (length >= prefix.size() &&
        std::memcmp(base + starts_[line], prefix.data(), prefix.size()) == 0) {
      hits.push_back(line);
    }
  }
  return hits;
}

std::vector<std::uint32_t> FlatTexts::linesContaining(std::string_view needle) const {
  // An empty needle is in every line, empty ones included, which the scan below would pass over.
  if (needle.empty()) return linesStartingWith(needle);
  std::vector<std::uint32_t> hits;
  const char* base = buffer_.data();
  std::size_t from = 0;
  std::uint32_t line = 0;
  while (from < buffer_.size()) {
    const void* found = memmem(base + from, buffer_.size() - from, needle.data(), needle.size());
    if (found == nullptr) break;
    const auto pos = static_cast<std::size_t>(static_cast<const char*>(found) - base);
    while (starts_[line + 1] <= pos) ++line;
    if (pos + needle.size() <= starts_[line + 1]) {
      hits.push_back(line);
      // Going on from the next line reports a line once, however often it holds the needle.
      from = starts_[line + 1];
    } else {
      // Moves by one byte only, since a real match may overlap the one that crossed the border.
      from = pos + 1;
    }
  }
  return hits;
}

namespace {

AngDataPtr reducedRecord(const AngData& line) {
  AngData reduced;
  reduced.id = line.id;
  reduced.ang = line.ang;
  reduced.name = line.name;
  reduced.english = line.english;
  if (line.name) reduced.firstLetters = SearchText::firstLetters(*line.name);
  return std::make_shared<const AngData>(std::move(reduced));
}

std::string_view orEmpty(const std::optional<std::string>& text) {
  return text ? std::string_view(*text) : std::string_view();
}

}  // namespace

ScriptureIndex ScriptureIndex::build(AngList scriptureLines) {
  ScriptureIndex index;
  index.lines = std::move(scriptureLines);
  index.reduced.reserve(index.lines.size());
  for (std::uint32_t i = 0; i < index.lines.size(); ++i) {
    const AngData& line = *index.lines[i];
    index.reduced.push_back(reducedRecord(line));
    // try_emplace keeps the first line when an id occurs twice.
    if (line.id) index.lineById.try_emplace(*line.id, i);
    if (line.ang) index.linesByAng[*line.ang].push_back(index.lines[i]);
    if (line.ang_punjabi) index.linesByAngPunjabi[*line.ang_punjabi].push_back(index.lines[i]);
    // The view stays valid because index.reduced holds the record it points into.
    const std::string_view firstLetters = orEmpty(index.reduced.back()->firstLetters);
    index.foldedFirstLetters.append(SearchText::foldLetters(SearchText::toLower(firstLetters)));
    // A line without a name still appends an empty text, which keeps the numbering in step.
    index.compactLowerNames.append(
        SearchText::compactForm(SearchText::toLower(orEmpty(line.name))));
    index.lowerEnglish.append(SearchText::toLower(orEmpty(line.english)));
    // A single line without a name turns this off for the rest of the pass; the flags below work
    // alike.
    index.everyLineHasName = index.everyLineHasName && line.name.has_value();
    index.everyLineHasEnglish = index.everyLineHasEnglish && line.english.has_value();
    index.everyLineHasAng = index.everyLineHasAng && line.ang.has_value();
    index.everyLineHasAngPunjabi = index.everyLineHasAngPunjabi && line.ang_punjabi.has_value();
  }
  return index;
}
