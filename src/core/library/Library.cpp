/*
 * Loads the sources of a library folder and reads back the texts a load left out. loadLibrary
 * follows the sources index and takes each source from its image or, failing that, parses its data
 * file, keeping the offset of each line in place of the texts left out. wholeLines later reads
 * full records at those offsets. ImageLoading gathers the files that were parsed, so
 * writeCachedImages has work only after a load that was given it. The place functions put into
 * words where a line stands.
 */
#include "core/library/Library.h"

#include <simdjson.h>

#include <charconv>
#include <utility>

#include "TarvikVersion.h"
#include "core/image/MappedFile.h"
#include "core/scripture/LineFile.h"

namespace {

// The texts a source repeats on many lines.
constexpr std::uint32_t kSourceSharedKeys =
    lineKeySet({"ang", "ang_punjabi", "line", "line_punjabi", "shabadId", "source"});

// A missing key and a value that is not a string both give an empty text, so the caller decides
// which fields must be there.
std::string textOf(simdjson::dom::object object, std::string_view key) {
  std::string_view text;
  if (object[key].get(text) != simdjson::SUCCESS) return {};
  return std::string(text);
}

int numberOf(simdjson::dom::object object, std::string_view key) {
  const std::string text = textOf(object, key);
  // Stays 0 when the text does not start with a number. The count must be a JSON string: "12"
  // gives 12, while a bare 12 is no string to textOf and gives 0.
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

Error indexError(const std::filesystem::path& file, std::string_view what) {
  return Error{file.string() + ": " + std::string(what)};
}

// The texts that only a shown line needs: read again from the file for it.
constexpr std::uint32_t kShownOnlyKeys = lineKeySet({"punjabi", "roman"}) | kShownTextKeys;

}  // namespace

Result<LineList> LeftOutTexts::wholeLines(const ScriptureIndex& index,
                                          const LineList& lines) const {
  if (lineOffsets.empty()) return lines;
  std::vector<std::size_t> positions;
  for (const LinePtr& line : lines) {
    const auto indexed = line->id ? index.indexOfId(*line->id) : std::nullopt;
    if (!indexed) return Error{"a line that is not of " + file.string()};
    // The position serves twice: in index.lines for the loaded record and in lineOffsets for its
    // place in the file, so both must keep the same order.
    positions.push_back(*indexed);
  }
  return wholeLinesAt(index.lines, positions);
}

Result<LineList> LeftOutTexts::wholeLinesAt(const LineList& loaded,
                                            const std::vector<std::size_t>& positions) const {
  LineList lines;
  // Positions are not checked here: each must lie within loaded and, when there are offsets,
  // within lineOffsets.
  for (const std::size_t position : positions) lines.push_back(loaded[position]);
  if (lineOffsets.empty()) return lines;
  std::vector<std::uint64_t> offsets;
  for (const std::size_t position : positions) offsets.push_back(lineOffsets[position]);
  auto whole = LineFile::recordsAt(file, offsets);
  if (!whole) return whole;
  for (std::size_t i = 0; i < whole->size(); ++i) {
    const LineRecord& read = *(*whole)[i];
    // An offset may still land on a readable line after the file was rebuilt, so the id and name
    // are compared with the loaded record. One mismatch fails the whole call.
    if (read.id != lines[i]->id || read.name != lines[i]->name)
      return Error{file.string() + ": has changed since it was loaded"};
  }
  return whole;
}

Result<std::vector<SourceInfo>> readSourcesIndex(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "sources.json";
  simdjson::padded_string padded;
  if (simdjson::padded_string::load(file.string()).get(padded) != simdjson::SUCCESS) {
    return indexError(file, "cannot be read");
  }
  // The parser owns the parsed document, so it must outlive the loop over entries; textOf copies
  // what is kept.
  simdjson::dom::parser parser;
  simdjson::dom::array entries;
  // A parse error carries through the lookup, so broken JSON and a missing list end in the same
  // message.
  if (parser.parse(padded)["sources"].get(entries) != simdjson::SUCCESS) {
    return indexError(file, "no \"sources\" list");
  }
  std::vector<SourceInfo> sources;
  for (simdjson::dom::element element : entries) {
    simdjson::dom::object entry;
    if (element.get(entry) != simdjson::SUCCESS) return indexError(file, "a source is no object");
    // The values fill SourceInfo by position, so a field moved there must move here too: two
    // swapped strings would still compile.
    SourceInfo info{textOf(entry, "key"),     textOf(entry, "name"),
                    textOf(entry, "english"), textOf(entry, "label"),
                    textOf(entry, "unit"),    textOf(entry, "unit_punjabi"),
                    numberOf(entry, "units"), numberOf(entry, "lines")};
    // The key also names the source's data file in loadLibrary, so no source can do without it.
    if (info.key.empty()) return indexError(file, "a source has no \"key\"");
    sources.push_back(std::move(info));
  }
  return sources;
}

void ImageLoading::noteParsed(const std::filesystem::path& json, const Error& why) {
  notes.push_back(SourceImage::pathFor(json).string() + ": " + why.message +
                  "; its data file is read");
  parsedFiles.push_back(json);
}

std::vector<std::string> ImageLoading::writeCachedImages() const {
  std::vector<std::string> written;
  if (places.cacheFolder.empty()) return written;
  std::error_code error;
  // With an error code this does not throw, and the loop runs on: each file's own status tells how
  // its write went.
  std::filesystem::create_directories(places.cacheFolder, error);
  for (const std::filesystem::path& json : parsedFiles) {
    const std::filesystem::path image = places.cachedFor(json);
    const Status status = SourceImage::writeFile(json, image, TARVIK_IMAGE_DATA_VERSION);
    written.push_back(status ? "wrote " + image.string() + ", the image of " + json.string()
                             : "no image of " + json.string() + ": " + status.error().message);
  }
  return written;
}

Result<Library> loadLibrary(const std::filesystem::path& folder, ImageLoading* loading) {
  if (!std::filesystem::exists(folder / "sources.json")) return Library();
  auto infos = readSourcesIndex(folder);
  if (!infos) return infos.error();
  Library library;
  for (SourceInfo& info : *infos) {
    const std::filesystem::path file = folder / (info.key + ".json");
    auto mapped = ScriptureIndex::fromImage(file, TARVIK_IMAGE_DATA_VERSION,
                                            loading ? loading->places : ImagePlaces{});
    if (mapped) {
      MappedFile::releaseResidentPages();
      // The empty offsets mark these records as whole, so wholeLines hands them back without
      // opening the data file.
      library.push_back({std::move(info),
                         std::make_shared<const ScriptureIndex>(std::move(mapped).value()),
                         {file, {}}});
      continue;
    }
    if (loading) loading->noteParsed(file, mapped.error());
    TextPool repeated;
    std::vector<std::uint64_t> offsets;
    auto parsed =
        LineFile::fromFile(file, {&repeated, kSourceSharedKeys}, {kShownOnlyKeys, &offsets});
    if (!parsed) return parsed.error();
    // A file parsed without data still becomes a source, with no lines.
    LineList lines = std::move(parsed->data).value_or(LineList());
    auto index = std::make_shared<const ScriptureIndex>(
        ScriptureIndex::build(std::move(lines), ScriptureIndex::Hits::Whole));
    library.push_back({std::move(info), std::move(index), {file, std::move(offsets)}});
  }
  return library;
}

std::string placeOf(const LineRecord& line, const std::vector<SourceInfo>& sources) {
  if (!line.ang) return {};
  const std::string unit(*line.ang);
  if (!line.source) return "Ang " + unit;
  for (const SourceInfo& info : sources) {
    if (info.key != *line.source) continue;
    // The numbers cannot be empty here, as both the ang and the source are known to be set.
    if (line.line) return info.label + " " + placeNumbersOf(line);
    return info.label + ", " + info.unit + " " + unit;
  }
  return {};
}

std::string placeNumbersOf(const LineRecord& line) {
  if (!line.source || !line.ang) return {};
  const std::string unit(*line.ang);
  return line.line ? unit + ", " + std::string(*line.line) : unit;
}
