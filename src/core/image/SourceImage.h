#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "core/library/FlatTexts.h"
#include "core/library/SequencePostings.h"
#include "core/scripture/LineRecord.h"

struct ScriptureIndex;

// The searchable data of one source (the scripture, or another source of the library) laid out
// on disk as the searches use it, so that loading it is mapping a file: every text of its lines
// once in one block, each line a fixed-width record of references into it, and the search
// columns and lookups ScriptureIndex builds, each a table of fixed-width numbers. Nothing in it
// is a pointer, so the mapped bytes are read in place.
//
// A header opens it: a magic, the format's version, the version of the data it was made from and
// the size and time of the data file it was made from, the file's size and a checksum of the
// header and every table but those read in part: the text block and the lists of the postings
// (SequencePostings), which carry checksums of their own. Opening checks all of that and
// every table's bounds before anything is read, and each line's record carries a checksum of its
// texts, checked whenever the line is read: a damaged image is refused as a whole, or its damaged
// line is, and never gives another line's texts.

// What an image was made from: the data's version (the pinned package's) and the data file's size
// and modification time, in whole seconds (what an install and a package keep of it). An image
// opens only for the same.
struct ImageStamp {
  std::string dataVersion;
  std::uint64_t sourceBytes = 0;
  std::int64_t sourceModified = 0;

  bool operator==(const ImageStamp&) const = default;
};

// Where the image of a data file is looked for: beside it (the converter writes it there), then,
// when there is one, in a cache folder of the app's own, where the app writes an image of a data
// file it had to parse (a data folder given on the command line).
struct ImagePlaces {
  std::filesystem::path cacheFolder;

  // The images to try for json, in order.
  std::vector<std::filesystem::path> candidates(const std::filesystem::path& json) const;
  // json's image in the cache folder: named for the file and a hash of its whole path.
  std::filesystem::path cachedFor(const std::filesystem::path& json) const;
};

class SourceImage {
 public:
  static constexpr std::uint32_t kFormatVersion = 3;

  // The image of index, whose lines must be whole (all their texts).
  static std::string write(const ScriptureIndex& index, const ImageStamp& stamp);

  // Where the image of a data file stands: beside it, "varsel.json" giving "varsel.image".
  static std::filesystem::path pathFor(const std::filesystem::path& json);
  // The stamp of the data file json as it is now, of the data version dataVersion.
  static Result<ImageStamp> stampOf(const std::filesystem::path& json,
                                    std::string_view dataVersion);
  // Reads the data file json whole and writes its image to image, through a temporary file
  // beside it, so that a reader never finds half an image.
  static Status writeFile(const std::filesystem::path& json, const std::filesystem::path& image,
                          std::string_view dataVersion);

  // Writes the checksum of image's tables into its header, when its directory is whole: the
  // writer's last step, and a fuzzer's, so that damage behind the checksum is tried too.
  static void reseal(std::string& image);

  // Reads the image in bytes, which must outlive it; fails, saying why, on bytes that are not an
  // image of this format's version made from stamp's data, or that are damaged.
  static Result<SourceImage> open(std::span<const char> bytes, const ImageStamp& stamp);

  std::size_t lineCount() const { return lineCount_; }
  // The line at index with the texts of the keys in keys (bits of kLineKeys) and, with
  // firstLetters, its first letters. Fails when the line's texts are not as written.
  Result<LineRecord> line(std::uint32_t index, std::uint32_t keys = kAllKeys,
                          bool firstLetters = false) const;
  static constexpr std::uint32_t kAllKeys = (std::uint32_t{1} << kLineKeys.size()) - 1;

  // The text of the key kLineKeys[key] of a line, as the image holds it, without the check of the
  // line's texts that line makes: for a scan of the lines, never for showing one.
  std::optional<std::string_view> text(std::uint32_t line, std::size_t key) const;

  FlatTextsView foldedFirstLetters() const { return columns_[0]; }
  FlatTextsView compactLowerNames() const { return columns_[1]; }
  FlatTextsView lowerEnglish() const { return columns_[2]; }
  // Which lines of lowerEnglish hold each sequence of up to three bytes.
  SequencePostingsView englishPostings() const { return englishPostings_; }
  // Which lines of compactLowerNames hold each sequence of up to three bytes (letters).
  SequencePostingsView namesPostings() const { return namesPostings_; }
  // The first line of each id, as line indices in the order of their ids.
  std::span<const std::uint32_t> firstLinesById() const { return firstLinesById_; }
  // The first line of each shabad, in reading order.
  std::span<const std::uint32_t> shabadStarts() const { return shabadStarts_; }
  // The indices of the lines whose "ang" (or, punjabi, "ang_punjabi") is ang, in order.
  std::span<const std::uint32_t> linesOfAng(std::string_view ang, bool punjabi = false) const;
  // The line whose id is id, or none.
  std::optional<std::uint32_t> lineWithId(std::string_view id) const;

  bool everyLineHasName() const { return (flags_ & kHasName) != 0; }
  bool everyLineHasEnglish() const { return (flags_ & kHasEnglish) != 0; }
  bool everyLineHasAng() const { return (flags_ & kHasAng) != 0; }
  bool everyLineHasAngPunjabi() const { return (flags_ & kHasAngPunjabi) != 0; }
  std::uint32_t keysWithText() const { return keysWithText_; }

 private:
  static constexpr std::uint32_t kHasName = 1;
  static constexpr std::uint32_t kHasEnglish = 2;
  static constexpr std::uint32_t kHasAng = 4;
  static constexpr std::uint32_t kHasAngPunjabi = 8;

  // A text of the text block by its number; absent for kAbsent, fails for a number past the end.
  std::optional<std::string_view> numberedText(std::uint32_t number, bool* ok) const;
  std::string_view textOf(std::uint32_t number) const;

  struct AngIndex {
    std::span<const std::uint32_t> keys;    // text numbers, in the order of their texts
    std::span<const std::uint32_t> starts;  // into lines, one more than keys
    std::span<const std::uint32_t> lines;
  };

  std::size_t lineCount_ = 0;
  std::span<const std::uint32_t> records_;
  FlatTextsView texts_;
  FlatTextsView columns_[3];
  SequencePostingsView englishPostings_;
  SequencePostingsView namesPostings_;
  std::span<const std::uint32_t> firstLinesById_;
  std::span<const std::uint32_t> shabadStarts_;
  AngIndex angs_[2];
  std::uint32_t flags_ = 0;
  std::uint32_t keysWithText_ = 0;
};
