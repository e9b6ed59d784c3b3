// The other sources of the library: their index, their searches beside the scripture's, their
// units and lines, on a small library written by the test; then the shipped one, when built.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CoreFixtures.h"
#include "core/library/Library.h"

namespace fs = std::filesystem;

namespace {

using Ids = std::vector<std::string>;

// The entries agree with the line files below: vaaran has 3 lines from id 7, in units 11 and 12,
// so ghazals begins at 7 + 3 = 10. Counts and ids are strings here, as in the line files.
constexpr std::string_view kSourcesIndex = R"({"sources":[
{"key":"vaaran","name":"ਵਾਰਾਂ","english":"Vaaran Bhai Gurdas Ji","label":"Vaaran","unit":"Vaar","unit_punjabi":"ਵਾਰ","units":"2","lines":"3","firstId":"7"},
{"key":"ghazals","name":"ਗ਼ਜ਼ਲਾਂ","english":"Ghazals Bhai Nand Lal Ji","label":"Ghazals","unit":"Ghazal","unit_punjabi":"ਗ਼ਜ਼ਲ","units":"1","lines":"2","firstId":"10"}
]})";

// Ids run on after the scripture of kScriptureJson (ids 1 to 6).
constexpr std::string_view kVaaran = R"({"data":[
{"id":"7","ang":"11","ang_punjabi":"੧੧","name":"ਸਤਿਗੁਰ ਸਚਾ ਪਾਤਿਸਾਹੁ","line":"1","english":"The true Guru","shabadId":"V1","source":"vaaran"},
{"id":"8","ang":"11","ang_punjabi":"੧੧","name":"ਗੁਰਮੁਖਿ ਜਨਮੁ ਸਕਾਰਥਾ","line":"3","english":"Birth of the gurmukh","punjabi":"ਗੁਰਮੁਖ ਦਾ ਜਨਮ","roman":"guramukh janam","shabadId":"V3","source":"vaaran","vishraams":"0; 1.","devanagari":"गुरमुखि जनमु सकारथा","shahmukhi":"گُرمُکھ جنم سکارتھا"},
{"id":"9","ang":"12","ang_punjabi":"੧੨","name":"ਸਤਿ ਨਾਮੁ","line":"1","english":"True Name","shabadId":"V4","source":"vaaran"}
]})";

// The null translations are deliberate: they show that a source without English adds nothing to an
// English search over all sources, yet does not make it fail. Both lines share unit 1, a number
// the scripture also uses.
constexpr std::string_view kGhazals = R"({"data":[
{"id":"10","ang":"1","ang_punjabi":"੧","name":"ਹਵਾਇ ਬੰਦਗੀ ਆਵੁਰਦ","english":null,"shabadId":"G1","source":"ghazals"},
{"id":"11","ang":"1","ang_punjabi":"੧","name":"ਵਗਰਨਾ ਜ਼ੌਕਿ ਚੁਨੀਂ","english":null,"shabadId":"G1","source":"ghazals"}
]})";

// Writes the index and two line files into a folder of its own, then loads them into a handler
// that already holds the scripture. If loading fails, the ASSERT in SetUp keeps the test's body
// from running.
class SmallLibrary : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tarvik-library-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
            "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    std::ofstream(dir_ / "sources.json") << kSourcesIndex;
    std::ofstream(dir_ / "vaaran.json") << kVaaran;
    std::ofstream(dir_ / "ghazals.json") << kGhazals;
    handler_ = loadedHandler();
    const auto loaded = handler_.loadSources(dir_);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A search can fail, succeed without a list, or succeed with one that may be empty. The marker
  // "<no list>" keeps the second apart from an empty list; a failure gives the marker too but is
  // reported by the EXPECT first.
  Ids searchIds(SearchKind kind, std::string_view query, int mode, std::string_view source) {
    const auto result = handler_.search({kind, mode}, query, source);
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
    if (!result.ok() || !result->has_value()) return {"<no list>"};
    return idsOf(**result);
  }

  fs::path dir_;
  ScriptureData handler_;
};

TEST_F(SmallLibrary, SearchesTheChosenSourcesScriptureFirst) {
  struct Case {
    std::string label;
    SearchKind kind;
    std::string query;
    int mode;
    std::string source;
    Ids expected;
  };
  const std::vector<Case> cases{
      {"default: the scripture alone", SearchKind::Punjabi, "ਗਜ", 1, "", {}},
      {"default first letters", SearchKind::Punjabi, "ਸ", 1, "", {"1", "2", "4"}},
      {"all sources, first letters", SearchKind::Punjabi, "ਸ", 1, "all", {"1", "2", "4", "7", "9"}},
      {"one source", SearchKind::Punjabi, "ਸ", 1, "vaaran", {"7", "9"}},
      {"a Vaaran line by first letters", SearchKind::Punjabi, "ਗਜਸ", 1, "all", {"8"}},
      {"a Ghazal line by first letters", SearchKind::Punjabi, "ਹਬਆ", 1, "all", {"10"}},
      {"anywhere in the line", SearchKind::Punjabi, "ਨਾਮੁ", 3, "all", {"1", "3", "5", "9"}},
      {"English, a source without translations",
       SearchKind::English,
       "true",
       1,
       "all",
       {"1", "7", "9"}},
      {"a number is the source's unit", SearchKind::Ang, "11", 1, "vaaran", {"7", "8"}},
      {"a Gurmukhi number too", SearchKind::AngPunjabi, "੧੨", 1, "vaaran", {"9"}},
      {"a number in all sources", SearchKind::Ang, "1", 1, "all", {"1", "2", "10", "11"}},
      {"an unknown mode is no list", SearchKind::Punjabi, "ਸ", 9, "all", {"<no list>"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(searchIds(c.kind, c.query, c.mode, c.source), c.expected) << c.label;
    // The same table is run through findHits, whose hits have another form, so that both ways of
    // searching are held to the same ids in the same order.
    EXPECT_EQ(idsOfHits(handler_.findHits({c.kind, c.mode}, c.query, c.source)), c.expected)
        << c.label;
  }
}

TEST_F(SmallLibrary, FirstLetterHitsKeepTheirSourceAndPlace) {
  const auto hits = handler_.search({SearchKind::Punjabi, 1}, "ਗਜਸ", "vaaran");
  ASSERT_TRUE(hits.ok());
  ASSERT_EQ((*hits)->size(), 1U);
  // The reference points into the list held by hits, so hits has to stay alive while it is used.
  const LineRecord& hit = *(*hits)->front();
  EXPECT_EQ(hit.source, "vaaran");
  EXPECT_EQ(placeOf(hit, handler_.sources()), "Vaaran 11, 3");
}

// A hit carries what the results list shows, without the texts only a shown line needs; the lines
// of an opened unit, the line put on the slide and the hit made whole carry every text of the
// file.
TEST_F(SmallLibrary, ShownLinesHaveEveryText) {
  const auto hits = handler_.search({SearchKind::Punjabi, 2}, "ਗੁਰਮੁਖਿ", "vaaran");
  ASSERT_TRUE(hits.ok() && hits->has_value());
  ASSERT_EQ(idsOf(**hits), Ids{"8"});
  EXPECT_EQ((*hits)->front()->english, "Birth of the gurmukh");
  // The file has a devanagari text for this line, so its absence shows that the hit was reduced
  // and that the checks below do not pass by reusing it.
  EXPECT_FALSE((*hits)->front()->devanagari.has_value());
  const auto unit = handler_.linesOfAng("11", "vaaran");
  const auto slide = handler_.lineWithNext("8", "");
  const auto wholeHit = handler_.wholeLine((*hits)->front());
  ASSERT_TRUE(unit.ok() && slide.ok() && wholeHit.ok());
  for (const LinePtr& line : {unit->at(1), slide->at(0), *wholeHit}) {
    EXPECT_EQ(line->id, "8");
    EXPECT_EQ(line->punjabi, "ਗੁਰਮੁਖ ਦਾ ਜਨਮ");
    EXPECT_EQ(line->roman, "guramukh janam");
    EXPECT_EQ(line->english, "Birth of the gurmukh");
    EXPECT_EQ(line->source, "vaaran");
    EXPECT_EQ(line->vishraams, "0; 1.");
    EXPECT_EQ(line->devanagari, "गुरमुखि जनमु सकारथा");
    EXPECT_EQ(line->shahmukhi, "گُرمُکھ جنم سکارتھا");
  }
}

// A data folder without an index has no other sources; a broken one fails to load.
TEST_F(SmallLibrary, UnknownOrUnloadedSourcesFail) {
  // The index has no "dasam", and a key that is not in it is an error rather than an empty result.
  EXPECT_FALSE(handler_.search({SearchKind::Punjabi, 1}, "ਸ", "dasam").ok());
  // Here loadSources has not been called, so "all" fails. That differs from the handler below,
  // which loaded a folder without an index: there "all" succeeds and gives the scripture's lines.
  EXPECT_FALSE(loadedHandler().search({SearchKind::Punjabi, 1}, "ਸ", "all").ok());
  ScriptureData scriptureOnly = loadedHandler();
  ASSERT_TRUE(scriptureOnly.loadSources(dir_ / "none").ok());
  EXPECT_TRUE(scriptureOnly.sources().empty());
  EXPECT_EQ(idsOf(scriptureOnly.search({SearchKind::Punjabi, 1}, "ਸ", "all")->value()),
            (Ids{"1", "2", "4"}));
  ScriptureData broken;
  // The index still names ghazals, but its line now has a number for an id instead of a string.
  // Although vaaran's file is intact, the whole load fails and the sources do not count as loaded.
  std::ofstream(dir_ / "ghazals.json") << R"({"data": [{"id": 10}]})";
  EXPECT_FALSE(broken.loadSources(dir_).ok());
  EXPECT_FALSE(broken.sourcesLoaded());
}

TEST_F(SmallLibrary, OpensUnitsAndStepsWithinTheirSource) {
  EXPECT_EQ(idsOf(handler_.linesOfAng("11", "vaaran").value()), (Ids{"7", "8"}));
  EXPECT_EQ(idsOf(handler_.linesOfAng("1", "ghazals").value()), (Ids{"10", "11"}));
  // Without a source the number is an ang of the scripture, so the lines of the ghazals' unit 1
  // stay out; "all" adds them after the scripture's.
  EXPECT_EQ(idsOf(handler_.linesOfAng("1").value()), (Ids{"1", "2"}));
  EXPECT_EQ(idsOf(handler_.linesOfAng("1", "all").value()), (Ids{"1", "2", "10", "11"}));
  struct Case {
    std::string id;
    Ids expected;  // the line and the next, within its source
  };
  // The last line of a source is given twice instead of running on: 9 gives 9 and 9 although id 10
  // exists in the next source, and 6, the scripture's last, does not step to 7.
  for (const Case& c : std::vector<Case>{
           {"8", {"8", "9"}}, {"9", {"9", "9"}}, {"10", {"10", "11"}}, {"6", {"6", "6"}}}) {
    const auto lines = handler_.lineWithNext(c.id, "");
    ASSERT_TRUE(lines.ok()) << c.id;
    EXPECT_EQ(idsOf(*lines), c.expected) << c.id;
  }
  // Stepping by shabad goes from V1 to V3 and back. After V4, the last of its source, the call
  // still succeeds but gives no lines, unlike lineWithNext, which repeats the last line.
  EXPECT_EQ(idsOf(handler_.neighbourShabad("7", true).value()), (Ids{"8"}));
  EXPECT_EQ(idsOf(handler_.neighbourShabad("8", false).value()), (Ids{"7"}));
  EXPECT_EQ(idsOf(handler_.neighbourShabad("9", true).value()), Ids{});
}

// With a line number the place is the label and both numbers, "Vaaran 11, 3"; without one the
// unit's name is added, "Dasam Granth, Panna 128". A line without a source is the scripture's and
// reads "Ang 9".
TEST(LibraryPlace, NamesTheSourceAndUnit) {
  const std::vector<SourceInfo> sources{
      {"vaaran", "", "", "Vaaran", "Vaar", "", 41, 7585},
      {"dasam", "", "", "Dasam Granth", "Panna", "", 1428, 67758}};
  LineRecord vaar;
  vaar.source = "vaaran";
  vaar.ang = "11";
  vaar.line = "3";
  LineRecord panna;
  panna.source = "dasam";
  panna.ang = "128";
  LineRecord scripture;
  scripture.ang = "9";
  // This source is not in the list, so no place can be named. The numbers are still "128", because
  // placeNumbersOf looks at the line alone.
  LineRecord unknown = panna;
  unknown.source = "sarabloh";
  // The line number 3 is still set here, but without an ang it stands for nothing, so both the
  // place and the numbers are empty.
  LineRecord noAng = vaar;
  noAng.ang = std::nullopt;
  struct Case {
    LineRecord line;
    std::string place;
    std::string numbers;
  };
  for (const Case& c : std::vector<Case>{{vaar, "Vaaran 11, 3", "11, 3"},
                                         {panna, "Dasam Granth, Panna 128", "128"},
                                         {scripture, "Ang 9", ""},
                                         {unknown, "", "128"},
                                         {noAng, "", ""}}) {
    EXPECT_EQ(placeOf(c.line, sources), c.place) << c.place;
    EXPECT_EQ(placeNumbersOf(c.line), c.numbers) << c.place;
  }
}

// The shipped library, when the data has been built.
class RealLibrary : public testing::Test {
 protected:
  // The library is loaded once for all tests of the suite, so they share one handler and should
  // not change it. Without built data the pointer stays null, which SetUp turns into a skip.
  static void SetUpTestSuite() {
    const fs::path jsons(TARVIK_JSONS_DIR);
    if (!fs::exists(jsons / "sources" / "sources.json")) return;
    handler_ = new ScriptureData();
    scriptureStatus_ = handler_->loadScripture(jsons / "varsel.json");
    sourcesStatus_ = handler_->loadSources(jsons / "sources");
  }
  static void TearDownTestSuite() {
    delete handler_;
    handler_ = nullptr;
  }
  void SetUp() override {
    if (handler_ == nullptr) GTEST_SKIP() << "no built library in " << TARVIK_JSONS_DIR;
    // The results of the shared load are checked here rather than where it happens, so that a
    // failed load stops each test before it uses the handler.
    ASSERT_TRUE(scriptureStatus_.ok());
    ASSERT_TRUE(sourcesStatus_.ok()) << sourcesStatus_.error().message;
  }
  static inline ScriptureData* handler_ = nullptr;
  static inline Status scriptureStatus_ = Done{};
  static inline Status sourcesStatus_ = Done{};
};

TEST_F(RealLibrary, EverySourceHasTheDatabasesLinesFirstToLast) {
  struct Case {
    std::string key;
    int lines;
    std::string first;
    std::string last;
  };
  // The order matters: the cases are matched to the handler's sources by position, and the ids are
  // worked out by adding up the counts of the sources before.
  const std::vector<Case> cases{
      {"dasam", 67758, "ੴ ਸਤਿਗੁਰ ਪ੍ਰਸਾਦਿ ॥", "ਗ਼ਮੇ ਹਰ ਦੁ ਆਲਮ ਫ਼ਰਾਮੋਸ਼ ਕੁਨ ॥੨੧॥੧੨॥"},
      {"vaaran", 7585, "ੴ ਸਤਿਗੁਰ ਪ੍ਰਸਾਦਿ ॥", "ਹੇ ਸਤਿਗੁਰੁ ਮੁਹਿ ਲੇਹੁ ਉਬਾਰਾ ।੨੮।੪੧। ਇਤੀ ।"},
      {"kabit", 2761, "ੴ ਸਤਿਗੁਰ ਪ੍ਰਸਾਦਿ ॥",
       "ਰਤਨੈ ਜਉਹਾਰੀ ਜਾਨੈ ਬਿਹਾਰੈ ਬਿਉਹਾਰੀ ਜਾਨੈ ਆਤਮ ਪ੍ਰੀਖਿਆ ਕੋਊ ਬਿਬੇਕੀ ਪਹਿਚਾਨ ਹੈ ।੬੭੫।"},
      {"ghazals", 806, "ਹਵਾਇ ਬੰਦਗੀ ਆਵੁਰਦ ਦਰ ਵਜੂਦ ਮਰਾ ।", "ਬਜ਼ੇਰ ਸਾਇਆ ਮਰਦਾਨਿ ਹੱਕ ਖ਼ੁਦਾ ਯਾਬੀ ।੪।"},
      {"zindagi-nama", 1021, "ਜ਼ਿੰਦਗੀ ਨਾਮਾ ।", "ਗ਼ੈਰ ਹੱਕ ਅਜ਼ ਖ਼ਾਤਰਿ ਦਿਲਿ ਦੂਰ ਕੁਨ ।੫੧੦।"},
      {"ganj-nama", 331, "ਵਾਹਿਗੁਰੂ ਜੀਓ ਹਾਜ਼ਰ ਨਾਜ਼ਰ ਹੈ ।", "ਫ਼ਰਕਿ ਊ ਬਰ ਪਾਇ ਗੁਰ ਗੋਬਿੰਦ ਸਿੰਘ ।੧੬੦।"},
      {"jot-bigas", 352, "ਜੋਤਿ ਬਿਗਾਸ ।", "ਅਜ਼ੋ ਬਾਦ ਜਾਨੋ ਦਿਲਸ਼ ਰਾ ਨਵਾ ।੧੭੫।"},
      {"ardaas", 17, "ਦਸਵਾਂ ਪਾਤਿਸ਼ਾਹ ਸ੍ਰੀ ਗੁਰੂ ਗੋਬਿੰਦ ਸਿੰਘ ਸਾਹਿਬ ਜੀ ਸਭ ਥਾਈਂ ਹੋਇ ਸਹਾਇ ।",
       "ਨਾਨਕ ਨਾਮ ਚੜ੍ਹਦੀ ਕਲਾ ਤੇਰੇ ਭਾਣੇ ਸਰਬੱਤ ਦਾ ਭਲਾ ।"},
      {"sarabloh", 78, "ਕਾਲ ਪੁਰਖ ਕੀ ਆਗਿਆ ਪਾਇ ਪ੍ਰਗਟ ਭਯੋ ਰੂਪ ਮੁਨਿਵਰ ਕੋ ॥", "ਵਾਹਿਗੁਰੂ ਪਦ ਪਾਵਨ ਕੀਨਾ ॥"},
  };
  const auto sources = handler_->sources();
  // The loop reads both lists by the same position, so unequal lengths have to stop the test here.
  ASSERT_EQ(sources.size(), cases.size());
  // The last id before the first of these sources. Dasam therefore runs from 60556 to 60555 +
  // 67758 = 128313, and vaaran begins at 128314. A wrong count in one source would shift the ids
  // looked up for those after it.
  int total = 60555;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    EXPECT_EQ(sources[k].key, c.key);
    EXPECT_EQ(sources[k].lines, c.lines) << c.key;
    // The line is looked up by id with no source named, so its source field shows that the id
    // falls in the expected range.
    const auto first = handler_->lineWithNext(std::to_string(total + 1), "");
    const auto last = handler_->lineWithNext(std::to_string(total + c.lines), "");
    ASSERT_TRUE(first.ok() && last.ok()) << c.key;
    EXPECT_EQ(first->front()->source, c.key);
    EXPECT_EQ(first->front()->name, c.first) << c.key;
    EXPECT_EQ(last->front()->source, c.key);
    EXPECT_EQ(last->front()->name, c.last) << c.key;
    total += c.lines;
  }
  // The nine counts add up to 80709, which with 60555 gives the last id of the whole library.
  EXPECT_EQ(total, 141264);
}

TEST_F(RealLibrary, AllSourcesFindAVaaranAndAGhazalLineByFirstLetters) {
  struct Case {
    std::string query;
    std::string source;
    std::string place;
  };
  // The queries are the first letters of the opening words of a line, as spelled out beside them.
  // The ghazal's expected place has no line number, so it names the unit.
  const std::vector<Case> cases{
      {"ਗਜਸਗਮ", "vaaran", "Vaaran 11, 3"},  // ਗੁਰਮੁਖਿ ਜਨਮੁ ਸਕਾਰਥਾ ਗੁਰਸਿਖ ਮਿਲਿ ...
      {"ਹਬਆਦਵ", "ghazals", "Ghazals, Ghazal 1"},  // ਹਵਾਇ ਬੰਦਗੀ ਆਵੁਰਦ ਦਰ ਵਜੂਦ ਮਰਾ
  };
  for (const Case& c : cases) {
    const auto hits = handler_->search({SearchKind::Punjabi, 1}, c.query, kAllSources);
    ASSERT_TRUE(hits.ok() && hits->has_value()) << c.query;
    // Other lines in any source may begin their words with the same letters, so the test asks for
    // one hit with the right source and place, not for an exact list.
    const auto found = std::find_if((*hits)->begin(), (*hits)->end(), [&](const LinePtr& hit) {
      return hit->source == c.source && placeOf(*hit, handler_->sources()) == c.place;
    });
    EXPECT_NE(found, (*hits)->end()) << c.query;
  }
}

}  // namespace
