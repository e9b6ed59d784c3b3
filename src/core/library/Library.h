#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "core/library/ScriptureIndex.h"

// The source choice that searches only Sri Guru Granth Sahib (the default) and the one that
// searches it and every other source.
inline constexpr std::string_view kScriptureSource;
inline constexpr std::string_view kAllSources = "all";

// What the sources index (sources/sources.json) says of one source besides Sri Guru Granth Sahib.
struct SourceInfo {
  std::string key;          // "dasam", "vaaran", ...
  std::string name;         // Gurmukhi
  std::string english;      // the database's English name
  std::string label;        // the short name a hit shows: "Vaaran", "Dasam Granth"
  std::string unit;         // what its "ang" counts: "Panna", "Vaar", "Kabit", ...
  std::string unitPunjabi;  // the same in Gurmukhi
  int units = 0;
  int lines = 0;

  bool operator==(const SourceInfo&) const = default;
};

// Where the texts that a load left out of an index's records are read again: the file in the
// line layout and where each indexed line starts in it. Without offsets nothing was left out.
struct LeftOutTexts {
  std::filesystem::path file;
  std::vector<std::uint64_t> lineOffsets;

  // The whole records of lines of index, in their order. Fails when a line is not of index, or
  // when the file no longer holds the indexed line where it stood (a rebuilt file): never
  // another line's texts.
  Result<LineList> wholeLines(const ScriptureIndex& index, const LineList& lines) const;
  // The whole records of the loaded lines at the given positions (loaded holds the file's lines
  // in its order, as the load left them), failing as wholeLines does.
  Result<LineList> wholeLinesAt(const LineList& loaded,
                                const std::vector<std::size_t>& positions) const;
};

// One source with its lines, indexed as the scripture is. The records in the index leave out
// the texts that only a shown line needs (its Punjabi translation, its transliterations and its
// pauses) when leftOut holds the offsets of its lines: wholeLines reads them again from there.
struct LibrarySource {
  SourceInfo info;
  std::shared_ptr<const ScriptureIndex> index;
  LeftOutTexts leftOut;

  // The whole records of lines of this source's index, in their order.
  Result<LineList> wholeLines(const LineList& lines) const {
    return leftOut.wholeLines(*index, lines);
  }
};
using Library = std::vector<LibrarySource>;

// Reads the sources index of a folder. Fails, naming the file, on a file that cannot be read,
// is not JSON, or has a source without a key.
Result<std::vector<SourceInfo>> readSourcesIndex(const std::filesystem::path& folder);

// What loads do about images: where they look for them, why each data file they parsed had no
// image they could read, and which files those were.
struct ImageLoading {
  ImagePlaces places;
  std::vector<std::string> notes;
  std::vector<std::filesystem::path> parsedFiles;

  // Notes that json is parsed for why.
  void noteParsed(const std::filesystem::path& json, const Error& why);
  // Writes an image of each parsed file into the cache folder (none without one), so that the
  // next load maps it; says what was written, or why not, one line each.
  std::vector<std::string> writeCachedImages() const;
};

// Reads the index and then each source it lists, in its order: an image of <key>.json in place
// when it can (loading's places), else the file itself, noting why. In a file read, the texts that
// repeat within a source (angs, shabad ids, its key) share one block each, and the texts only a
// shown line needs stay in the file. Their first-letter hits are the indexed lines (no reduced
// copies: less memory). A folder without an index (data built before the library) holds no
// other sources. Fails on the first file that does not load.
Result<Library> loadLibrary(const std::filesystem::path& folder, ImageLoading* loading = nullptr);

// Where a line stands, as a hit and the shabad pane show it: "Ang 9" in Sri Guru Granth Sahib;
// in another source "Vaaran 11, 3" (a Vaar and its pauri) where the line carries its number
// within the unit, else "Dasam Granth, Panna 128". Empty for a line without an ang, or of a
// source that sources does not list.
std::string placeOf(const LineRecord& line, const std::vector<SourceInfo>& sources);
// The numbers of where a line of another source stands: "11, 3" or "128"; empty for a line of
// Sri Guru Granth Sahib.
std::string placeNumbersOf(const LineRecord& line);
