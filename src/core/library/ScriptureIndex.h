#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "core/image/MappedFile.h"
#include "core/image/SourceImage.h"
#include "core/library/FlatTexts.h"
#include "core/scripture/LineRecord.h"

// The scripture (or another source) with everything the lookups and searches precompute: built
// from parsed lines at load, or read in place from the source's image, whose records are made
// into lines only as they are read. The accessors below read either; the fields of parsed lines
// are empty for an image.
struct ScriptureIndex {
  LineList lines;
  // The first line of each id, as line indices in the order of their ids: four bytes a line
  // (an image holds its own).
  std::vector<std::uint32_t> firstLinesById;
  // The first line of each shabad, as line indices in reading order.
  std::vector<std::uint32_t> shabadStarts;
  std::map<std::string, LineList, std::less<>> linesByAng;
  std::map<std::string, LineList, std::less<>> linesByAngPunjabi;
  FlatTexts foldedFirstLetters;  // lower-cased and folded
  FlatTexts compactLowerNames;   // see SearchText::compactForm
  FlatTexts lowerEnglish;
  bool everyLineHasName = true;
  bool everyLineHasEnglish = true;
  bool everyLineHasAng = true;
  bool everyLineHasAngPunjabi = true;
  // The keys (bit i for kLineKeys[i]) for which at least one line holds a non-empty text.
  std::uint32_t keysWithText = 0;

  // What the first-letter search returns for each line: its id, ang, name, english, line, source
  // and firstLetters only, sharing the texts of the full line. Made once at load, side by side;
  // null when the index was built without them (the search then returns whole lines).
  std::shared_ptr<const std::vector<LineRecord>> reducedLines;

  // The image the index reads, and the mapping that holds its bytes; none for parsed lines.
  std::optional<SourceImage> image;
  MappedFile imageFile;

  enum class Hits { Reduced, Whole };
  static ScriptureIndex build(LineList scriptureLines, Hits firstLetterHits = Hits::Reduced);
  // The index of the first image of the data file json in places that is there, whole, of this
  // format and made from json as it is now (of the data version dataVersion); else why not.
  static Result<ScriptureIndex> fromImage(const std::filesystem::path& json,
                                          std::string_view dataVersion,
                                          const ImagePlaces& places = {});

  // The index of the image at imagePath, as fromImage takes it.
  static Result<ScriptureIndex> imageAt(const std::filesystem::path& json,
                                        const std::filesystem::path& imagePath,
                                        std::string_view dataVersion);

  std::size_t lineCount() const { return image ? image->lineCount() : lines.size(); }
  // The line at index: as parsed, or whole from the image (no texts at all when the image's
  // texts of the line are damaged: never another line's).
  LinePtr lineAt(std::uint32_t index) const;
  // The lines at indices, failing on a line whose texts the image does not hold as written.
  Result<LineList> linesAt(std::span<const std::uint32_t> indices) const;
  // The text of the key kLineKeys[key] of the line at index, for a scan of the lines.
  std::optional<std::string_view> textAt(std::uint32_t index, std::size_t key) const;
  // The first line whose id is id.
  std::optional<std::uint32_t> indexOfId(std::string_view id) const;
  // The lines whose "ang" (punjabi: "ang_punjabi") is ang, in order.
  Result<LineList> linesOfAng(std::string_view ang, bool punjabi = false) const;

  FlatTextsView firstLettersColumn() const {
    return image ? image->foldedFirstLetters() : foldedFirstLetters.view();
  }
  FlatTextsView namesColumn() const {
    return image ? image->compactLowerNames() : compactLowerNames.view();
  }
  FlatTextsView englishColumn() const {
    return image ? image->lowerEnglish() : lowerEnglish.view();
  }
  // The lines whose lower-cased English contains lowerNeedle, and those whose compact name
  // contains compactNeedle, in order: through the image's postings where they can tell, else by
  // a scan of the column.
  std::vector<std::uint32_t> linesWithEnglish(std::string_view lowerNeedle) const;
  std::vector<std::uint32_t> linesWithName(std::string_view compactNeedle) const;

  // The reduced record of the line at index (sharing the ownership of all of them, for parsed
  // lines); the whole line without reduced records.
  LinePtr reducedRecord(std::uint32_t index) const;
};
