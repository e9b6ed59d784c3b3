#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "core/library/Hits.h"
#include "core/library/Library.h"
#include "core/scripture/LineFile.h"
#include "core/scripture/LineRecord.h"
#include "core/scripture/RandomShabad.h"

// The script of a query.
enum class keyboardLanguage { English, Punjabi };

// Which search the results list runs for a query, and with which mode id.
enum class SearchKind { None, Punjabi, English, Ang, AngPunjabi };
struct SearchRoute {
  SearchKind kind = SearchKind::None;
  int mode = 0;
  bool operator==(const SearchRoute&) const = default;
};

// The routing rule of the results list: empty text runs nothing; a leading Latin digit (English)
// or Gurmukhi digit (Punjabi) runs the ang search; anything else the text search of that script.
SearchRoute routeSearch(keyboardLanguage lang, std::string_view searchText, int gurmukhiMode,
                        int englishMode);

// A list, or no list at all (a mode id the search does not know); or a failure.
using SearchResult = Result<std::optional<LineList>>;
// The same as hits made into records only as they are read.
using HitsResult = Result<std::optional<Hits>>;

// The data layer: the scripture, the loaded composition files, the other sources of the library,
// their lookups and searches.
// Synchronous and deterministic. Copies are cheap and share the immutable loaded data, so a
// copy is a consistent snapshot that another thread may read.
class ScriptureData {
 public:
  // Reads the scripture file's image (varsel.image) in place when it can (SourceImage says
  // when), else reads, parses and indexes the file (varsel.json), noting why in imageNotes. The
  // records parsed keep the texts that the lists and searches read; the others (the Punjabi
  // teeka, the transliterations, the translations other than English, the pauses) are read
  // again from the file for the lines handed out.
  Status loadScripture(const std::filesystem::path& file);
  Status loadScriptureText(std::string_view jsonText, std::string_view sourceName);

  // Reads and parses one composition file and keeps it under token (a token loaded twice keeps
  // its first file). With a pool, its repeated texts (kRepeatedKeys, and the line ids) that
  // equal one in the pool share the pool's block, and the others join the pool. The texts only a
  // shown line needs (kShownTextKeys) stay in a file in the line layout, read again for the
  // lines handed out.
  Status loadBani(std::string_view token, const std::filesystem::path& file,
                  TextPool* pool = nullptr);
  Status loadBaniText(std::string_view token, std::string_view jsonText,
                      std::string_view sourceName, TextPool* pool = nullptr);

  // A pool of the loaded scripture's repeated texts (kRepeatedKeys), for the composition files
  // loaded after it; empty without a scripture. Keep it only while they load.
  TextPool scriptureTexts() const;

  // The start-up load of a jsons folder: varsel.json, then banis/<token>.json for every
  // catalogue entry. Returns every failure; a scripture failure stops it before any bani.
  std::vector<Error> load(const std::filesystem::path& jsonsDir);

  bool scriptureLoaded() const { return scripture_ != nullptr; }
  // Where images of the data files are looked for besides the files' own folders.
  void setImageCache(const std::filesystem::path& folder) { images_.places.cacheFolder = folder; }
  // Why data files were parsed instead of their images being read, one line for each.
  const std::vector<std::string>& imageNotes() const { return images_.notes; }
  // What the loads so far did about images (ImageLoading::writeCachedImages writes the missing).
  const ImageLoading& imageLoading() const { return images_; }
  // The keys of kLineKeys, in their order, for which some line of the loaded scripture holds
  // a text; none without a scripture.
  std::vector<std::string_view> scriptureKeysWithText() const;
  bool baniLoaded(std::string_view token) const { return banis_.find(token) != banis_.end(); }

  // Reads the sources folder (sources.json and the file of each source it lists) and keeps it.
  Status loadSources(const std::filesystem::path& folder);
  void adoptLibrary(Library library);
  bool sourcesLoaded() const { return library_ != nullptr; }
  // The loaded sources besides Sri Guru Granth Sahib, in the index's order.
  std::vector<SourceInfo> sources() const;

  // All lines whose "ang" equals ang exactly, in scripture order; with the key of another source,
  // the lines of that unit of it (its Panna, Vaar, ...); with kAllSources, that unit of each.
  Result<LineList> linesOfAng(std::string_view ang,
                              std::string_view source = kScriptureSource) const;
  // All lines of a loaded composition, or no list when its file has no "data".
  Result<std::optional<LineList>> linesOfBani(std::string_view token) const;
  // The line numbered id and the line after it (the line itself again at the end of its source),
  // from the scripture or another loaded source when banisName is "", else from that composition
  // ("1" = its first two lines).
  Result<LineList> lineWithNext(std::string_view id, std::string_view banisName) const;
  // The first line of the next (next) or previous (!next) shabad after or before the shabad of
  // the line numbered id, within the line's source (the scripture or another loaded one), on
  // whatever ang it stands; an empty list when there is none (the source's first or last shabad,
  // a line without a shabadId).
  Result<LineList> neighbourShabad(std::string_view id, bool next) const;

  // The first line of a shabad of Sri Guru Granth Sahib that picker chooses among all of its
  // shabads; null without a loaded scripture or when it holds no shabad.
  LinePtr randomShabadStart(RandomShabad& picker) const;

  // Where the line numbered id stands (placeOf in Library.h): in the scripture or another loaded
  // source when composition is "", else in that loaded composition of the catalogue
  // (CompositionPlace::placeOf; "1" is its first line). Empty for a line not found.
  std::string placeOf(std::string_view id, std::string_view composition) const;

  // The whole record of a line handed out: a search's hit, whose load may have left out the
  // texts only a shown line needs, read again from its file (or its index's whole record when
  // the load kept them); any other line (already whole, a composition's) as it is.
  Result<LinePtr> wholeLine(const LinePtr& line) const;

  SearchResult searchGurmukhi(std::string_view query, int mode) const;
  SearchResult searchEnglish(std::string_view query, int mode) const;
  SearchResult searchAng(std::string_view query, int mode) const;
  SearchResult searchAngPunjabi(std::string_view query, int mode) const;

  // Runs the search a route names in the chosen sources (kScriptureSource, kAllSources or one
  // source's key): their hits one source after the other, Sri Guru Granth Sahib first, each in
  // its own order; SearchKind::None gives an empty list. A number searches the sources' units.
  SearchResult search(const SearchRoute& route, std::string_view query,
                      std::string_view source = kScriptureSource) const;
  // The same search, its hits made into records only as they are read.
  HitsResult findHits(const SearchRoute& route, std::string_view query,
                      std::string_view source = kScriptureSource) const;

 private:
  Status adoptScripture(LineFile file, std::string_view sourceName,
                        std::uint32_t leftOutKeysWithText = 0);
  // The search a route names in the scripture, failing when a line lacks the searched text.
  HitsResult scriptureHits(const SearchRoute& route, std::string_view query) const;
  // The indices a choice of sources other than the scripture alone searches, in order.
  Result<std::vector<std::shared_ptr<const ScriptureIndex>>> chosenIndices(
      std::string_view source) const;
  // The loaded index (the scripture's or another source's) that holds the line numbered id.
  const ScriptureIndex* indexHolding(std::string_view id) const;
  // The whole records of lines of index: as they are for the scripture, read again for a source
  // whose load left texts out.
  Result<LineList> wholeLines(const ScriptureIndex& index, Result<LineList> lines) const;

  // A loaded composition: its lines, and where the texts its load left out are read again.
  struct LoadedBani {
    LineFile file;
    LeftOutTexts leftOut;
  };
  // The whole records of lines of a loaded composition, as its file holds them.
  static Result<LineList> wholeBaniLines(const LoadedBani& bani, Result<LineList> lines);

  std::shared_ptr<const ScriptureIndex> scripture_;
  // Where the texts the scripture's records leave out are read again; null when nothing is left
  // out (a scripture given as text, or not in the line layout).
  std::shared_ptr<const LeftOutTexts> scriptureLeftOut_;
  std::shared_ptr<const Library> library_;
  std::map<std::string, std::shared_ptr<const LoadedBani>, std::less<>> banis_;
  ImageLoading images_;
};
