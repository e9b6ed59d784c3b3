/*
 * Answers lookups by id and by ang, and the text searches, over one numbered list of lines. build
 * walks the parsed records once and fills the tables and columns in step, so that a line index
 * means the same line in each. fromImage tries image files through imageAt, which keeps the
 * mapping and copies out little more than flags. The accessors then test image first and read
 * either it or what build filled. A line index passed in must be below lineCount(); for parsed
 * lines nothing checks it.
 */
#include "core/library/ScriptureIndex.h"

#include <algorithm>
#include <utility>

#include "core/library/SearchText.h"
#include "core/scripture/LineFile.h"
#include "core/scripture/Shabads.h"

namespace {

std::string_view orEmpty(const OptionalText& text) {
  return text ? *text : std::string_view();
}

std::uint32_t keysWithTextOf(const LineRecord& line) {
  std::uint32_t keys = 0;
  for (std::size_t i = 0; i < kLineKeys.size(); ++i) {
    if (!orEmpty(line.*kLineKeys[i].field).empty()) keys |= std::uint32_t{1} << i;
  }
  return keys;
}

}  // namespace

ScriptureIndex ScriptureIndex::build(LineList scriptureLines, Hits firstLetterHits) {
  ScriptureIndex index;
  index.lines = std::move(scriptureLines);
  // Sized in full before the loop, as reducedRecord hands out pointers to its elements. With
  // Hits::Whole it is dropped, which leaves reducedLines null.
  auto reducedLines = std::make_shared<std::vector<LineRecord>>(
      firstLetterHits == Hits::Reduced ? index.lines.size() : 0);
  for (std::uint32_t i = 0; i < index.lines.size(); ++i) {
    const LineRecord& line = *index.lines[i];
    if (line.id) index.firstLinesById.push_back(i);
    if (line.ang) index.linesByAng[std::string(*line.ang)].push_back(index.lines[i]);
    if (line.ang_punjabi) {
      index.linesByAngPunjabi[std::string(*line.ang_punjabi)].push_back(index.lines[i]);
    }
    const std::string firstLetters = line.name ? SearchText::firstLetters(*line.name) : "";
    if (firstLetterHits == Hits::Reduced) {
      LineRecord& reduced = (*reducedLines)[i];
      reduced.id = line.id;
      reduced.ang = line.ang;
      reduced.name = line.name;
      reduced.english = line.english;
      reduced.line = line.line;
      reduced.source = line.source;
      if (line.name) reduced.firstLetters = firstLetters;
    }
    // Each column takes one text for every line, an empty one where the name or English is
    // missing: a skipped append would shift the indices of all later lines.
    index.foldedFirstLetters.append(SearchText::foldLetters(SearchText::toLower(firstLetters)));
    index.compactLowerNames.append(
        SearchText::compactForm(SearchText::toLower(orEmpty(line.name))));
    index.lowerEnglish.append(SearchText::toLower(orEmpty(line.english)));
    // One missing text clears a flag for good. A present but empty text keeps it set, though it
    // adds nothing to keysWithText.
    index.everyLineHasName = index.everyLineHasName && line.name.has_value();
    index.everyLineHasEnglish = index.everyLineHasEnglish && line.english.has_value();
    index.everyLineHasAng = index.everyLineHasAng && line.ang.has_value();
    index.everyLineHasAngPunjabi = index.everyLineHasAngPunjabi && line.ang_punjabi.has_value();
    index.keysWithText |= keysWithTextOf(line);
  }
  if (firstLetterHits == Hits::Reduced) index.reducedLines = std::move(reducedLines);
  // The leading :: picks the free function; the plain name would find the member.
  index.shabadStarts = ::shabadStarts(index.lines);
  // Sorted as (id, line) pairs, whose ids a comparison reads without reaching the records.
  std::vector<std::pair<std::string_view, std::uint32_t>> byId;
  byId.reserve(index.firstLinesById.size());
  for (const std::uint32_t line : index.firstLinesById) {
    byId.emplace_back(*index.lines[line]->id, line);
  }
  std::sort(byId.begin(), byId.end());
  auto& firstLines = index.firstLinesById;
  firstLines.clear();
  for (std::size_t i = 0; i < byId.size(); ++i) {
    if (i == 0 || byId[i].first != byId[i - 1].first) firstLines.push_back(byId[i].second);
  }
  firstLines.shrink_to_fit();
  return index;
}

namespace {

// The texts of a first-letter hit.
constexpr std::uint32_t kReducedKeys =
    lineKeySet({"id", "ang", "name", "english", "line", "source"});

constexpr std::size_t kIdKey = lineKeyIndex("id");

}  // namespace

Result<ScriptureIndex> ScriptureIndex::fromImage(const std::filesystem::path& json,
                                                 std::string_view dataVersion,
                                                 const ImagePlaces& places) {
  std::string why;
  // The order of the candidates decides: the first image that opens wins, and the reasons of those
  // before it are dropped.
  for (const std::filesystem::path& imagePath : places.candidates(json)) {
    auto index = imageAt(json, imagePath, dataVersion);
    if (index) return index;
    why += (why.empty() ? "" : "; " + imagePath.string() + ": ") + index.error().message;
  }
  return Error{why};
}

Result<ScriptureIndex> ScriptureIndex::imageAt(const std::filesystem::path& json,
                                               const std::filesystem::path& imagePath,
                                               std::string_view dataVersion) {
  // Asked first, so that an absent image costs no stamp of the data file.
  if (!std::filesystem::exists(imagePath)) return Error{"there is no image"};
  auto stamp = SourceImage::stampOf(json, dataVersion);
  if (!stamp) return stamp.error();
  auto file = MappedFile::open(imagePath);
  if (!file) return file.error();
  auto image = SourceImage::open(file->bytes(), *stamp);
  if (!image) return image.error();
  ScriptureIndex index;
  // The image was opened over the bytes of this mapping, so the index holds both together.
  index.imageFile = std::move(file).value();
  index.image = std::move(image).value();
  const SourceImage& read = *index.image;
  index.shabadStarts.assign(read.shabadStarts().begin(), read.shabadStarts().end());
  index.everyLineHasName = read.everyLineHasName();
  index.everyLineHasEnglish = read.everyLineHasEnglish();
  index.everyLineHasAng = read.everyLineHasAng();
  index.everyLineHasAngPunjabi = read.everyLineHasAngPunjabi();
  index.keysWithText = read.keysWithText();
  return index;
}

namespace {

// A line made from an image, or one with no texts at all when its texts are damaged.
LinePtr recordOrNone(Result<LineRecord> line) {
  // The error ends here, so a caller gets a record to read, never a null pointer.
  return std::make_shared<const LineRecord>(line ? std::move(line).value() : LineRecord());
}

}  // namespace

LinePtr ScriptureIndex::lineAt(std::uint32_t index) const {
  if (!image) return lines[index];
  return recordOrNone(image->line(index));
}

Result<LineList> ScriptureIndex::linesAt(std::span<const std::uint32_t> indices) const {
  LineList found;
  found.reserve(indices.size());
  for (const std::uint32_t index : indices) {
    if (!image) {
      found.push_back(lines[index]);
      continue;
    }
    // One unreadable line fails the whole call, where lineAt would give a line with no texts.
    auto line = image->line(index);
    if (!line) return line.error();
    found.push_back(std::make_shared<const LineRecord>(std::move(line).value()));
  }
  return found;
}

std::optional<std::string_view> ScriptureIndex::textAt(std::uint32_t index, std::size_t key) const {
  if (image) return image->text(index, key);
  const OptionalText& text = (*lines[index]).*kLineKeys[key].field;
  return text ? std::optional(*text) : std::nullopt;
}

std::optional<std::uint32_t> ScriptureIndex::indexOfId(std::string_view id) const {
  if (image) return image->lineWithId(id);
  // Compares ids in the order build sorted them by. The search stops at the first id not below the
  // wanted one, which may be another id, hence the equality test.
  const auto found = std::lower_bound(firstLinesById.begin(), firstLinesById.end(), id,
                                      [this](std::uint32_t line, std::string_view wanted) {
                                        return textAt(line, kIdKey).value_or("") < wanted;
                                      });
  if (found == firstLinesById.end() || textAt(*found, kIdKey) != id) return std::nullopt;
  return *found;
}

Result<LineList> ScriptureIndex::linesOfAng(std::string_view ang, bool punjabi) const {
  if (image) return linesAt(image->linesOfAng(ang, punjabi));
  const auto& byAng = punjabi ? linesByAngPunjabi : linesByAng;
  // The key is compared as text, so "07" does not find "7". An unknown ang gives an empty list,
  // not an error.
  const auto found = byAng.find(ang);
  return found == byAng.end() ? LineList() : found->second;
}

LinePtr ScriptureIndex::reducedRecord(std::uint32_t index) const {
  if (image) return recordOrNone(image->line(index, kReducedKeys, true));
  if (!reducedLines) return lines[index];
  // Points at one element but shares ownership of the whole vector: a single kept hit keeps every
  // reduced record in memory.
  return LinePtr(reducedLines, &(*reducedLines)[index]);
}

namespace {

std::vector<std::uint32_t> linesContaining(FlatTextsView column, SequencePostingsView postings,
                                           std::string_view needle) {
  // An empty vector is an answer, that no line matches; only nullopt leads to the scan. Parsed
  // lines pass an empty view, which gives nullopt and so always scans.
  if (auto found = postings.linesContaining(column, needle)) return *std::move(found);
  return column.linesContaining(needle);
}

}  // namespace

// The needle is matched byte for byte, so the caller has to lower-case it first, as the column
// was.
std::vector<std::uint32_t> ScriptureIndex::linesWithEnglish(std::string_view lowerNeedle) const {
  return linesContaining(englishColumn(), image ? image->englishPostings() : SequencePostingsView(),
                         lowerNeedle);
}

std::vector<std::uint32_t> ScriptureIndex::linesWithName(std::string_view compactNeedle) const {
  return linesContaining(namesColumn(), image ? image->namesPostings() : SequencePostingsView(),
                         compactNeedle);
}
