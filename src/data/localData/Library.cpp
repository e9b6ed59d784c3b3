/*
 * Loads the further sources listed in sources.json and indexes each for searching.
 * readSourcesIndex turns the list into SourceInfo entries, and loadLibrary then reads the file
 * named after each entry's key, stopping at the first error. placeOf uses the same entries to word
 * where a line stands.
 */
#include "data/localData/Library.h"

#include <simdjson.h>

#include <charconv>
#include <utility>

#include "model/LocalVarsel.h"

namespace {

// The texts a source repeats on many lines.
constexpr std::uint32_t kSourceSharedKeys =
    angDataKeySet({"ang", "ang_punjabi", "line", "line_punjabi", "shabadId", "source"});

// A key that is missing or whose value is not a string gives an empty text. The result is a copy,
// so it does not depend on the parser's memory.
std::string textOf(simdjson::dom::object object, std::string_view key) {
  std::string_view text;
  if (object[key].get(text) != simdjson::SUCCESS) return {};
  return std::string(text);
}

// Reads numbers written as strings: "120" gives 120, while a bare JSON 120 gives 0, as textOf
// takes strings only. Text without leading digits also leaves 0.
int numberOf(simdjson::dom::object object, std::string_view key) {
  const std::string text = textOf(object, key);
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

Error indexError(const std::filesystem::path& file, std::string_view what) {
  return Error{file.string() + ": " + std::string(what)};
}

}  // namespace

Result<std::vector<SourceInfo>> readSourcesIndex(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "sources.json";
  simdjson::padded_string padded;
  if (simdjson::padded_string::load(file.string()).get(padded) != simdjson::SUCCESS) {
    return indexError(file, "cannot be read");
  }
  // Owns the parsed document that entries refers to, so it has to outlive the loop below.
  simdjson::dom::parser parser;
  simdjson::dom::array entries;
  // A failed parse carries its error through the lookup, so broken JSON is reported here too.
  if (parser.parse(padded)["sources"].get(entries) != simdjson::SUCCESS) {
    return indexError(file, "no \"sources\" list");
  }
  std::vector<SourceInfo> sources;
  for (simdjson::dom::element element : entries) {
    simdjson::dom::object entry;
    if (element.get(entry) != simdjson::SUCCESS) return indexError(file, "a source is no object");
    SourceInfo info{textOf(entry, "key"),     textOf(entry, "name"),
                    textOf(entry, "english"), textOf(entry, "label"),
                    textOf(entry, "unit"),    textOf(entry, "unit_punjabi"),
                    numberOf(entry, "units"), numberOf(entry, "lines")};
    // The key is required because loadLibrary builds the file name from it; other fields may stay
    // empty.
    if (info.key.empty()) return indexError(file, "a source has no \"key\"");
    sources.push_back(std::move(info));
  }
  return sources;
}

Result<Library> loadLibrary(const std::filesystem::path& folder) {
  auto infos = readSourcesIndex(folder);
  if (!infos) return infos.error();
  Library library;
  for (SourceInfo& info : *infos) {
    // A fresh pool for each source, dropped at the end of its turn.
    TextPool repeated;
    auto parsed =
        LocalVarsel::fromFile(folder / (info.key + ".json"), {&repeated, kSourceSharedKeys});
    if (!parsed) return parsed.error();
    // A file without "data" becomes a source with no lines, not an error.
    AngList lines = std::move(parsed->data).value_or(AngList());
    library.push_back(
        {std::move(info), std::make_shared<const ScriptureIndex>(ScriptureIndex::build(
                              std::move(lines), ScriptureIndex::Hits::Whole))});
  }
  return library;
}

// With label "X", unit "Page" and ang "12", a line numbered "3" gives "X 12, 3", and one without a
// number "X, Page 12". A line with no source, or one not in sources, gives an empty text.
std::string placeOf(const AngData& line, const std::vector<SourceInfo>& sources) {
  if (!line.source) return {};
  for (const SourceInfo& info : sources) {
    if (info.key != *line.source) continue;
    const std::string unit(line.ang ? *line.ang : std::string_view());
    if (line.line) return info.label + " " + unit + ", " + std::string(*line.line);
    return info.label + ", " + info.unit + " " + unit;
  }
  return {};
}
