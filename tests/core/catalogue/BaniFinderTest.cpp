/*
 * Checks which catalogue entries BaniFinder::find returns for a typed query, and in what order.
 * One test runs on the real catalogue and looks only at the first result; the other uses four
 * made-up entries and compares the whole list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/BaniFinder.h"
#include "core/catalogue/Catalogue.h"

namespace {

std::vector<std::string> foundTokens(const std::vector<CatalogueEntry>& entries,
                                     std::string_view query) {
  // find returns positions in entries, which are turned into tokens so that the expectations stay
  // readable. at() throws on a position outside the list, which fails the test.
  std::vector<std::string> tokens;
  for (const std::size_t position : BaniFinder::find(entries, query))
    tokens.push_back(entries.at(position).token);
  return tokens;
}

// Fills only the token and the two names these searches rely on; the other fields stay zero, empty
// or unset.
CatalogueEntry entry(std::string token, std::string nameUni, std::string transliteration) {
  return {0, std::move(token), "", std::move(nameUni), std::move(transliteration), std::nullopt, "",
          ""};
}

struct FirstFound {
  std::string query;
  std::string token;
};

// What an operator types for a composition of the catalogue, and what comes first.
TEST(BaniFinder, TypedNamesFindTheirCompositionFirst) {
  const std::vector<FirstFound> cases{
      {"jap", "japji"},
      {"Japji Sahib", "japji"},
      {"japji", "japji"},
      {"jaap", "jaap"},
      {"sukhmani", "sukhmani"},
      {"rehras", "rehras"},
      {"rehras sahib", "rehras"},
      {"chaupai", "chaupai"},
      {"asa di var", "asadivar"},
      {"dukh bhanjani", "dukhbhanjani"},
      {"anand", "anand"},
      {"ਜਪੁ", "japji"},
      {"ਜਪੁਜੀ ਸਾਹਿਬ", "japji"},
      {"ਜਪ", "japji"},
      {"ਸੁਖਮਨੀ", "sukhmani"},
      {"ਆਸਾ ਦੀ", "asadivar"},
      {"ਸਬਦ ਹਜਾਰੇ", "shabadhazare"},
      {"ਜਸ", "japji"},
      {"ਰਸ", "rehras"},
  };
  for (const auto& [query, token] : cases) {
    // ASSERT stops the test on an empty result, because calling front() on an empty vector is
    // undefined.
    const auto found = foundTokens(Catalogue::allBanis(), query);
    ASSERT_FALSE(found.empty()) << query;
    EXPECT_EQ(found.front(), token) << query;
  }
}

TEST(BaniFinder, PlainMatchesComeBeforeTheirSoundsAndFirstLetters) {
  // The order matters, as equally good matches are expected in list order: "sahib" gives jaap,
  // japji, sohila.
  const std::vector<CatalogueEntry> entries{
      entry("jaap", "ਜਾਪੁ ਸਾਹਿਬ", "jaap saahib"),
      entry("japji", "ਜਪੁਜੀ ਸਾਹਿਬ", "japujee saahib"),
      entry("sohila", "ਸੋਹਿਲਾ ਸਾਹਿਬ", "sohilaa saahib"),
      entry("jaitsree", "ਰਾਗੁ ਜੈਤਸਰੀ", "raag jaitasaree"),
  };
  // "jap" is spelled out in "japujee", so japji comes before jaap, which only sounds alike. "ਸਸ"
  // finds sohila by the first letters of its two words. Words must come in the name's order, so
  // "sahib sohila" finds nothing, while a query that is empty or has only spaces and punctuation
  // returns all entries.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"jap", {"japji", "jaap"}},
      {"jaap", {"jaap", "japji"}},
      {"sahib", {"jaap", "japji", "sohila"}},
      {"sohila sahib", {"sohila"}},
      {"sahib sohila", {}},
      {"ਜਪ", {"japji", "jaap"}},
      {"ਜਾਪੁ", {"jaap", "japji"}},
      {"ਸਸ", {"sohila"}},
      {"ਰਜ", {"jaitsree"}},
      {"zzz", {}},
      {"ਖਖ", {}},
      {"", {"jaap", "japji", "sohila", "jaitsree"}},
      {" ,.", {"jaap", "japji", "sohila", "jaitsree"}},
  };
  for (const auto& [query, tokens] : cases) EXPECT_EQ(foundTokens(entries, query), tokens) << query;
}

}  // namespace
