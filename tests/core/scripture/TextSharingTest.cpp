/*
 * Checks that equal texts are stored once and that this never alters what a line reads. The
 * parameterised test writes a scripture and two composition files, loads them through
 * ScriptureData and compares both the records and the addresses of their names. The TextPool tests
 * then exercise the pool directly, through add for texts that already exist and intern for looking
 * up or creating one.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "CoreFixtures.h"
#include "core/scripture/LineFile.h"
#include "core/scripture/TextPool.h"

namespace {

// One line of a composition file, what it must read back as, and whether its name is the same
// block as the name of scripture line 1 (sharing never changes what a line reads).
struct SharingCase {
  std::string label;
  std::string baniLine;
  LineRecord expected;
  bool sharesScriptureName;
};

// Fields without a parameter stay empty, so the comparison also catches a field set by mistake.
// The OptionalText parameters share one type, so swapped arguments still compile; keep the order
// ang, angPunjabi, name, english, roman.
LineRecord lineOf(std::string_view id, OptionalText ang, OptionalText angPunjabi, OptionalText name,
                  OptionalText english, OptionalText roman) {
  LineRecord line;
  line.id = id;
  line.ang = std::move(ang);
  line.ang_punjabi = std::move(angPunjabi);
  line.name = std::move(name);
  line.english = std::move(english);
  line.roman = std::move(roman);
  return line;
}

// JsonsDirTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BaniTexts : public JsonsDirTest, public testing::WithParamInterface<SharingCase> {};

TEST_P(BaniTexts, BaniLineReadsBackAsWritten) {
  write("varsel.json", kScriptureJson);
  // Two files with the same line: the second shares the first one's texts too.
  const std::string bani = R"({"data": [)" + GetParam().baniLine + "]}";
  write("banis/japji.json", bani);
  write("banis/anand.json", bani);
  ScriptureData handler;
  handler.load(dir_);
  ASSERT_TRUE(handler.scriptureLoaded());
  for (const std::string token : {"japji", "anand"}) {
    const auto lines = handler.linesOfBani(token);
    ASSERT_TRUE(lines.ok()) << token;
    ASSERT_TRUE(lines.value().has_value()) << token;
    ASSERT_EQ(lines.value()->size(), 1u) << token;
    EXPECT_EQ(*lines.value()->front(), GetParam().expected) << token;
  }
  const LineRecord& japji = *handler.linesOfBani("japji").value()->front();
  const LineRecord& anand = *handler.linesOfBani("anand").value()->front();
  // A null name has no characters whose address could be compared.
  if (japji.name) {
    EXPECT_EQ((*japji.name).data(), (*anand.name).data());
  }
  const LineRecord& scripture = *handler.linesOfAng("1").value().front();
  // With a null name the left side is false, which is why the null case expects no sharing.
  EXPECT_EQ(japji.name && (*japji.name).data() == (*scripture.name).data(),
            GetParam().sharesScriptureName);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BaniTexts,
    testing::Values(
        SharingCase{
            "EqualToScriptureLine",
            R"({"id": "1", "ang": "1", "ang_punjabi": "੧", "name": "ਸਤਿ ਨਾਮੁ ਕਰਤਾ",
                        "english": "True Name, the Creator", "roman": "sat naam karataa"})",
            lineOf("1", "1", "੧", "ਸਤਿ ਨਾਮੁ ਕਰਤਾ", "True Name, the Creator", "sat naam karataa"),
            true},
        SharingCase{"BaniOnlyTexts",
                    R"({"id": "1", "ang": "9", "name": "ਕੇਵਲ ਬਾਣੀ", "english": "only here"})",
                    lineOf("1", "9", std::nullopt, "ਕੇਵਲ ਬਾਣੀ", "only here", std::nullopt), false},
        SharingCase{"NameEqualEnglishNot",
                    R"({"id": "2", "ang": "1", "name": "ਸਤਿ ਨਾਮੁ ਕਰਤਾ", "english": "other"})",
                    lineOf("2", "1", std::nullopt, "ਸਤਿ ਨਾਮੁ ਕਰਤਾ", "other", std::nullopt), true},
        SharingCase{"PrefixOfScriptureName", R"({"id": "3", "name": "ਸਤਿ ਨਾਮੁ"})",
                    lineOf("3", std::nullopt, std::nullopt, "ਸਤਿ ਨਾਮੁ", std::nullopt, std::nullopt),
                    false},
        SharingCase{"NullAndEmptyTexts", R"({"id": "4", "name": null, "english": ""})",
                    lineOf("4", std::nullopt, std::nullopt, std::nullopt, "", std::nullopt),
                    false}),
    [](const auto& param) { return param.param.label; });

TEST(TextPool, InternGivesOneBlockPerText) {
  TextPool pool;
  const OptionalText kept("ਸਤਿ");
  pool.add(kept);
  // Adding null stores nothing, so the size at the end is 2: the kept text and "new".
  pool.add(OptionalText());
  EXPECT_EQ((*pool.intern("ਸਤਿ")).data(), (*kept).data());
  const OptionalText first = pool.intern("new");
  EXPECT_EQ((*pool.intern("new")).data(), (*first).data());
  EXPECT_EQ(pool.size(), 2u);
}

TEST(TextPool, KeepsEveryTextThroughGrowth) {
  TextPool pool;
  for (int i = 0; i < 5000; ++i) pool.intern(std::to_string(i));
  EXPECT_EQ(pool.size(), 5000u);
  // The second pass asks for the same 5000 texts, so it must find each one and leave the size as
  // it was.
  for (int i = 0; i < 5000; ++i) EXPECT_EQ(*pool.intern(std::to_string(i)), std::to_string(i));
  EXPECT_EQ(pool.size(), 5000u);
}

}  // namespace
