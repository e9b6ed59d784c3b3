#pragma once

#include <ostream>
#include <string_view>

#include "core/library/Library.h"
#include "core/scripture/LineRecord.h"

// Writes a text as a JSON string literal, escaping quotes, backslashes and control characters.
void writeJsonString(std::ostream& out, std::string_view text);
// Writes one record as one JSON object on one line, with exactly the fields that have a value.
void writeJsonLine(std::ostream& out, const LineRecord& line);
// Writes one source of the index as one JSON object on one line.
void writeJsonLine(std::ostream& out, const SourceInfo& source);
