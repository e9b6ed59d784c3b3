// The shabads of a list of lines (runs of one shabadId) and the scripture's step from shabad to
// shabad across angs.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CoreFixtures.h"
#include "core/scripture/Shabads.h"

namespace {

using Ids = std::vector<std::string>;

// Lines with these shabad ids ("" = a line without one), numbered from 1.
LineList linesOf(const std::vector<std::string>& shabads) {
  LineList lines;
  for (const std::string& shabad : shabads) {
    LineRecord line;
    line.id = std::to_string(lines.size() + 1);
    if (!shabad.empty()) line.shabadId = shabad;
    lines.push_back(std::make_shared<const LineRecord>(std::move(line)));
  }
  return lines;
}

struct RunCase {
  std::size_t at;
  std::optional<LineRun> run;
  std::optional<std::size_t> previous;
  std::optional<std::size_t> next;
};

TEST(Shabads, RunsAndTheirNeighbours) {
  // A A B B B "" C
  const LineList lines = linesOf({"A", "A", "B", "B", "B", "", "C"});
  const std::vector<RunCase> cases{
      {0, LineRun{0, 1}, std::nullopt, 2},  // the first shabad: none before it
      {1, LineRun{0, 1}, std::nullopt, 2},
      {3, LineRun{2, 4}, 0, 5},  // from the middle: the previous shabad's first line
      {4, LineRun{2, 4}, 0, 5},
      {5, std::nullopt, std::nullopt, std::nullopt},  // a line without a shabad: no steps
      {6, LineRun{6, 6}, 5, std::nullopt},            // the last shabad: none after it
      {7, std::nullopt, std::nullopt, std::nullopt},  // past the end
  };
  for (const RunCase& c : cases) {
    EXPECT_EQ(shabadRunAt(lines, c.at), c.run) << c.at;
    if (c.at >= lines.size()) continue;
    EXPECT_EQ(neighbourShabadStart(lines, c.at, false), c.previous) << c.at;
    EXPECT_EQ(neighbourShabadStart(lines, c.at, true), c.next) << c.at;
  }
}

TEST(Shabads, AShabadIsARunNotEveryLineWithItsId) {
  const LineList lines = linesOf({"A", "B", "A"});
  EXPECT_EQ(shabadRunAt(lines, 2), (LineRun{2, 2}));
  EXPECT_EQ(neighbourShabadStart(lines, 2, false), 1u);
  EXPECT_EQ(shabadRunAt(LineList{}, 0), std::nullopt);
}

// Angs 1, 2, 3 and 5: shabad A on ang 1, B from ang 1 over ang 2 onto ang 3, C on ang 3 and 5.
constexpr std::string_view kShabadScripture = R"({"data": [
  {"id": "1", "ang": "1", "shabadId": "A"}, {"id": "2", "ang": "1", "shabadId": "B"},
  {"id": "3", "ang": "2", "shabadId": "B"}, {"id": "4", "ang": "3", "shabadId": "B"},
  {"id": "5", "ang": "3", "shabadId": "C"}, {"id": "6", "ang": "5", "shabadId": "C"}]})";

TEST(NeighbourShabad, FirstLineOfTheNextOrPreviousShabadOnWhateverAng) {
  const ScriptureData handler = loadedHandler(kShabadScripture);
  struct Case {
    std::string id;
    bool next;
    Ids expected;
  };
  const std::vector<Case> cases{
      {"1", true, {"2"}},  {"2", true, {"5"}}, {"3", true, {"5"}}, {"4", false, {"1"}},
      {"6", false, {"2"}}, {"1", false, {}},   {"5", true, {}},    {"6", true, {}},
  };
  for (const Case& c : cases) {
    const auto found = handler.neighbourShabad(c.id, c.next);
    ASSERT_TRUE(found.ok()) << c.id;
    EXPECT_EQ(idsOf(*found), c.expected) << c.id << (c.next ? " next" : " previous");
  }
}

TEST(NeighbourShabad, NothingMovesWithoutShabadIdsAndUnknownLinesFail) {
  EXPECT_EQ(idsOf(*loadedHandler().neighbourShabad("1", true)), Ids{});
  EXPECT_FALSE(loadedHandler().neighbourShabad("99", true).ok());
  EXPECT_FALSE(ScriptureData().neighbourShabad("1", true).ok());
}

}  // namespace
