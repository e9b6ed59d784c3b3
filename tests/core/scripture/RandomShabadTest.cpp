// The random choice of a shabad: always a shabad's first line, every shabad in turn, never the
// same one twice in a row, and nothing to choose from an empty scripture.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CoreFixtures.h"
#include "core/scripture/RandomShabad.h"
#include "core/scripture/Shabads.h"

namespace {

// Four shabads over three angs: A (lines 1-2), B (3-5, on to ang 2), C (6), D (7-8); line 9 has
// no shabad.
constexpr std::string_view kFourShabads = R"({"data": [
  {"id": "1", "ang": "1", "shabadId": "A"}, {"id": "2", "ang": "1", "shabadId": "A"},
  {"id": "3", "ang": "1", "shabadId": "B"}, {"id": "4", "ang": "2", "shabadId": "B"},
  {"id": "5", "ang": "2", "shabadId": "B"}, {"id": "6", "ang": "2", "shabadId": "C"},
  {"id": "7", "ang": "3", "shabadId": "D"}, {"id": "8", "ang": "3", "shabadId": "D"},
  {"id": "9", "ang": "3"}]})";

const std::set<std::string> kFirstLines{"1", "3", "6", "7"};

RandomShabad seeded(unsigned seed) {
  return RandomShabad([engine = std::mt19937(seed)](std::size_t bound) mutable {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(engine);
  });
}

// Draws that a test chooses, one after the other.
RandomShabad scripted(std::vector<std::size_t> draws, std::vector<std::size_t>* bounds) {
  return RandomShabad([draws, bounds, next = std::size_t{0}](std::size_t bound) mutable {
    bounds->push_back(bound);
    return draws[next++ % draws.size()];
  });
}

}  // namespace

TEST(RandomShabad, ShabadStartsAreTheFirstLineOfEachRun) {
  struct Case {
    std::vector<std::string> shabads;
    std::vector<std::uint32_t> starts;
  };
  const std::vector<Case> cases{
      {{}, {}},
      {{""}, {}},
      {{"A", "A", "B", "", "C", "C"}, {0, 2, 4}},
      {{"", "A", "B", "A"}, {1, 2, 3}},  // a shabad is a run: A again after B is another
  };
  for (const Case& c : cases) {
    LineList lines;
    for (const std::string& shabad : c.shabads) {
      LineRecord line;
      if (!shabad.empty()) line.shabadId = shabad;
      lines.push_back(std::make_shared<const LineRecord>(std::move(line)));
    }
    EXPECT_EQ(shabadStarts(lines), c.starts) << c.shabads.size();
  }
}

TEST(RandomShabad, EveryPickIsAFirstLineAndEveryShabadComesUpNeverTwiceInARow) {
  const ScriptureData handler = loadedHandler(kFourShabads);
  for (const unsigned seed : {1u, 7u, 2024u}) {
    RandomShabad picker = seeded(seed);
    std::map<std::string, int> counts;
    std::string previous;
    constexpr int kPicks = 4000;
    for (int i = 0; i < kPicks; ++i) {
      const LinePtr line = handler.randomShabadStart(picker);
      ASSERT_NE(line, nullptr) << seed;
      const std::string id(*line->id);
      EXPECT_TRUE(kFirstLines.contains(id)) << "line " << id << ", seed " << seed;
      EXPECT_NE(id, previous) << "pick " << i << ", seed " << seed;
      previous = id;
      ++counts[id];
    }
    // Four shabads equally likely: about a thousand picks each.
    ASSERT_EQ(counts.size(), kFirstLines.size()) << seed;
    for (const auto& [id, count] : counts) {
      EXPECT_GT(count, kPicks / 4 * 8 / 10) << id << ", seed " << seed;
      EXPECT_LT(count, kPicks / 4 * 12 / 10) << id << ", seed " << seed;
    }
  }
}

// The last choice is left out of the draw, and the draws at and after its place stand for the
// shabads after it.
TEST(RandomShabad, TheLastChoiceIsLeftOutOfTheNextDraw) {
  const std::vector<std::uint32_t> starts{0, 2, 5, 6};
  std::vector<std::size_t> bounds;
  RandomShabad picker = scripted({1, 1, 0, 2, 2}, &bounds);
  std::vector<std::optional<std::uint32_t>> picks;
  for (int i = 0; i < 5; ++i) picks.push_back(picker.pick(starts));
  const std::vector<std::optional<std::uint32_t>> expected{2, 5, 0, 6, 5};
  EXPECT_EQ(picks, expected);
  EXPECT_EQ(bounds, (std::vector<std::size_t>{4, 3, 3, 3, 3}));
}

TEST(RandomShabad, NothingToChooseFrom) {
  std::vector<std::size_t> bounds;
  RandomShabad picker = scripted({0}, &bounds);
  EXPECT_EQ(picker.pick({}), std::nullopt);
  // A single shabad is the only choice, every time.
  EXPECT_EQ(picker.pick({3}), 3u);
  EXPECT_EQ(picker.pick({3}), 3u);
  EXPECT_EQ(bounds, (std::vector<std::size_t>{1, 1}));

  const ScriptureData unloaded;
  EXPECT_EQ(unloaded.randomShabadStart(picker), nullptr);
  const ScriptureData empty = loadedHandler(R"({"data": []})");
  EXPECT_EQ(empty.randomShabadStart(picker), nullptr);
  const ScriptureData withoutShabads = loadedHandler(kScriptureJson);
  EXPECT_EQ(withoutShabads.randomShabadStart(picker), nullptr);
}
