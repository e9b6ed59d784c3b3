/*
 * Finds shabads by walking outward from a line for as long as the neighbouring shabadIds stay
 * equal. Record lists are wrapped in an accessor, so they and lists without records share one
 * walk. shabadStarts instead makes a single forward pass over the records.
 */
#include "core/scripture/Shabads.h"

namespace {

// Lines as the runs of shabads read them: how many, and the shabadId of each.
struct ShabadIds {
  std::size_t count;
  // Held by reference, so the accessor must outlive this struct.
  const ShabadIdAt& at;
};

// The first index of the run of equal shabadIds (or of lines without one) that ends at last.
std::size_t runStart(const ShabadIds& lines, std::size_t last) {
  std::size_t first = last;
  while (first > 0 && lines.at(first - 1) == lines.at(last)) --first;
  return first;
}

std::optional<LineRun> runAt(const ShabadIds& lines, std::size_t at) {
  // The bounds test must come first, because the accessor indexes the list unchecked.
  if (at >= lines.count || !lines.at(at)) return std::nullopt;
  std::size_t last = at;
  while (last + 1 < lines.count && lines.at(last + 1) == lines.at(at)) ++last;
  return LineRun{runStart(lines, at), last};
}

ShabadIdAt shabadIdsOf(const LineList& lines) {
  // Captures the list by reference and returns views into its texts, so the list must outlive
  // both.
  return [&lines](std::size_t index) -> std::optional<std::string_view> {
    const OptionalText& id = lines[index]->shabadId;
    return id ? std::optional(*id) : std::nullopt;
  };
}

}  // namespace

std::optional<LineRun> shabadRunAt(const LineList& lines, std::size_t at) {
  const ShabadIdAt ids = shabadIdsOf(lines);
  return runAt({lines.size(), ids}, at);
}

std::optional<std::size_t> neighbourShabadStart(std::size_t count, const ShabadIdAt& shabadIdAt,
                                                std::size_t at, bool next) {
  const ShabadIds lines{count, shabadIdAt};
  const auto run = runAt(lines, at);
  if (!run) return std::nullopt;
  if (next) {
    if (run->last + 1 >= count) return std::nullopt;
    return run->last + 1;
  }
  if (run->first == 0) return std::nullopt;
  // Steps back from the previous run's last line: with ids A A B B and at 3, the run is 2 to 3,
  // and walking from 1 gives 0.
  return runStart(lines, run->first - 1);
}

std::optional<std::size_t> neighbourShabadStart(const LineList& lines, std::size_t at, bool next) {
  return neighbourShabadStart(lines.size(), shabadIdsOf(lines), at, next);
}

std::vector<std::uint32_t> shabadStarts(const LineList& lines) {
  std::vector<std::uint32_t> starts;
  for (std::uint32_t i = 0; i < lines.size(); ++i) {
    const bool continues = i > 0 && lines[i - 1]->shabadId == lines[i]->shabadId;
    // Ids A, none, A give 0 and 2, since the gap ends the run.
    if (lines[i]->shabadId && !continues) starts.push_back(i);
  }
  return starts;
}
