#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One entry of the bani catalogue.
struct CatalogueEntry {
  int id = 0;
  std::string token;
  std::string name;  // ASCII Gurmukhi-font spelling
  std::string nameUni;
  std::string transliteration;
  // Present on some entries only: "english", "hindi", "en", "hi", "ipa", "ur".
  std::optional<std::map<std::string, std::string>> transliterations;
  // The name operators use in English: "Japji Sahib".
  std::string english;
  // What its stanzas are called ("pauri", "salok", ...); "" where its lines are counted instead.
  std::string stanza;
};

// The built-in bani catalogue: fixed tables, built on first use.
namespace Catalogue {
const std::vector<CatalogueEntry>& allBanis();
const std::vector<CatalogueEntry>& nitnemBanis();
const std::vector<CatalogueEntry>& popularBanis();
// The entry whose file is <token>.json, or null.
const CatalogueEntry* byToken(std::string_view token);
// The entry numbered id, or null.
const CatalogueEntry* byId(int id);
}  // namespace Catalogue
