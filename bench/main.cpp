// tarvik-bench: the start-up load and every search over the shipped data, each search next to
// the same query answered the SQLite way, over Sri Guru Granth Sahib and over all sources;
// "--rss" prints the peak memory after loading all.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "PeerBaseline.h"
#include "core/catalogue/Catalogue.h"
#include "core/library/ScriptureData.h"

namespace {

const std::filesystem::path kJsonsDir = TARVIK_BENCH_JSONS_DIR;

// One search asked two ways: kind and mode select the app's search, peer the SQLite query set
// beside it. The pairing is made by hand in the table below, so a new case must name the peer
// query that matches its mode.
struct SearchCase {
  const char* name;
  SearchKind kind;
  const char* query;
  int mode;
  PeerBaseline::Query peer;
};

const std::vector<SearchCase> kCases{
    {"gurmukhi_first_letters_1", SearchKind::Punjabi, "ਸ", 1,
     PeerBaseline::Query::FirstLettersAnywhere},
    {"gurmukhi_first_letters_3", SearchKind::Punjabi, "ਹਰਹ", 1,
     PeerBaseline::Query::FirstLettersAnywhere},
    {"gurmukhi_first_letters_6", SearchKind::Punjabi, "ੴਸਨਕਪਨ", 1,
     PeerBaseline::Query::FirstLettersAnywhere},
    {"gurmukhi_line_start", SearchKind::Punjabi, "ਸਤਿ", 2, PeerBaseline::Query::NameStart},
    {"gurmukhi_full_word_4", SearchKind::Punjabi, "ਨਾਮੁ", 3, PeerBaseline::Query::NameAnywhere},
    {"english_words_god", SearchKind::English, "god", 1, PeerBaseline::Query::EnglishAnywhere},
    {"english_start_the", SearchKind::English, "the", 2, PeerBaseline::Query::EnglishStart},
    {"ang_1430", SearchKind::Ang, "1430", 1, PeerBaseline::Query::Ang},
    {"ang_punjabi_100", SearchKind::AngPunjabi, "੧੦੦", 1, PeerBaseline::Query::AngPunjabi},
};

// Each iteration starts from an empty handler, so no load profits from an earlier one. The handler
// is also destroyed inside the loop, which puts freeing the data into the measured time.
void BM_LoadScripture(benchmark::State& state) {
  for (auto _ : state) {
    ScriptureData handler;
    const auto loaded = handler.loadScripture(kJsonsDir / "varsel.json");
    if (!loaded) state.SkipWithError(loaded.error().message.c_str());
    benchmark::DoNotOptimize(handler);
  }
}

void BM_LoadBanis(benchmark::State& state) {
  for (auto _ : state) {
    ScriptureData handler;
    // One iteration covers the whole catalogue, so the figure is the time for all the compositions
    // together, not for one.
    for (const auto& entry : Catalogue::allBanis()) {
      const auto loaded =
          handler.loadBani(entry.token, kJsonsDir / "banis" / (entry.token + ".json"));
      if (!loaded) state.SkipWithError(loaded.error().message.c_str());
    }
    benchmark::DoNotOptimize(handler);
  }
}

void BM_LoadSources(benchmark::State& state) {
  for (auto _ : state) {
    ScriptureData handler;
    const auto loaded = handler.loadSources(kJsonsDir / "sources");
    if (!loaded) state.SkipWithError(loaded.error().message.c_str());
    benchmark::DoNotOptimize(handler);
  }
}

// The rows a results list shows at once: what a search costs beyond its scan.
constexpr std::size_t kRowsOnScreen = 20;

// Registers each case as BM_Search<suffix>/name (the search and the records of the rows on
// screen, as the results list asks for them) and BM_PeerBaseline<suffix>/name.
void registerSearches(const ScriptureData& handler, const PeerBaseline& peer,
                      std::string_view source, const std::string& suffix) {
  // The bodies registered here run only later, from RunSpecifiedBenchmarks. They hold handler and
  // peer by reference and source as a view, so all three must outlive that call; c is copied into
  // each body.
  for (const auto& c : kCases) {
    benchmark::RegisterBenchmark(
        ("BM_Search" + suffix + "/" + c.name).c_str(),
        [&handler, c, source](benchmark::State& state) {
          // Declared outside the loop so that the last iteration's count is still there for the
          // counter.
          std::size_t hits = 0;
          for (auto _ : state) {
            const auto result = handler.findHits({c.kind, c.mode}, c.query, source);
            // A failed search and one that returns no list both count as 0 hits, which also keeps
            // the row loop from reading a list that is not there.
            hits = result && result->has_value() ? (*result)->size() : 0;
            // Fetching the rows is part of the timed work: 3 hits fetch 3 records, 5,000 hits
            // fetch 20.
            for (std::size_t row = 0; row < std::min(hits, kRowsOnScreen); ++row)
              benchmark::DoNotOptimize((*result)->at(row));
            benchmark::DoNotOptimize(hits);
          }
          state.counters["hits"] = static_cast<double>(hits);
        });
    // The peer takes no source: the lines its table was filled with decide what it searches.
    benchmark::RegisterBenchmark(("BM_PeerBaseline" + suffix + "/" + c.name).c_str(),
                                 [&peer, c](benchmark::State& state) {
                                   std::size_t hits = 0;
                                   for (auto _ : state) {
                                     // Only ids come back here, and no records are fetched for the
                                     // rows on screen as they are above.
                                     hits = peer.run(c.peer, c.query).size();
                                     benchmark::DoNotOptimize(hits);
                                   }
                                   state.counters["hits"] = static_cast<double>(hits);
                                 });
  }
}

// Peak and current resident memory of this process, from /proc/self/status.
void printMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // rfind with position 0 tests for a prefix only. VmHWM is the peak and VmRSS the current size.
    if (line.rfind("VmHWM", 0) == 0 || line.rfind("VmRSS", 0) == 0) std::cout << line << '\n';
  }
}

int measureLoadedMemory() {
  ScriptureData handler;
  // The order matters: the peak never falls, so the smaller load has to be printed before the
  // sources are added. Errors are printed without ending the run, but make the exit code 1.
  const auto errors = handler.load(kJsonsDir);
  for (const auto& error : errors) std::cerr << error.message << '\n';
  std::cout << "after loading the scripture and every bani:\n";
  printMemory();
  const auto sources = handler.loadSources(kJsonsDir / "sources");
  if (!sources) std::cerr << sources.error().message << '\n';
  std::cout << "after loading the other sources too:\n";
  printMemory();
  return errors.empty() && sources ? 0 : 1;
}

// The lines of every source after the scripture's, in the order the sources index gives.
Result<LineList> libraryLines(LineList lines) {
  const auto sources = readSourcesIndex(kJsonsDir / "sources");
  if (!sources) return sources.error();
  for (const SourceInfo& source : *sources) {
    auto file = LineFile::fromFile(kJsonsDir / "sources" / (source.key + ".json"));
    if (!file) return file.error();
    // lines is this function's own copy, so the caller's list keeps the scripture alone.
    lines.insert(lines.end(), file->data->begin(), file->data->end());
  }
  return lines;
}

}  // namespace

BENCHMARK(BM_LoadScripture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBanis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSources)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // Checked before anything is loaded, so that the peak holds only what measureLoadedMemory loads.
  // It counts only as the sole argument.
  if (argc == 2 && std::strcmp(argv[1], "--rss") == 0) return measureLoadedMemory();
  ScriptureData handler;
  // Read apart from the handler's own load, because the peer tables are filled from the plain list
  // of lines.
  const auto file = LineFile::fromFile(kJsonsDir / "varsel.json");
  if (!file || !file->data) {
    std::cerr << (file ? "varsel.json has no \"data\"" : file.error().message) << '\n';
    return 1;
  }
  if (const auto loaded = handler.loadScripture(kJsonsDir / "varsel.json"); !loaded) {
    std::cerr << loaded.error().message << '\n';
    return 1;
  }
  if (const auto loaded = handler.loadSources(kJsonsDir / "sources"); !loaded) {
    std::cerr << loaded.error().message << '\n';
    return 1;
  }
  const auto everyLine = libraryLines(*file->data);
  if (!everyLine) {
    std::cerr << everyLine.error().message << '\n';
    return 1;
  }
  const PeerBaseline peer(*file->data);
  registerSearches(handler, peer, kScriptureSource, "");
  // Both peers stay alive until main returns, as the registered bodies refer to them.
  const PeerBaseline peerOfAll(*everyLine);
  registerSearches(handler, peerOfAll, kAllSources, "AllSources");
  // Takes the library's own flags, such as a filter, before the registered benchmarks are run.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
