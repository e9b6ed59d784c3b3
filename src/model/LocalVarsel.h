#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "model/AngData.h"
#include "utilis/Result.h"

// The contents of one data file: the list under "data", or no list when the file has no "data"
// (or it is null).
struct LocalVarsel {
  std::optional<AngList> data;

  // Parses a whole data file. Fails, naming sourceName and what was wrong, on text that is not
  // JSON, a top level that is not an object, a "data" that is not an array, an element that is
  // not an object, or a known key whose value is neither a string nor null.
  static Result<LocalVarsel> fromJson(std::string_view jsonText, std::string_view sourceName);
  // Reads and parses a data file with a single copy of its text; the path names it in errors.
  static Result<LocalVarsel> fromFile(const std::filesystem::path& file);
};
