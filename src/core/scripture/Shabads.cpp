/*
 * Finds shabads by comparing the shabadIds of neighbouring lines, so an id that returns after
 * other lines counts as a new run. runStart walks back and shabadRunAt adds the walk forward;
 * neighbourShabadStart builds on both.
 */
#include "core/scripture/Shabads.h"

namespace {

const OptionalText& shabadOf(const LineList& lines, std::size_t index) {
  return lines[index]->shabadId;
}

// The first index of the run of equal shabadIds (or of lines without one) that ends at last.
std::size_t runStart(const LineList& lines, std::size_t last) {
  std::size_t first = last;
  while (first > 0 && shabadOf(lines, first - 1) == shabadOf(lines, last)) --first;
  return first;
}

}  // namespace

std::optional<LineRun> shabadRunAt(const LineList& lines, std::size_t at) {
  if (at >= lines.size() || !shabadOf(lines, at)) return std::nullopt;
  std::size_t last = at;
  while (last + 1 < lines.size() && shabadOf(lines, last + 1) == shabadOf(lines, at)) ++last;
  return LineRun{runStart(lines, at), last};
}

std::optional<std::size_t> neighbourShabadStart(const LineList& lines, std::size_t at, bool next) {
  const auto run = shabadRunAt(lines, at);
  if (!run) return std::nullopt;
  if (next) {
    if (run->last + 1 >= lines.size()) return std::nullopt;
    return run->last + 1;
  }
  if (run->first == 0) return std::nullopt;
  // The line before this run ends the one before it. With ids A A B B and at 3, run->first is 2,
  // and walking back from 1 gives 0.
  return runStart(lines, run->first - 1);
}

std::vector<std::uint32_t> shabadStarts(const LineList& lines) {
  std::vector<std::uint32_t> starts;
  for (std::uint32_t i = 0; i < lines.size(); ++i) {
    const bool continues = i > 0 && shabadOf(lines, i - 1) == shabadOf(lines, i);
    // Ids A, A, none, A give starts 0 and 3.
    if (shabadOf(lines, i) && !continues) starts.push_back(i);
  }
  return starts;
}
