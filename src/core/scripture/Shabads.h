#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/scripture/LineRecord.h"

// The lines of a shabad follow each other: in a list of lines (the scripture, an ang, a
// composition) a shabad is a run of neighbouring lines with the same shabadId. A line without a
// shabadId belongs to no shabad.

// The first and last index of a run of lines.
struct LineRun {
  std::size_t first = 0;
  std::size_t last = 0;

  bool operator==(const LineRun&) const = default;
};

// The run of lines around lines[at] that share its shabadId; none when at is past the end or the
// line has no shabadId.
std::optional<LineRun> shabadRunAt(const LineList& lines, std::size_t at);

// The index of the first line of the shabad after (next) or before (!next) the shabad of
// lines[at]; none when the line has no shabadId or its shabad is the list's last (first).
std::optional<std::size_t> neighbourShabadStart(const LineList& lines, std::size_t at, bool next);

// The shabadId of the line at an index of a list that is not held as records (an image).
using ShabadIdAt = std::function<std::optional<std::string_view>(std::size_t)>;
// The same, for the count lines whose shabadIds shabadIdAt gives.
std::optional<std::size_t> neighbourShabadStart(std::size_t count, const ShabadIdAt& shabadIdAt,
                                                std::size_t at, bool next);

// The index of the first line of every shabad of lines, in order.
std::vector<std::uint32_t> shabadStarts(const LineList& lines);
