#include "core/library/ScriptureIndex.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <utility>

#include "core/library/SearchText.h"
#include "core/scripture/Shabads.h"

void FlatTexts::append(std::string_view text) {
  buffer_.append(text);
  starts_.push_back(static_cast<std::uint32_t>(buffer_.size()));
}

std::string_view FlatTextsView::at(std::size_t line) const {
  return buffer_.substr(starts_[line], starts_[line + 1] - starts_[line]);
}

std::vector<std::uint32_t> FlatTextsView::linesStartingWith(std::string_view prefix) const {
  std::vector<std::uint32_t> hits;
  const char* base = buffer_.data();
  for (std::uint32_t line = 0; line < size(); ++line) {
    const std::size_t length = starts_[line + 1] - starts_[line];
    if (length < prefix.size()) continue;
    // The last byte first: the leading bytes of Gurmukhi letters are all alike.
    const char* text = base + starts_[line];
    if (!prefix.empty() && text[prefix.size() - 1] != prefix.back()) continue;
    if (std::memcmp(text, prefix.data(), prefix.size()) == 0) hits.push_back(line);
  }
  return hits;
}

namespace {

// Position of the first needle in haystack at or after from, or npos. Blocks of 16 candidate
// starts are tested at once on the needle's first and last byte before a full compare.
std::size_t findFrom(std::string_view haystack, std::size_t from, std::string_view needle) {
#if defined(__SSE2__)
  const std::size_t last = needle.size() - 1;
  const __m128i first = _mm_set1_epi8(needle.front());
  const __m128i final = _mm_set1_epi8(needle.back());
  for (; from + last + 16 <= haystack.size(); from += 16) {
    const auto* start = reinterpret_cast<const __m128i*>(haystack.data() + from);
    const auto* end = reinterpret_cast<const __m128i*>(haystack.data() + from + last);
    const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(first, _mm_loadu_si128(start)),
                                       _mm_cmpeq_epi8(final, _mm_loadu_si128(end)));
    for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(both)); mask != 0; mask &= mask - 1) {
      const std::size_t pos = from + static_cast<std::size_t>(__builtin_ctz(mask));
      if (haystack.compare(pos, needle.size(), needle) == 0) return pos;
    }
  }
#endif
  return haystack.find(needle, from);
}

}  // namespace

std::vector<std::uint32_t> FlatTextsView::linesContaining(std::string_view needle) const {
  if (needle.empty()) return linesStartingWith(needle);
  std::vector<std::uint32_t> hits;
  std::size_t from = 0;
  std::uint32_t line = 0;
  while (from < buffer_.size()) {
    const std::size_t pos = findFrom(buffer_, from, needle);
    if (pos == std::string_view::npos) break;
    while (starts_[line + 1] <= pos) ++line;
    if (pos + needle.size() <= starts_[line + 1]) {
      hits.push_back(line);
      from = starts_[line + 1];
    } else {
      from = pos + 1;
    }
  }
  return hits;
}

namespace {

std::string_view orEmpty(const OptionalText& text) {
  return text ? *text : std::string_view();
}

std::uint32_t keysWithTextOf(const LineRecord& line) {
  std::uint32_t keys = 0;
  for (std::size_t i = 0; i < kLineKeys.size(); ++i) {
    if (!orEmpty(line.*kLineKeys[i].field).empty()) keys |= std::uint32_t{1} << i;
  }
  return keys;
}

}  // namespace

ScriptureIndex ScriptureIndex::build(LineList scriptureLines, Hits firstLetterHits) {
  ScriptureIndex index;
  index.lines = std::move(scriptureLines);
  auto reducedLines = std::make_shared<std::vector<LineRecord>>(
      firstLetterHits == Hits::Reduced ? index.lines.size() : 0);
  for (std::uint32_t i = 0; i < index.lines.size(); ++i) {
    const LineRecord& line = *index.lines[i];
    if (line.id) index.firstLinesById.push_back(i);
    if (line.ang) index.linesByAng[std::string(*line.ang)].push_back(index.lines[i]);
    if (line.ang_punjabi) {
      index.linesByAngPunjabi[std::string(*line.ang_punjabi)].push_back(index.lines[i]);
    }
    const std::string firstLetters = line.name ? SearchText::firstLetters(*line.name) : "";
    if (firstLetterHits == Hits::Reduced) {
      LineRecord& reduced = (*reducedLines)[i];
      reduced.id = line.id;
      reduced.ang = line.ang;
      reduced.name = line.name;
      reduced.english = line.english;
      reduced.line = line.line;
      reduced.source = line.source;
      if (line.name) reduced.firstLetters = firstLetters;
    }
    index.foldedFirstLetters.append(SearchText::foldLetters(SearchText::toLower(firstLetters)));
    index.compactLowerNames.append(
        SearchText::compactForm(SearchText::toLower(orEmpty(line.name))));
    index.lowerEnglish.append(SearchText::toLower(orEmpty(line.english)));
    index.everyLineHasName = index.everyLineHasName && line.name.has_value();
    index.everyLineHasEnglish = index.everyLineHasEnglish && line.english.has_value();
    index.everyLineHasAng = index.everyLineHasAng && line.ang.has_value();
    index.everyLineHasAngPunjabi = index.everyLineHasAngPunjabi && line.ang_punjabi.has_value();
    index.keysWithText |= keysWithTextOf(line);
  }
  if (firstLetterHits == Hits::Reduced) index.reducedLines = std::move(reducedLines);
  index.shabadStarts = ::shabadStarts(index.lines);
  // Sorted as (id, line) pairs, whose ids a comparison reads without reaching the records.
  std::vector<std::pair<std::string_view, std::uint32_t>> byId;
  byId.reserve(index.firstLinesById.size());
  for (const std::uint32_t line : index.firstLinesById) {
    byId.emplace_back(*index.lines[line]->id, line);
  }
  std::sort(byId.begin(), byId.end());
  auto& firstLines = index.firstLinesById;
  firstLines.clear();
  for (std::size_t i = 0; i < byId.size(); ++i) {
    if (i == 0 || byId[i].first != byId[i - 1].first) firstLines.push_back(byId[i].second);
  }
  firstLines.shrink_to_fit();
  return index;
}

const LinePtr* ScriptureIndex::lineWithId(std::string_view id) const {
  const auto found = std::lower_bound(
      firstLinesById.begin(), firstLinesById.end(), id,
      [this](std::uint32_t line, std::string_view wanted) { return *lines[line]->id < wanted; });
  if (found == firstLinesById.end() || *lines[*found]->id != id) return nullptr;
  return &lines[*found];
}
