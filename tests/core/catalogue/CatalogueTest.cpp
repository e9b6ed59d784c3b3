/*
 * Pins the list of compositions that Catalogue serves: how it is numbered, that each token can
 * serve as a file name, and how a few names are spelled. The two short lists are checked against
 * the full one, which byId searches. The tests only read what Catalogue returns, so they do not
 * depend on each other's order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/catalogue/Catalogue.h"

namespace {

// Searches by id because ids and positions differ: id 107 exists in a list of 104 entries. Pass
// only an id that the full list holds.
const CatalogueEntry& byId(int id) {
  const auto& all = Catalogue::allBanis();
  return *std::find_if(all.begin(), all.end(), [id](const auto& entry) { return entry.id == id; });
}

TEST(Catalogue, HundredAndFourEntriesNumberedUpTo107) {
  const auto& all = Catalogue::allBanis();
  ASSERT_EQ(all.size(), 104u);
  std::set<int> ids;
  for (const auto& entry : all) ids.insert(entry.id);
  // The set drops duplicates, so 104 ids left from 104 entries means that none repeats.
  EXPECT_EQ(ids.size(), 104u);
  // A std::set is sorted, so rbegin() is the largest id. The three absent ids account for the
  // difference between 107 and 104.
  EXPECT_EQ(*ids.rbegin(), 107);
  for (const int absent : {20, 37, 54}) EXPECT_EQ(ids.count(absent), 0u) << absent;
  EXPECT_EQ(all.front().token, "gurmantar");
  EXPECT_EQ(all.back().nameUni, "ਅਨੰਦੁ ਸਾਹਿਬ (੬ ਪਉੜੀ)");
}

// Each entry names a file of its own: Anand Sahib's forty pauris and its six pauris are apart.
TEST(Catalogue, TokensArePlainFileNamesEachEntryItsOwn) {
  std::multiset<std::string> tokens;
  for (const auto& entry : Catalogue::allBanis()) {
    EXPECT_FALSE(entry.token.empty());
    for (const char c : entry.token) {
      EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << entry.token;
    }
    tokens.insert(entry.token);
  }
  EXPECT_EQ(std::set<std::string>(tokens.begin(), tokens.end()).size(), 104u);
  EXPECT_EQ(Catalogue::allBanis()[9].id, 10);
  EXPECT_EQ(Catalogue::allBanis()[9].token, "anand");
  EXPECT_EQ(byId(107).token, "anandbhog");
}

TEST(Catalogue, OnlyThreeFullEntriesCarryTransliterations) {
  std::set<int> withScripts;
  for (const auto& entry : Catalogue::allBanis()) {
    if (entry.transliterations) withScripts.insert(entry.id);
  }
  // Comparing whole sets fails on an entry too many as well as on one missing.
  EXPECT_EQ(withScripts, (std::set<int>{41, 80, 82}));
}

TEST(Catalogue, ShortListsRepeatTheirFullEntries) {
  const std::vector<std::pair<const std::vector<CatalogueEntry>*, std::vector<int>>> lists{
      {&Catalogue::nitnemBanis(), {2, 4, 6, 9, 10, 21, 23}},
      {&Catalogue::popularBanis(), {22, 30, 31, 90}}};
  for (const auto& [list, ids] : lists) {
    // An assertion, since the loop below indexes the list by the positions of the expected ids.
    ASSERT_EQ(list->size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const CatalogueEntry& entry = list->at(i);
      const CatalogueEntry& full = byId(ids[i]);
      EXPECT_EQ(entry.id, ids[i]);
      // The transliterations map is left out of the comparison because most full entries have
      // none; only the short entries must carry it.
      EXPECT_EQ(std::tie(entry.token, entry.name, entry.nameUni, entry.transliteration),
                std::tie(full.token, full.name, full.nameUni, full.transliteration));
      ASSERT_TRUE(entry.transliterations.has_value()) << entry.token;
      EXPECT_EQ(entry.transliterations->size(), 6u);
      EXPECT_EQ(entry.transliterations->at("en"), entry.transliteration);
    }
  }
}

TEST(Catalogue, JapjiEntryInFull) {
  const CatalogueEntry& japji = Catalogue::nitnemBanis().front();
  EXPECT_EQ(japji.token, "japji");
  EXPECT_EQ(japji.name, "jpujI swihb");
  EXPECT_EQ(japji.nameUni, "ਜਪੁਜੀ ਸਾਹਿਬ");
  EXPECT_EQ(japji.transliteration, "japujee saahib");
  const std::map<std::string, std::string> scripts{
      {"english", "japujee saahib"}, {"hindi", "जपुजी साहिब"},   {"en", "japujee saahib"},
      {"hi", "जपुजी साहिब"},          {"ipa", "d͡ʒəpʊd͡ʒi sɑhɪb"}, {"ur", "جپجیِ ساهب"}};
  // An empty optional never equals a map, so this also fails when the transliterations are
  // missing.
  EXPECT_EQ(japji.transliterations, scripts);
}

TEST(Catalogue, DerivedSpellingsOfOtherNames) {
  const CatalogueEntry& karhalai = byId(41);
  EXPECT_EQ(karhalai.name, "krhly");
  EXPECT_EQ(karhalai.transliteration, "karahale");
  EXPECT_EQ(karhalai.transliterations->at("hindi"), "करहले");
  EXPECT_EQ(byId(34).name, "isD gosit");
  EXPECT_EQ(byId(1).transliteration, "gur ma(n)tr");
}

}  // namespace
