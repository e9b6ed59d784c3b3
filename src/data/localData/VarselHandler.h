#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/AngData.h"
#include "model/LocalVarsel.h"
#include "utilis/Result.h"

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
SearchRoute routeSearch(keyboardLanguage lang, std::string_view searchText, int selectedCheckBox,
                        int engSelectedCheckBox);

// A list, or no list at all (a mode id the search does not know); or a failure.
using SearchResult = Result<std::optional<AngList>>;

struct ScriptureIndex;  // parsed scripture with its precomputed search data (immutable)

// The data layer: the scripture, the loaded composition files, their lookups and searches.
// Synchronous and deterministic. Copies are cheap and share the immutable loaded data, so a
// copy is a consistent snapshot that another thread may read.
class VarselHandler {
 public:
  // Reads, parses and indexes the scripture file (varsel.json).
  Status loadScripture(const std::filesystem::path& file);
  Status loadScriptureText(std::string_view jsonText, std::string_view sourceName);

  // Reads and parses one composition file and keeps it under token (a token loaded twice keeps
  // its first file). With a pool, its repeated texts (kRepeatedKeys, and the line ids) that
  // equal one in the pool share the pool's block, and the others join the pool.
  Status loadBani(std::string_view token, const std::filesystem::path& file,
                  TextPool* pool = nullptr);
  Status loadBaniText(std::string_view token, std::string_view jsonText,
                      std::string_view sourceName, TextPool* pool = nullptr);

  // A pool of the loaded scripture's repeated texts (kRepeatedKeys), for the composition files
  // loaded after it; empty without a scripture. Keep it only while they load.
  TextPool scriptureTexts() const;

  // The start-up load of a jsons folder: varsel.json, then banis/<token>.json for every
  // catalogue entry. Returns every failure; a scripture failure stops it before any bani.
  std::vector<Error> globalFunction(const std::filesystem::path& jsonsDir);

  bool scriptureLoaded() const { return scripture_ != nullptr; }
  // The keys of kAngDataKeys, in their order, for which some line of the loaded scripture holds
  // a text; none without a scripture.
  std::vector<std::string_view> scriptureKeysWithText() const;
  bool baniLoaded(std::string_view token) const { return banis_.find(token) != banis_.end(); }

  // All lines whose "ang" equals ang exactly, in scripture order.
  Result<AngList> getAllShabad(std::string_view ang) const;
  // All lines of a loaded composition, or no list when its file has no "data".
  Result<std::optional<AngList>> getAllBanis(std::string_view token) const;
  // The line numbered id and the line after it (the line itself again at the end), from the
  // scripture when banisName is "", else from that composition ("1" = its first two lines).
  Result<AngList> specificItem(std::string_view id, std::string_view banisName) const;
  // The first line of the scripture's next (next) or previous (!next) shabad after or before
  // the shabad of the scripture line numbered id, on whatever ang it stands; an empty list when
  // there is none (the scripture's first or last shabad, a line without a shabadId).
  Result<AngList> neighbourShabad(std::string_view id, bool next) const;

  SearchResult getPunjabiSearch(std::string_view query, int mode) const;
  SearchResult getEnglishSearch(std::string_view query, int mode) const;
  SearchResult getSearhByAng(std::string_view query, int mode) const;
  SearchResult getSearhByAngPunjabi(std::string_view query, int mode) const;

  // Runs the search a route names; SearchKind::None gives an empty list.
  SearchResult search(const SearchRoute& route, std::string_view query) const;

 private:
  Status adoptScripture(LocalVarsel file, std::string_view sourceName);

  std::shared_ptr<const ScriptureIndex> scripture_;
  std::map<std::string, std::shared_ptr<const LocalVarsel>, std::less<>> banis_;
};
