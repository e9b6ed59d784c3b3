// build_data: writes the app's scripture files from the Shabad OS database.
//   build_data <database.sqlite> <compositions.tsv> <output folder>
// Output: <out>/varsel.json (Sri Guru Granth Sahib), <out>/banis/<token>.json, and
// <out>/sources/<key>.json for each other source with <out>/sources/sources.json, their index;
// beside the scripture's file and each source's, its image (varsel.image, <key>.image), which
// the app maps instead of parsing the file;
// line ids run on across the sources after the last scripture id. Prints a report
// (lines per file with each translation and each kind of pause) and exits non-zero when a
// character is left unmapped, a line's Unicode text has another number of words than its ASCII
// (its pauses would not fit), or a catalogue entry gets no file.

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AsciiVishraams.h"
#include "Compositions.h"
#include "DataFile.h"
#include "PageReferences.h"
#include "ScriptureDatabase.h"
#include "TarvikVersion.h"
#include "core/catalogue/Catalogue.h"
#include "core/gurmukhi/GurmukhiAscii.h"
#include "core/image/SourceImage.h"
#include "core/scripture/Vishraams.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kAbsentNotice =
    "This composition is not included in the bundled scripture data.";

// The sources besides Sri Guru Granth Sahib, by their database id, in the database's order; the
// database's Rehitname (10) and Uggardanti (12) hold no lines. A Vaar's lines carry the number of
// their pauri.
struct LibrarySource {
  int id;
  const char* key;
  const char* label;
  bool numbersLines;
};
constexpr int kArdaasSource = 9;
constexpr LibrarySource kLibrarySources[] = {
    {2, "dasam", "Dasam Granth", false},        {3, "vaaran", "Vaaran", true},
    {4, "kabit", "Kabit Savaiye", false},       {5, "ghazals", "Ghazals", false},
    {6, "zindagi-nama", "Zindagi Nama", false}, {7, "ganj-nama", "Ganj Nama", false},
    {8, "jot-bigas", "Jot Bigas", false},       {kArdaasSource, "ardaas", "Ardaas", false},
    {11, "sarabloh", "Sarabloh Granth", false},
};

// What the conversion could not do: the characters it did not know, by character, with the first
// line each was met in; and the lines whose Unicode text has another number of words than their
// ASCII, by line id, so that the pauses' word indices would not fit.
struct ConversionReport {
  std::map<std::string, int> counts;
  std::map<std::string, std::string> firstLine;
  int total = 0;
  std::map<std::string, std::string> wordCountMismatches;

  void checkWordCounts(const SourceLine& source, const std::string& unicode) {
    const std::size_t ascii = lineWords(source.gurmukhi).size();
    const std::size_t converted = lineWords(unicode).size();
    if (ascii == converted) return;
    wordCountMismatches[source.id] = std::to_string(ascii) + " words in \"" + source.gurmukhi +
                                     "\", " + std::to_string(converted) + " in \"" + unicode + "\"";
  }

  void add(const std::string& lineId, const std::string& unmapped) {
    for (std::size_t at = 0; at < unmapped.size();) {
      std::size_t end = at + 1;
      while (end < unmapped.size() && (static_cast<unsigned char>(unmapped[end]) & 0xC0) == 0x80) {
        ++end;
      }
      const std::string character = unmapped.substr(at, end - at);
      ++counts[character];
      firstLine.emplace(character, lineId);
      ++total;
      at = end;
    }
  }
};

std::optional<std::string> nonEmpty(std::optional<std::string> text) {
  if (!text || text->find_first_not_of(" \t\n") == std::string::npos) return std::nullopt;
  return text;
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A transliteration without its pause marks, as the line's text is.
std::optional<std::string> transliteration(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return nonEmpty(trimmed(stripVishraams(*text)));
}

std::optional<std::string> vishraamsOf(const SourceLine& source) {
  const Commas commas = source.sourceId == kArdaasSource ? Commas::Punctuation : Commas::Pause;
  return nonEmpty(vishraamsText(asciiVishraams(source.gurmukhi, commas)));
}

DataLine toDataLine(const SourceLine& source, ConversionReport& report) {
  GurmukhiConversion converted = asciiToUnicode(source.gurmukhi);
  if (!converted.unmapped.empty()) report.add(source.id, converted.unmapped);
  std::string name = trimmed(converted.text);
  report.checkWordCounts(source, name);
  std::optional<std::string> teeka;
  if (source.punjabi) teeka = withoutPageReferences(*source.punjabi);
  DataLine line;
  line.name = std::move(name);
  line.ang = source.page;
  line.english = nonEmpty(source.english);
  line.punjabi = nonEmpty(teeka);
  line.roman = transliteration(source.roman);
  line.spanish = nonEmpty(source.spanish);
  line.shabadId = nonEmpty(source.shabadId);
  line.vishraams = vishraamsOf(source);
  line.devanagari = transliteration(source.devanagari);
  line.shahmukhi = transliteration(source.shahmukhi);
  line.englishManmohan = nonEmpty(source.englishManmohan);
  line.punjabiManmohan = nonEmpty(source.punjabiManmohan);
  line.punjabiFareedkot = nonEmpty(source.punjabiFareedkot);
  return line;
}

std::vector<DataLine> toDataLines(const std::vector<SourceLine>& sources,
                                  ConversionReport& report) {
  std::vector<DataLine> lines;
  lines.reserve(sources.size());
  for (const auto& source : sources) lines.push_back(toDataLine(source, report));
  return lines;
}

Result<std::vector<DataLine>> compositionLines(const ScriptureDatabase& database,
                                               const Composition& composition,
                                               ConversionReport& report) {
  if (!composition.fixedText.empty()) {
    DataLine line;
    line.name = composition.fixedText;
    if (composition.absent) line.english = kAbsentNotice;
    return std::vector<DataLine>{line};
  }
  std::vector<DataLine> lines;
  for (const auto& segment : composition.segments) {
    auto sources = database.segment(segment);
    if (!sources) return sources.error();
    auto converted = toDataLines(*sources, report);
    lines.insert(lines.end(), converted.begin(), converted.end());
  }
  return lines;
}

Result<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{"cannot read " + path.string()};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

Status writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) return Error{"cannot write " + path.string()};
  return Done{};
}

// Removes data files and images of an earlier run, so that only the current run's remain.
void clearDataFiles(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::path extension = entry.path().extension();
    if (extension == ".json" || extension == ".image") fs::remove(entry.path());
  }
}

// Writes the data file json and its image beside it.
Status writeWithImage(const fs::path& json, const std::string& text) {
  auto written = writeFile(json, text);
  if (!written) return written;
  return SourceImage::writeFile(json, SourceImage::pathFor(json), TARVIK_IMAGE_DATA_VERSION);
}

// "N lines (English n, ...)": how many lines carry each text besides the Gurmukhi.
std::string lineCounts(const std::vector<DataLine>& lines) {
  using Text = std::optional<std::string> DataLine::*;
  const std::pair<const char*, Text> texts[] = {{"English", &DataLine::english},
                                                {"Punjabi", &DataLine::punjabi},
                                                {"Roman", &DataLine::roman},
                                                {"Spanish", &DataLine::spanish}};
  std::string counts;
  for (const auto& [name, text] : texts) {
    const auto count = std::count_if(lines.begin(), lines.end(), [text](const DataLine& line) {
      return (line.*text).has_value();
    });
    counts += (counts.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(count);
  }
  return std::to_string(lines.size()) + " lines (" + counts + ")";
}

// "pauses: main n lines, medium n, light n": how many lines hold a pause of each kind.
std::string pauseCounts(const std::vector<DataLine>& lines) {
  std::array<int, 3> counts{};
  for (const DataLine& line : lines) {
    std::array<bool, 3> held{};
    for (const Vishraam& vishraam : parseVishraams(line.vishraams.value_or(""))) {
      held[static_cast<std::size_t>(vishraam.kind)] = true;
    }
    for (std::size_t kind = 0; kind < held.size(); ++kind) counts[kind] += held[kind] ? 1 : 0;
  }
  return "pauses: main " + std::to_string(counts[0]) + " lines, medium " +
         std::to_string(counts[1]) + ", light " + std::to_string(counts[2]);
}

// Writes varsel.json; gives the number of its lines.
Result<int> writeScripture(const ScriptureDatabase& database, const fs::path& out,
                           ConversionReport& report) {
  auto sources = database.scripture();
  if (!sources) return sources.error();
  const auto lines = toDataLines(*sources, report);
  std::cout << "varsel.json: " << lineCounts(lines) << "; " << pauseCounts(lines) << '\n';
  fs::remove(SourceImage::pathFor(out / "varsel.json"));
  auto written = writeWithImage(out / "varsel.json", dataFileJson(lines));
  if (!written) return written.error();
  return static_cast<int>(lines.size());
}

std::string unicodeOf(const std::string& ascii, ConversionReport& report) {
  GurmukhiConversion converted = asciiToUnicode(ascii);
  if (!converted.unmapped.empty()) report.add("(a source name)", converted.unmapped);
  return trimmed(converted.text);
}

int distinctAngs(const std::vector<DataLine>& lines) {
  std::vector<int> angs;
  for (const DataLine& line : lines) angs.push_back(line.ang.value_or(0));
  std::sort(angs.begin(), angs.end());
  return static_cast<int>(std::unique(angs.begin(), angs.end()) - angs.begin());
}

// Writes sources/<key>.json for one source, its ids from firstId; gives its index entry.
Result<SourceEntry> writeSource(const ScriptureDatabase& database, const LibrarySource& library,
                                int firstId, const fs::path& folder, ConversionReport& report) {
  auto info = database.source(library.id);
  if (!info) return info.error();
  auto sourceLines = database.sourceLines(library.id);
  if (!sourceLines) return sourceLines.error();
  if (sourceLines->empty()) return Error{std::string(library.key) + ": the database has no lines"};
  auto lines = toDataLines(*sourceLines, report);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    lines[k].source = library.key;
    if (library.numbersLines && (*sourceLines)[k].sourceLine > 0) {
      lines[k].line = (*sourceLines)[k].sourceLine;
    }
  }
  const std::string file = std::string(library.key) + ".json";
  std::cout << "  sources/" << file << ": " << lineCounts(lines) << "; " << pauseCounts(lines)
            << '\n';
  auto written = writeWithImage(folder / file, dataFileJson(lines, firstId));
  if (!written) return written.error();
  return SourceEntry{library.key,
                     unicodeOf(info->gurmukhi, report),
                     info->english,
                     library.label,
                     info->unit,
                     unicodeOf(info->unitGurmukhi, report),
                     distinctAngs(lines),
                     static_cast<int>(lines.size()),
                     firstId};
}

// Writes every other source and the index, ids running on from firstId.
Status writeSources(const ScriptureDatabase& database, int firstId, const fs::path& folder,
                    ConversionReport& report) {
  std::vector<SourceEntry> entries;
  for (const LibrarySource& library : kLibrarySources) {
    auto entry = writeSource(database, library, firstId, folder, report);
    if (!entry) return entry.error();
    firstId += entry->lines;
    entries.push_back(std::move(*entry));
  }
  std::cout << "sources: " << entries.size() << " files\n";
  return writeFile(folder / "sources.json", sourcesIndexJson(entries));
}

// Writes one file per distinct token; a token listed twice must carry the same rule.
Status writeCompositions(const ScriptureDatabase& database,
                         const std::vector<Composition>& compositions, const fs::path& folder,
                         ConversionReport& report) {
  std::map<std::string, std::string> ruleOfToken;
  for (const auto& composition : compositions) {
    const auto [known, added] = ruleOfToken.emplace(composition.token, composition.rule);
    if (!added && known->second != composition.rule) {
      return Error{"token " + composition.token + " is listed with two different rules"};
    }
    if (!added) continue;
    auto lines = compositionLines(database, composition, report);
    if (!lines)
      return Error{composition.token + " (" + composition.rule + "): " + lines.error().message};
    std::cout << "  " << composition.id << ' ' << composition.token << ".json: " << lines->size()
              << " lines\n";
    auto written = writeFile(folder / (composition.token + ".json"), dataFileJson(*lines));
    if (!written) return written;
  }
  std::cout << "banis: " << ruleOfToken.size() << " files\n";
  return Done{};
}

// Every catalogue entry must be listed with its id and token, and have its file.
int catalogueProblems(const std::vector<Composition>& compositions, const fs::path& folder) {
  std::map<int, std::string> tokenOfId;
  for (const auto& composition : compositions) tokenOfId[composition.id] = composition.token;
  int problems = 0;
  for (const auto& entry : Catalogue::allBanis()) {
    const auto listed = tokenOfId.find(entry.id);
    if (listed == tokenOfId.end() || listed->second != entry.token) {
      std::cerr << "build_data: catalogue entry " << entry.id << " (" << entry.token
                << ") is not in the compositions table\n";
      ++problems;
    } else if (!fs::is_regular_file(folder / (entry.token + ".json"))) {
      std::cerr << "build_data: no file for " << entry.token << '\n';
      ++problems;
    }
  }
  return problems;
}

void printReport(const ConversionReport& report) {
  std::cout << "unmapped characters: " << report.total << '\n';
  for (const auto& [character, count] : report.counts) {
    std::cout << "  \"" << character << "\" " << count << "x, first in line "
              << report.firstLine.at(character) << '\n';
  }
  std::cout << "lines whose word counts differ: " << report.wordCountMismatches.size() << '\n';
  for (const auto& [id, counts] : report.wordCountMismatches) {
    std::cout << "  " << id << ": " << counts << '\n';
  }
}

Status run(const fs::path& databasePath, const fs::path& tsvPath, const fs::path& out,
           ConversionReport& report, std::vector<Composition>& compositions) {
  auto tsv = readFile(tsvPath);
  if (!tsv) return tsv.error();
  auto parsed = parseCompositions(*tsv);
  if (!parsed) return Error{tsvPath.string() + ": " + parsed.error().message};
  compositions = std::move(*parsed);
  if (!fs::is_regular_file(databasePath)) {
    return Error{"the database " + databasePath.string() + " does not exist"};
  }
  auto database = ScriptureDatabase::open(databasePath.string());
  if (!database) return database.error();
  const fs::path banis = out / "banis";
  const fs::path sources = out / "sources";
  for (const fs::path& folder : {banis, sources}) {
    fs::create_directories(folder);
    clearDataFiles(folder);
  }
  auto scriptureLines = writeScripture(*database, out, report);
  if (!scriptureLines) return scriptureLines.error();
  auto written = writeCompositions(*database, compositions, banis, report);
  if (!written) return written;
  return writeSources(*database, *scriptureLines + 1, sources, report);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: build_data <database.sqlite> <compositions.tsv> <output folder>\n";
    return 2;
  }
  ConversionReport report;
  std::vector<Composition> compositions;
  if (auto status = run(argv[1], argv[2], argv[3], report, compositions); !status) {
    std::cerr << "build_data: " << status.error().message << '\n';
    return 1;
  }
  printReport(report);
  const int problems = catalogueProblems(compositions, fs::path(argv[3]) / "banis");
  return report.total == 0 && report.wordCountMismatches.empty() && problems == 0 ? 0 : 1;
}
