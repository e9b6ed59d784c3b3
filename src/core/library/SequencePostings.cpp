/*
 * Indexes the byte sequences of a column and answers which lines contain a text. Sorted (sequence,
 * line) pairs become one gap-coded list per sequence, with an entry that describes it. On a
 * search, linesContaining looks up the needle's sequences, linesOf decodes the list with the
 * fewest lines, and the column checks longer needles against those lines. An entry does not store
 * where its list ends: that is the start of the next one, so entries and list bytes belong
 * together and keep their order.
 */
#include "core/library/SequencePostings.h"

#include <algorithm>

#include "core/image/Checksum.h"

namespace {

// At most three: the bytes of a sequence fill the low 24 bits, and a fourth would run into the
// length.
constexpr std::size_t kLongest = 3;

// The sequence of length bytes at at in text, as an entry names it.
std::uint32_t sequenceAt(std::string_view text, std::size_t at, std::size_t length) {
  // The bytes "ab" give 0x02006261. Without the cast to unsigned char, a byte above 0x7F could be
  // negative and set all the higher bits.
  std::uint32_t sequence = static_cast<std::uint32_t>(length) << 24;
  for (std::size_t i = 0; i < length; ++i)
    sequence |= std::uint32_t{static_cast<unsigned char>(text[at + i])} << (8 * i);
  return sequence;
}

// 300 is written as 0xAC 0x02: its low seven bits with the top bit set, then 2. Even 0 takes a
// byte, which linesOf uses to bound a count.
void appendNumber(std::string& bytes, std::uint32_t number) {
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

// Every (sequence of length bytes, line) of column once, sorted: in the order of the sequences,
// each one's lines rising.
std::vector<std::uint64_t> sortedPairs(FlatTextsView column, std::size_t length) {
  std::vector<std::uint64_t> pairs;
  for (std::uint32_t line = 0; line < column.size(); ++line) {
    const std::string_view text = column.at(line);
    for (std::size_t at = 0; at + length <= text.size(); ++at)
      pairs.push_back(std::uint64_t{sequenceAt(text, at, length)} << 32 | line);
  }
  std::sort(pairs.begin(), pairs.end());
  // A sequence met twice in a line, as "an" in "banana", gives equal pairs; left in, they would
  // become a gap of 0, which linesOf rejects.
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

}  // namespace

SequencePostings SequencePostings::of(FlatTextsView column) {
  SequencePostings postings;
  // One length at a time (the length is the highest byte of a sequence, so the entries stay in
  // order), which keeps a third of the pairs in memory at once.
  for (std::size_t length = 1; length <= kLongest; ++length) {
    const std::vector<std::uint64_t> pairs = sortedPairs(column, length);
    for (std::size_t i = 0; i < pairs.size();) {
      const auto sequence = static_cast<std::uint32_t>(pairs[i] >> 32);
      const auto start = postings.lists.size();
      std::uint32_t previous = 0;
      std::uint32_t count = 0;
      for (; i < pairs.size() && pairs[i] >> 32 == sequence; ++i, ++count) {
        const auto line = static_cast<std::uint32_t>(pairs[i]);
        appendNumber(postings.lists, count == 0 ? line : line - previous);
        previous = line;
      }
      const std::string_view list = std::string_view(postings.lists).substr(start);
      postings.entries.push_back(
          {sequence, static_cast<std::uint32_t>(start), count, listChecksum(list)});
    }
  }
  return postings;
}

// Looks at the entries only; the list bytes are left to linesOf. Comparing each start with the
// next also catches starts that are out of order.
bool SequencePostingsView::wellFormed() const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& entry = entries_[i];
    const std::size_t end = i + 1 < entries_.size() ? entries_[i + 1].start : lists_.size();
    const std::uint32_t length = entry.sequence >> 24;
    if (length == 0 || length > kLongest || entry.start > end || end > lists_.size()) return false;
    if (i > 0 && entries_[i - 1].sequence >= entry.sequence) return false;
  }
  return entries_.empty() || entries_.front().start == 0;
}

const SequencePostingsView::Entry* SequencePostingsView::find(std::uint32_t sequence) const {
  const auto found = std::lower_bound(
      entries_.begin(), entries_.end(), sequence,
      [](const Entry& entry, std::uint32_t wanted) { return entry.sequence < wanted; });
  return found != entries_.end() && found->sequence == sequence ? &*found : nullptr;
}

std::optional<std::vector<std::uint32_t>> SequencePostingsView::linesOf(
    const Entry& entry, std::size_t lineCount) const {
  // entry must be an element of entries_, as find returns, since its place there gives the end of
  // its list.
  const auto index = static_cast<std::size_t>(&entry - entries_.data());
  const std::size_t end = index + 1 < entries_.size() ? entries_[index + 1].start : lists_.size();
  const std::string_view bytes = lists_.substr(entry.start, end - entry.start);
  // Tested before the reserve, so that a wrong count cannot ask for more numbers than the list has
  // bytes.
  if (listChecksum(bytes) != entry.checksum || entry.count > bytes.size()) return std::nullopt;
  std::vector<std::uint32_t> lines;
  lines.reserve(entry.count);
  std::size_t at = 0;
  std::uint64_t line = 0;
  for (std::uint32_t i = 0; i < entry.count; ++i) {
    const auto step = readNumber(bytes, at);
    if (!step || (i > 0 && *step == 0)) return std::nullopt;
    line += *step;
    if (line >= lineCount) return std::nullopt;
    lines.push_back(static_cast<std::uint32_t>(line));
  }
  if (at != bytes.size()) return std::nullopt;
  return lines;
}

std::optional<std::vector<std::uint32_t>> SequencePostingsView::linesContaining(
    FlatTextsView column, std::string_view needle) const {
  if (needle.empty() || entries_.empty()) return std::nullopt;
  const std::size_t length = std::min(needle.size(), kLongest);
  const Entry* rarest = nullptr;
  for (std::size_t at = 0; at + length <= needle.size(); ++at) {
    const Entry* entry = find(sequenceAt(needle, at, length));
    // Proof that no line matches: of lists every sequence of these lengths, and a line with the
    // needle holds all of the needle's.
    if (entry == nullptr) return std::vector<std::uint32_t>();
    if (rarest == nullptr || entry->count < rarest->count) rarest = entry;
  }
  auto lines = linesOf(*rarest, column.size());
  // The list of "abc" also names lines that lack "abcd", so a longer needle is checked in each.
  if (!lines || needle.size() <= kLongest) return lines;
  return column.linesContaining(needle, *lines);
}
