#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

// The index of the first line of every shabad of lines, in order.
std::vector<std::uint32_t> shabadStarts(const LineList& lines);
