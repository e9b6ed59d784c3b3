/*
 * Checks how JSON text with a "data" list becomes line records, and what the reader answers when
 * the text is wrong. The string tests call fromJson, whose second argument is only a name for
 * error messages; the layout tests write real files and read them with fromFile, using fromJson on
 * the same content as the reference. One path carries state between calls: fromFile fills a list
 * of offsets, and recordsAt takes that list to read the same lines again. Failures come back as a
 * result with a message, so each test settles ok() before it touches the data or the error.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreFixtures.h"
#include "core/scripture/LineFile.h"
#include "core/scripture/TextPool.h"

namespace {

// The label becomes part of the test's name, so it must be unique and hold only characters
// GoogleTest accepts there, hence no spaces. expectedInMessage is a piece of the message, not the
// whole, so the wording around it may change freely.
struct MalformedCase {
  std::string label;
  std::string json;
  std::string expectedInMessage;
};

class MalformedFile : public testing::TestWithParam<MalformedCase> {};

// The message must carry both the name given to fromJson and the fault, since a user with many
// data files needs to know which one to mend.
TEST_P(MalformedFile, FailsNamingTheFileAndTheFault) {
  const auto parsed = LineFile::fromJson(GetParam().json, "fixture.json");
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.error().message.find("fixture.json"), std::string::npos);
  EXPECT_NE(parsed.error().message.find(GetParam().expectedInMessage), std::string::npos)
      << parsed.error().message;
}

// The cases go inwards: text that does not parse, a wrong top level, a wrong "data", a wrong
// element, then a wrong value under a known key. Elements count from 0, so in [{}, 5] the empty
// object passes as element 0 and the fault is reported for element 1. Null is refused as an
// element, though it is accepted as a field's value or as "data" itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedFile,
    testing::Values(
        MalformedCase{"NotJson", "{\"data\": [", "not valid JSON"},
        MalformedCase{"Empty", "", "not valid JSON"},
        MalformedCase{"TrailingGarbage", "{\"data\": []} x", "not valid JSON"},
        MalformedCase{"InvalidUtf8", "{\"data\": [{\"name\": \"\xFF\"}]}", "not valid JSON"},
        MalformedCase{"TopLevelArray", "[]", "top level is an array"},
        MalformedCase{"TopLevelString", "\"data\"", "top level is a string"},
        MalformedCase{"DataNumber", "{\"data\": 5}", "\"data\" is a number"},
        MalformedCase{"DataObject", "{\"data\": {}}", "\"data\" is an object"},
        MalformedCase{"ElementNumber", "{\"data\": [{}, 5]}", "element 1 of \"data\" is a number"},
        MalformedCase{"ElementNull", "{\"data\": [null]}", "element 0 of \"data\" is null"},
        MalformedCase{"AngNumber", "{\"data\": [{\"id\": \"1\", \"ang\": 5}]}",
                      "\"ang\" is a number"},
        MalformedCase{"NameBoolean", "{\"data\": [{\"name\": true}]}", "\"name\" is a boolean"},
        MalformedCase{"EnglishArray", "{\"data\": [{\"english\": []}]}",
                      "\"english\" is an array"}),
    [](const auto& param) { return param.param.label; });

TEST(LineFile, LineWithOnlyIdAndAngHasNoOtherField) {
  const auto parsed = LineFile::fromJson(R"({"data": [{"id": "7", "ang": "2"}]})", "f");
  ASSERT_TRUE(parsed.ok());
  ASSERT_TRUE(parsed->data.has_value());
  ASSERT_EQ(parsed->data->size(), 1u);
  // Comparing with a whole record built here, not field by field, makes the test fail if the
  // reader sets anything besides id and ang.
  LineRecord expected;
  expected.id = "7";
  expected.ang = "2";
  EXPECT_EQ(*parsed->data->front(), expected);
}

// The key "vishraam" is not the known "vishraams", so its array is skipped; under a known text key
// an array would fail the read, as the EnglishArray case shows.
TEST(LineFile, NullValuesAndUnknownKeysLeaveFieldsEmpty) {
  const auto parsed = LineFile::fromJson(
      R"({"extra": 1, "data": [{"id": "1", "name": null, "vishraam": [1, 2], "roman": "sat"}]})",
      "f");
  ASSERT_TRUE(parsed.ok());
  const LineRecord& line = *parsed->data->front();
  EXPECT_EQ(line.id, "1");
  EXPECT_FALSE(line.name.has_value());
  EXPECT_EQ(line.roman, "sat");
  EXPECT_FALSE(line.firstLetters.has_value());
}

// A missing or null "data" is a successful read without a list, unlike a "data" of the wrong type,
// which is an error. Callers must therefore test has_value() even after ok().
TEST(LineFile, MissingOrNullDataGivesNoList) {
  for (const char* json : {R"({})", R"({"data": null})", R"({"other": []})"}) {
    const auto parsed = LineFile::fromJson(json, "f");
    ASSERT_TRUE(parsed.ok()) << json;
    EXPECT_FALSE(parsed->data.has_value()) << json;
  }
}

TEST(LineFile, KeepsEveryKnownKeyAndTheFileOrder) {
  const auto parsed = LineFile::fromJson(
      R"({"data": [{"id": "1", "ang": "1", "name": "ਸ", "line": "l", "english": "e",
          "pageType": "p", "roman": "r", "punjabi": "pj", "ang_punjabi": "੧",
          "line_punjabi": "lp", "french": "f", "gujarati": "g", "arabic": "a", "odia": "o",
          "telugu": "t", "spanish": "s", "shabadId": "D6Z", "source": "dasam", "vishraams": "0;",
          "devanagari": "स", "shahmukhi": "س", "english_manmohan": "em", "punjabi_manmohan": "pm",
          "punjabi_fareedkot": "pf"},
          {"id": "2"}]})",
      "f");
  ASSERT_TRUE(parsed.ok());
  const LineRecord& line = *parsed->data->at(0);
  // kLineKeys pairs each key with a pointer to its record member, so the loop covers the whole
  // table. A key added there must also get a value in the JSON above, or this check fails and
  // names it.
  for (const auto& [key, field] : kLineKeys) EXPECT_TRUE((line.*field).has_value()) << key;
  EXPECT_EQ(line.ang_punjabi, "੧");
  EXPECT_EQ(line.vishraams, "0;");
  EXPECT_EQ(line.punjabi_fareedkot, "pf");
  EXPECT_EQ(parsed->data->at(1)->id, "2");
}

// A file without shabad ids (written before they were added) reads as before; with them, lines
// of one shabad share one block of its id when the load pools them.
TEST(LineFile, ShabadIdIsReadWhereTheFileHasIt) {
  const auto parsed = LineFile::fromJson(
      R"({"data": [{"id": "1", "name": "ਸ", "shabadId": "D6Z"}, {"id": "2", "shabadId": "D6Z"},
                   {"id": "3", "shabadId": null}, {"id": "4", "name": "ਕ"}]})",
      "f");
  ASSERT_TRUE(parsed.ok());
  const LineList& lines = *parsed->data;
  EXPECT_EQ(lines[0]->shabadId, "D6Z");
  EXPECT_EQ(lines[0]->name, "ਸ");
  EXPECT_FALSE(lines[2]->shabadId.has_value());
  LineRecord without;
  without.id = "4";
  without.name = "ਕ";
  EXPECT_EQ(*lines[3], without);

  // Equal text would compare equal without any sharing, so the check is on the data() pointers.
  // The last argument names the pool and the keys whose texts go through it, here shabadId alone.
  TextPool pool;
  const auto pooled = LineFile::fromJson(
      R"({"data": [{"id": "1", "shabadId": "D6Z"}, {"id": "2", "shabadId": "D6Z"}]})", "f",
      {&pool, lineKeySet({"shabadId"})});
  ASSERT_TRUE(pooled.ok());
  EXPECT_EQ((*pooled->data->at(0)->shabadId).data(), (*pooled->data->at(1)->shabadId).data());
}

TEST(LineFile, MissingFileFailsNamingIt) {
  const auto parsed = LineFile::fromFile("/nonexistent/varsel.json");
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.error().message.find("/nonexistent/varsel.json"), std::string::npos);
}

// JsonsDirTest supplies the folder dir_ and write(), which puts a file into it.
class DataFileLayouts : public JsonsDirTest {};

// The layout the data build writes is read a line at a time; other layouts, and faults in that
// one, read as the whole file does.
TEST_F(DataFileLayouts, EveryLayoutReadsTheSame) {
  // The two records differ in their fields, and only the second has a source, which lets the loop
  // below tell that both were read and in the right order.
  const std::string a = R"({"id":"1","ang":"1","name":"ਸ","shabadId":"A"})";
  const std::string b = R"({"id":"2","ang":"1","name":"ਕ","line":null,"source":"dasam"})";
  struct Case {
    std::string label;
    std::string text;
    std::string error;  // in the message; "" reads
  };
  // The first three texts hold the same two records and differ only in white space and line
  // breaks. Each of the others keeps one record to a line and breaks one thing: for "a comma too
  // many" that is the comma after the second record, just before the closing bracket.
  const std::vector<Case> cases{
      {"the data build's layout", "{\"data\":[\n" + a + ",\n" + b + "\n]}\n", ""},
      {"one line", "{\"data\":[" + a + "," + b + "]}", ""},
      {"spaced", "{ \"data\": [\n  " + a + ",\n  " + b + "\n] }\n", ""},
      {"a missing comma", "{\"data\":[\n" + a + "\n" + b + "\n]}\n", "not valid JSON"},
      {"a comma too many", "{\"data\":[\n" + a + ",\n" + b + ",\n]}\n", "not valid JSON"},
      {"a number", "{\"data\":[\n" + a + ",\n{\"id\":2}\n]}\n", "\"id\" is a number"},
      {"text after the end", "{\"data\":[\n" + a + "\n]}\nx\n", "not valid JSON"},
  };
  for (const Case& c : cases) {
    write("f.json", c.text);
    const auto parsed = LineFile::fromFile(dir_ / "f.json");
    // A failed read has no records to compare, so a fault case ends here once its message is
    // checked.
    if (!c.error.empty()) {
      ASSERT_FALSE(parsed.ok()) << c.label;
      EXPECT_NE(parsed.error().message.find(c.error), std::string::npos)
          << c.label << ": " << parsed.error().message;
      continue;
    }
    ASSERT_TRUE(parsed.ok()) << c.label << ": " << parsed.error().message;
    const auto whole = LineFile::fromJson(c.text, "f.json");
    ASSERT_TRUE(whole.ok());
    ASSERT_EQ(parsed->data->size(), 2U) << c.label;
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(*parsed->data->at(k), *whole->data->at(k)) << c.label << " line " << k;
    }
    EXPECT_EQ(parsed->data->at(1)->source, "dasam") << c.label;
  }
}

// A load that leaves the shown texts out keeps none of them, says which keys hold text, and reads
// them again whole; a line written before those keys existed reads as it did.
TEST_F(DataFileLayouts, ShownTextsAreLeftOutAndReadAgain) {
  // The first line has a value for each key that is to be left out, the second for none of them.
  const std::string withShownTexts =
      R"({"id":"1","name":"ਸ","shabadId":"A","vishraams":"0; 2,","devanagari":"स",)"
      R"("shahmukhi":"س","english_manmohan":"em","punjabi_manmohan":"pm","punjabi_fareedkot":"pf"})";
  const std::string older = R"({"id":"2","name":"ਕ","shabadId":"A"})";
  write("f.json", "{\"data\":[\n" + withShownTexts + ",\n" + older + "\n]}\n");
  std::vector<std::uint64_t> offsets;
  std::uint32_t keysWithText = 0;
  // The empty second argument means no pooling. The third gives the keys to leave out and where to
  // store the line offsets and the set of left-out keys that hold text.
  const auto parsed =
      LineFile::fromFile(dir_ / "f.json", {}, {kShownTextKeys, &offsets, &keysWithText});
  ASSERT_TRUE(parsed.ok()) << parsed.error().message;
  ASSERT_EQ(parsed->data->size(), 2U);
  const LineRecord& kept = *parsed->data->at(0);
  EXPECT_EQ(kept.name, "ਸ");
  for (const auto& [key, field] : kLineKeys) {
    // lineKeySet({key}) is the bit of this one key, so the masked value is nonzero exactly when
    // the key belongs to the shown texts. Other keys are not restricted by this check.
    const bool shownOnly = (kShownTextKeys & lineKeySet({key})) != 0;
    EXPECT_FALSE(shownOnly && (kept.*field).has_value()) << key;
  }
  // The name has text too, yet the mask equals kShownTextKeys, so it reports only keys that were
  // left out.
  EXPECT_EQ(keysWithText, kShownTextKeys);

  // The offsets belong to the file as it was when fromFile read it, so the file must stay
  // unchanged between the two calls. Record k of the answer is the line at offset k.
  const auto whole = LineFile::recordsAt(dir_ / "f.json", offsets);
  const auto expected =
      LineFile::fromJson("{\"data\":[" + withShownTexts + "," + older + "]}", "f");
  ASSERT_TRUE(whole.ok() && expected.ok());
  for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(*whole->at(k), *expected->data->at(k)) << k;
  EXPECT_EQ(whole->at(0)->english_manmohan, "em");
  EXPECT_FALSE(whole->at(1)->devanagari.has_value());
}

}  // namespace
