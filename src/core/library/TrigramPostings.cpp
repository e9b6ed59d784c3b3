/*
 * Finds the lines of a column that contain a text of three bytes or more, by lists of the lines
 * that hold each three-byte sequence. The lists and their entries are written from sorted pairs; a
 * search picks the needle's trigram with the fewest lines, has linesOf verify and decode that
 * list, and lets the column check longer needles. Nullopt from a search means that the postings
 * cannot tell, while an empty vector means that no line matches.
 */
#include "core/library/TrigramPostings.h"

#include <algorithm>

#include "core/image/Checksum.h"

namespace {

// The first byte is the lowest, so "abc" gives 0x636261 and "baa" sorts before "aab"; find works
// because the needle is packed the same way. The caller keeps at + 3 within the text.
std::uint32_t trigramAt(std::string_view text, std::size_t at) {
  return std::uint32_t{static_cast<unsigned char>(text[at])} |
         std::uint32_t{static_cast<unsigned char>(text[at + 1])} << 8 |
         std::uint32_t{static_cast<unsigned char>(text[at + 2])} << 16;
}

void appendNumber(std::string& bytes, std::uint32_t number) {
  // 127 fits in one byte; 128 becomes 0x80 0x01.
  while (number >= 0x80) {
    bytes.push_back(static_cast<char>((number & 0x7F) | 0x80));
    number >>= 7;
  }
  bytes.push_back(static_cast<char>(number));
}

// The number at at in bytes, at moved past it; none when the bytes end inside it or it does not
// fit in 32 bits.
std::optional<std::uint32_t> readNumber(std::string_view bytes, std::size_t& at) {
  std::uint64_t number = 0;
  for (int shift = 0; shift < 35 && at < bytes.size(); shift += 7) {
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    number |= std::uint64_t{byte & 0x7FU} << shift;
    if ((byte & 0x80U) == 0) {
      if (number > 0xFFFFFFFFULL) return std::nullopt;
      return static_cast<std::uint32_t>(number);
    }
  }
  return std::nullopt;
}

std::uint32_t listChecksum(std::string_view bytes) {
  return checksum::folded(checksum::of(bytes));
}

}  // namespace

TrigramPostings TrigramPostings::of(FlatTextsView column) {
  // Every (sequence, line) once, sorted: the lists in the order of their sequences, each list's
  // lines rising.
  std::vector<std::uint64_t> pairs;
  for (std::uint32_t line = 0; line < column.size(); ++line) {
    const std::string_view text = column.at(line);
    // A text under three bytes adds no pair, so its line is in no list.
    for (std::size_t at = 0; at + 3 <= text.size(); ++at)
      pairs.push_back(std::uint64_t{trigramAt(text, at)} << 32 | line);
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());

  TrigramPostings postings;
  // The inner loop moves i over one run of equal trigrams, at least one pair, so this loop needs
  // no step of its own.
  for (std::size_t i = 0; i < pairs.size();) {
    const auto trigram = static_cast<std::uint32_t>(pairs[i] >> 32);
    const auto start = postings.lists.size();
    std::uint32_t previous = 0;
    std::uint32_t count = 0;
    for (; i < pairs.size() && pairs[i] >> 32 == trigram; ++i, ++count) {
      const auto line = static_cast<std::uint32_t>(pairs[i]);
      appendNumber(postings.lists, count == 0 ? line : line - previous);
      previous = line;
    }
    const std::string_view list = std::string_view(postings.lists).substr(start);
    postings.entries.push_back(
        {trigram, static_cast<std::uint32_t>(start), count, listChecksum(list)});
  }
  return postings;
}

bool TrigramPostingsView::wellFormed() const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    const std::size_t end = i + 1 < entries_.size() ? entries_[i + 1].start : lists_.size();
    if (entry.trigram > 0xFFFFFF || entry.start > end || end > lists_.size()) return false;
    // The binary search in find needs strictly rising trigrams.
    if (i > 0 && entries_[i - 1].trigram >= entry.trigram) return false;
  }
  return entries_.empty() || entries_.front().start == 0;
}

const TrigramPostingsView::Entry* TrigramPostingsView::find(std::uint32_t trigram) const {
  const auto found = std::lower_bound(
      entries_.begin(), entries_.end(), trigram,
      [](const Entry& entry, std::uint32_t wanted) { return entry.trigram < wanted; });
  return found != entries_.end() && found->trigram == trigram ? &*found : nullptr;
}

std::optional<std::vector<std::uint32_t>> TrigramPostingsView::linesOf(
    const Entry& entry, std::size_t lineCount) const {
  const auto index = static_cast<std::size_t>(&entry - entries_.data());
  const std::size_t end = index + 1 < entries_.size() ? entries_[index + 1].start : lists_.size();
  const std::string_view bytes = lists_.substr(entry.start, end - entry.start);
  if (listChecksum(bytes) != entry.checksum || entry.count > bytes.size()) return std::nullopt;
  std::vector<std::uint32_t> lines;
  lines.reserve(entry.count);
  std::size_t at = 0;
  std::uint64_t line = 0;
  for (std::uint32_t i = 0; i < entry.count; ++i) {
    const auto step = readNumber(bytes, at);
    // After the first number, a gap of 0 would repeat a line.
    if (!step || (i > 0 && *step == 0)) return std::nullopt;
    line += *step;
    // Summed in 64 bits and compared before the cast, so a large gap cannot wrap round to a line
    // that looks valid.
    if (line >= lineCount) return std::nullopt;
    lines.push_back(static_cast<std::uint32_t>(line));
  }
  // Bytes left over mean that the count and the list disagree.
  if (at != bytes.size()) return std::nullopt;
  return lines;
}

std::optional<std::vector<std::uint32_t>> TrigramPostingsView::linesContaining(
    FlatTextsView column, std::string_view needle) const {
  // A needle too short to hold a trigram says nothing about the lines, so this is nullopt and not
  // an empty answer.
  if (needle.size() < 3 || entries_.empty()) return std::nullopt;
  const Entry* rarest = nullptr;
  for (std::size_t at = 0; at + 3 <= needle.size(); ++at) {
    const Entry* entry = find(trigramAt(needle, at));
    if (entry == nullptr) return std::vector<std::uint32_t>();
    // Any of the needle's lists would do, as each holds all the matching lines; the smallest
    // leaves the fewest to check.
    if (rarest == nullptr || entry->count < rarest->count) rarest = entry;
  }
  auto lines = linesOf(*rarest, column.size());
  if (!lines || needle.size() == 3) return lines;
  return column.linesContaining(needle, *lines);
}
