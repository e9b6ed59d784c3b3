#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "core/scripture/LineRecord.h"
#include "core/scripture/TextPool.h"

// A set of keys of kLineKeys: bit i stands for kLineKeys[i].
constexpr std::uint32_t lineKeySet(std::initializer_list<std::string_view> keys) {
  std::uint32_t set = 0;
  for (const std::string_view key : keys) {
    for (std::size_t i = 0; i < kLineKeys.size(); ++i) {
      if (kLineKeys[i].key == key) set |= std::uint32_t{1} << i;
    }
  }
  return set;
}

// The keys whose texts the composition files mostly repeat from the scripture.
inline constexpr std::uint32_t kRepeatedKeys =
    lineKeySet({"name", "english", "punjabi", "roman", "ang", "ang_punjabi", "shabadId"});

// The texts of a line that only its showing needs, in every file: its pauses, its transliterations
// into other scripts and the further translations.
inline constexpr std::uint32_t kShownTextKeys =
    lineKeySet({"vishraams", "devanagari", "shahmukhi", "english_manmohan", "punjabi_manmohan",
                "punjabi_fareedkot"});

// Which texts a load takes from a pool, so that equal texts share one block: those of the keys
// in keys, when there is a pool. The records read the same either way.
struct TextSharing {
  TextPool* pool = nullptr;
  std::uint32_t keys = 0;
};

// What a load of a file in the data build's line layout leaves out of the records, to be read
// again from the file when they are wanted: the texts of the keys in keys. offsets receives where
// each line's record starts in the file, or stays empty when the file was read whole (another
// layout), and then nothing is left out. keysWithText, when given, receives the left-out keys
// for which some line holds a non-empty text.
struct LeftOut {
  std::uint32_t keys = 0;
  std::vector<std::uint64_t>* offsets = nullptr;
  std::uint32_t* keysWithText = nullptr;
};

// The contents of one data file: the list under "data", or no list when the file has no "data"
// (or it is null).
struct LineFile {
  std::optional<LineList> data;

  // Parses a whole data file. Fails, naming sourceName and what was wrong, on text that is not
  // JSON, a top level that is not an object, a "data" that is not an array, an element that is
  // not an object, or a known key whose value is neither a string nor null.
  static Result<LineFile> fromJson(std::string_view jsonText, std::string_view sourceName,
                                   TextSharing sharing = {});
  // Reads and parses a data file; the path names it in errors. A file in the layout the data
  // build writes (one line object per text line) is read a line at a time, any other whole, with
  // a single copy of its text.
  static Result<LineFile> fromFile(const std::filesystem::path& file, TextSharing sharing = {},
                                   LeftOut leftOut = {});
  // The whole records that start at the given offsets of a file in the line layout (offsets a
  // load with LeftOut gave), in their order.
  static Result<LineList> recordsAt(const std::filesystem::path& file,
                                    const std::vector<std::uint64_t>& offsets);
};
