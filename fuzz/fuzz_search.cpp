// Random queries through the results list's routing and every search, and random ids and angs
// through the lookups, over a small scripture and one composition built here.
//
// Input layout: byte 0 picks the keyboard language and the composition token, bytes 1 and 2 the
// two mode ids (signed, so unknown and negative ids come up too); the rest is the query, which
// is also used as the id and the ang of the lookups.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/library/ScriptureData.h"

namespace {

constexpr std::string_view kScripture = R"({"data": [
  {"id": "1", "ang": "1", "ang_punjabi": "੧", "name": "ੴ ਸਤਿ ਨਾਮੁ ਕਰਤਾ ਪੁਰਖੁ",
   "english": "One Universal Creator God. The Name Is Truth.", "roman": "ik oankaar sat naam"},
  {"id": "2", "ang": "1", "ang_punjabi": "੧", "name": "ਸੋਚੈ ਸੋਚਿ ਨ ਹੋਵਈ", "english": null},
  {"id": "3", "ang": "7", "ang_punjabi": "੭", "name": "ਏਕੋ  ਨਾਮੁ ਹੁਕਮੁ", "english": "Godly"},
  {"id": "4", "ang": "7", "ang_punjabi": "੭", "name": "ਸ਼ਬਦ ਖ਼ਾਲਸਾ ਡ਼ ੳ ਅ", "english": "ÜBER"},
  {"id": "5", "ang": "10", "ang_punjabi": "੧੦", "name": "ਕਰਮ ਸਤਿ", "english": "by grace"},
  {"id": "6", "ang": "100", "ang_punjabi": "੧੦੦", "name": "ਉਸਤਤਿ ਈਸਰ ਐ ਔ", "english": ""},
  {"id": "7", "ang": "1430", "ang_punjabi": "੧੪੩੦", "name": null}
]})";

constexpr std::string_view kBani = R"({"data": [
  {"id": "1", "ang": "1", "name": "ਜਪੁ ॥"},
  {"id": "2", "ang": "1", "name": "ਆਦਿ ਸਚੁ ਜੁਗਾਦਿ ਸਚੁ ॥"}
]})";

const ScriptureData& fixture() {
  static const ScriptureData handler = [] {
    ScriptureData loaded;
    if (!loaded.loadScriptureText(kScripture, "varsel.json")) std::abort();
    if (!loaded.loadBaniText("japji", kBani, "japji.json")) std::abort();
    return loaded;
  }();
  return handler;
}

constexpr std::string_view kTokens[] = {"", "japji", "sohila", "x"};

void searchEverywhere(const ScriptureData& handler, std::string_view query) {
  for (int mode = -1; mode <= 4; ++mode) {
    [[maybe_unused]] auto punjabi = handler.searchGurmukhi(query, mode);
    [[maybe_unused]] auto english = handler.searchEnglish(query, mode);
    [[maybe_unused]] auto ang = handler.searchAng(query, mode);
    [[maybe_unused]] auto angPunjabi = handler.searchAngPunjabi(query, mode);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const ScriptureData& handler = fixture();
  const auto language = (data[0] & 1) != 0 ? keyboardLanguage::English : keyboardLanguage::Punjabi;
  const std::string_view token = kTokens[(data[0] >> 1) % std::size(kTokens)];
  const int gurmukhiMode = static_cast<int8_t>(data[1]);
  const int englishMode = static_cast<int8_t>(data[2]);
  const std::string_view query(reinterpret_cast<const char*>(data) + 3, size - 3);

  const SearchRoute route = routeSearch(language, query, gurmukhiMode, englishMode);
  [[maybe_unused]] auto routed = handler.search(route, query);
  searchEverywhere(handler, query);
  [[maybe_unused]] auto shabad = handler.linesOfAng(query);
  [[maybe_unused]] auto item = handler.lineWithNext(query, token);
  [[maybe_unused]] auto bani = handler.linesOfBani(token);
  return 0;
}
