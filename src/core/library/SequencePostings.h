#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/library/FlatTexts.h"

// Which lines of a column hold each sequence of one, two or three bytes, so that a search reads
// the lines of its text's rarest sequence instead of scanning the whole column: a broad English
// query costs its hits, not the column's megabytes. A text of up to three bytes is one sequence,
// whose lines are the answer; a longer one is answered by its rarest sequence of three bytes, each
// of whose lines is checked against the text.
//
// The lists are kept small: each line number as its distance from the one before, in seven-bit
// groups (the highest bit of a byte saying that another follows). Each list has an entry (its
// sequence, where its bytes start, how many lines it holds, a checksum of its bytes), the entries
// in the order of their sequences. A list is read only when its checksum and its numbers hold
// (rising, below the column's line count); otherwise the caller scans the column.
class SequencePostingsView {
 public:
  struct Entry {
    std::uint32_t sequence;  // its length in the highest byte, its bytes from the lowest
    std::uint32_t start;     // into the list bytes
    std::uint32_t count;
    std::uint32_t checksum;
  };

  SequencePostingsView() = default;
  SequencePostingsView(std::span<const Entry> entries, std::string_view lists)
      : entries_(entries), lists_(lists) {}

  bool empty() const { return entries_.empty(); }
  std::span<const Entry> entries() const { return entries_; }
  std::string_view lists() const { return lists_; }
  // Whether the entries are in order and their lists within the list bytes.
  bool wellFormed() const;

  // The lines of column (the column these postings were made of) whose text contains needle, in
  // order; none when the postings cannot tell: an empty needle, no postings, or a list that is
  // not as written.
  std::optional<std::vector<std::uint32_t>> linesContaining(FlatTextsView column,
                                                            std::string_view needle) const;

 private:
  const Entry* find(std::uint32_t sequence) const;
  std::optional<std::vector<std::uint32_t>> linesOf(const Entry& entry,
                                                    std::size_t lineCount) const;

  std::span<const Entry> entries_;
  std::string_view lists_;
};

// The postings of a column, held (made when an image is written).
struct SequencePostings {
  std::vector<SequencePostingsView::Entry> entries;
  std::string lists;

  static SequencePostings of(FlatTextsView column);
  SequencePostingsView view() const { return SequencePostingsView(entries, lists); }
};
