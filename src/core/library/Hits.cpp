/*
 * Lays the results of searches end to end as parts, each knowing its first row, so that a row is
 * found by binary search and its record fetched only then.
 */
#include "core/library/Hits.h"

#include <algorithm>
#include <utility>

void Hits::append(std::shared_ptr<const ScriptureIndex> index, std::vector<std::uint32_t> lines,
                  bool reduced) {
  add(Part{std::move(index), std::move(lines), reduced, {}, 0});
}

void Hits::append(LineList lines) {
  add(Part{nullptr, {}, false, std::move(lines), 0});
}

void Hits::append(const Hits& more) {
  for (const Part& part : *more.parts_) add(part);
}

void Hits::add(Part part) {
  if (part.size() == 0) return;
  // A part copied from another Hits still carries its row there, so it is numbered anew.
  part.first = size_;
  size_ += part.size();
  // Copies made before share what they hold; this one grows a list of its own.
  if (parts_.use_count() > 1) parts_ = std::make_shared<std::vector<Part>>(*parts_);
  parts_->push_back(std::move(part));
}

LinePtr Hits::Part::at(std::size_t i) const {
  if (!index) return ready[i];
  return reduced ? index->reducedRecord(lines[i]) : index->lineAt(lines[i]);
}

LinePtr Hits::at(std::size_t row) const {
  // With parts of 3 and 2 hits starting at rows 0 and 3, row 3 finds the end, and the part before
  // gives its hit 3 - 3 = 0.
  const auto part = std::upper_bound(parts_->begin(), parts_->end(), row,
                                     [](std::size_t r, const Part& p) { return r < p.first; });
  return std::prev(part)->at(row - std::prev(part)->first);
}

LineList Hits::all() const {
  LineList lines;
  lines.reserve(size_);
  for (const Part& part : *parts_) {
    for (std::size_t i = 0; i < part.size(); ++i) lines.push_back(part.at(i));
  }
  return lines;
}
