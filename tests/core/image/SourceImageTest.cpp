/*
 * Checks that a scripture index written as a binary image reads back with the same lines, columns,
 * postings and lookups, and that an image which does not fit is refused with a reason. The first
 * tests write and open images in memory, through an aligned copy of the bytes; later ones go
 * through files, a stamp taken from the data file, and the loader that falls back to that file.
 * The stamp given when opening has to match the one given when writing. The damage cases edit
 * bytes at fixed places in the header and directory, so they depend on the image's layout.
 */
#include "core/image/SourceImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "CoreFixtures.h"
#include "TarvikVersion.h"
#include "core/image/MappedFile.h"
#include "core/library/SearchText.h"
#include "core/scripture/LineFile.h"

namespace {

using Ids = std::vector<std::string>;

// Lines with an absent and an empty text, shown-only texts, two shabads and Gurmukhi angs.
constexpr std::string_view kLinesJson = R"({"data": [
  {"id": "1", "ang": "1", "ang_punjabi": "੧", "name": "ਸਤਿ ਨਾਮੁ ਕਰਤਾ", "shabadId": "AAA",
   "english": "True Name", "punjabi": "ਸੱਚਾ ਨਾਮ", "vishraams": "1:v", "roman": null},
  {"id": "2", "ang": "1", "ang_punjabi": "੧", "name": "ਸਸਿ ਸਬਦੁ", "shabadId": "AAA",
   "english": "", "devanagari": "ससि सबदु"},
  {"id": "3", "ang": "2", "ang_punjabi": "੨", "name": "ਏਕੋ  ਨਾਮੁ", "shabadId": "BBB",
   "english": "The Word of GOD", "source": "dasam"},
  {"id": "10", "ang": "10", "name": "ਕਰਮ", "shabadId": "BBB"}
]})";

// In-memory images are written with this stamp. Opening one with a stamp that differs in the
// version or in the second member has to fail as other data.
const ImageStamp kStamp{"4.8.7", 1234, 1700000000};

// Parses the fixture afresh on each call, since build takes the data by move. The check is an
// EXPECT because gtest's ASSERT can only return from a void function.
ScriptureIndex fixtureIndex() {
  auto file = LineFile::fromJson(kLinesJson, "fixture.json");
  EXPECT_TRUE(file.ok()) << file.error().message;
  return ScriptureIndex::build(*std::move(file->data), ScriptureIndex::Hits::Whole);
}

// The line as an image gives it back: every text, and the first letters of its name.
LineRecord withFirstLetters(LineRecord line) {
  // A line without a name keeps its first letters unset. The record is a copy, so the index it
  // came from is not changed.
  if (line.name) line.firstLetters = SearchText::firstLetters(*line.name);
  return line;
}

// Collecting the texts lets two columns be compared text by text, with gtest printing the texts
// that differ.
std::vector<std::string_view> textsOf(const FlatTextsView& column) {
  std::vector<std::string_view> texts;
  for (std::size_t i = 0; i < column.size(); ++i) texts.push_back(column.at(i));
  return texts;
}

std::vector<std::uint64_t> prefixesOf(const FlatTextsView& column) {
  return {column.prefixes().begin(), column.prefixes().end()};
}

std::vector<std::uint32_t> numbers(std::span<const std::uint32_t> span) {
  return {span.begin(), span.end()};
}

// The image of index opened again gives every line and every lookup as the index does.
void expectSameAsIndex(const ScriptureIndex& index, const SourceImage& image) {
  // The counts are compared first because the loop reads both sides by the same position. A failed
  // ASSERT leaves this helper alone; the calling test runs on.
  ASSERT_EQ(image.lineCount(), index.lines.size());
  for (std::uint32_t i = 0; i < index.lines.size(); ++i) {
    // The expected record has its first letters filled in from the name, so the image has to give
    // them here along with all the keys.
    const auto line = image.line(i, SourceImage::kAllKeys, true);
    ASSERT_TRUE(line.ok()) << line.error().message;
    ASSERT_EQ(*line, withFirstLetters(*index.lines[i])) << "line " << i;
  }
  EXPECT_EQ(textsOf(image.foldedFirstLetters()), textsOf(index.foldedFirstLetters.view()));
  EXPECT_EQ(textsOf(image.compactLowerNames()), textsOf(index.compactLowerNames.view()));
  EXPECT_EQ(textsOf(image.lowerEnglish()), textsOf(index.lowerEnglish.view()));
  // The prefixes are stored beside the texts and searched on their own, so equal texts would not
  // show that a prefix was written wrongly.
  EXPECT_EQ(prefixesOf(image.foldedFirstLetters()), prefixesOf(index.foldedFirstLetters.view()));
  EXPECT_EQ(prefixesOf(image.compactLowerNames()), prefixesOf(index.compactLowerNames.view()));
  EXPECT_EQ(prefixesOf(image.lowerEnglish()), prefixesOf(index.lowerEnglish.view()));
  // The postings find what a scan of their column finds.
  for (const char* needle : {"god", "the", "lord of", "guru's", "nanak", "ee", "e", "zzz", "é"}) {
    const auto found = image.englishPostings().linesContaining(image.lowerEnglish(), needle);
    // Postings answer when their column has any bytes, and give no value when it is empty. A
    // needle found nowhere, such as "zzz", must still give a list, an empty one, because no value
    // means something else: that the caller has to scan.
    ASSERT_EQ(found.has_value(), !image.lowerEnglish().buffer().empty()) << needle;
    if (found) {
      EXPECT_EQ(*found, index.lowerEnglish.linesContaining(needle)) << needle;
    }
  }
  for (const char* name : {"ਹਰਿ", "ਨਾਮੁ ", "ਸਤਿਗੁਰ", "ਹ", "ਕੇ", "ੴ", "ਖ਼"}) {
    // Names are searched in compact form, so the needle goes through the same conversion first;
    // one of the needles ends in a space to exercise it.
    const std::string needle = SearchText::compactForm(name);
    const auto found = image.namesPostings().linesContaining(image.compactLowerNames(), needle);
    ASSERT_EQ(found.has_value(), !image.compactLowerNames().buffer().empty()) << name;
    if (found) {
      EXPECT_EQ(*found, index.compactLowerNames.linesContaining(needle)) << name;
    }
  }
  EXPECT_EQ(numbers(image.firstLinesById()), index.firstLinesById);
  EXPECT_EQ(numbers(image.shabadStarts()), index.shabadStarts);
  for (const auto* angs : {&index.linesByAng, &index.linesByAngPunjabi}) {
    for (const auto& [ang, lines] : *angs) {
      std::vector<std::string> ids;
      // The image gives line numbers while the index maps an ang to line records, so both are
      // turned into ids before comparing. The address of the map tells which of the two angs to
      // ask the image for.
      for (const std::uint32_t line : image.linesOfAng(ang, angs == &index.linesByAngPunjabi))
        ids.push_back(index.lines[line]->id.value_or(""));
      EXPECT_EQ(ids, idsOf(lines)) << ang;
    }
  }
  EXPECT_EQ(image.everyLineHasName(), index.everyLineHasName);
  EXPECT_EQ(image.everyLineHasEnglish(), index.everyLineHasEnglish);
  EXPECT_EQ(image.everyLineHasAng(), index.everyLineHasAng);
  EXPECT_EQ(image.everyLineHasAngPunjabi(), index.everyLineHasAngPunjabi);
  EXPECT_EQ(image.keysWithText(), index.keysWithText);
}

// An image's bytes where SourceImage reads them: eight-byte aligned, as a mapping is.
struct AlignedBytes {
  // A vector of 64-bit words is what gives the eight-byte alignment; a std::string does not
  // promise it.
  std::vector<std::uint64_t> words;
  // The length in bytes is kept apart because the words are rounded up: 9 bytes take (9 + 7) / 8 =
  // 2 words, 16 bytes. Passing on the 7 spare zeros would make the image longer than written,
  // which is refused.
  std::size_t size;
  explicit AlignedBytes(std::string_view bytes)
      : words((bytes.size() + 7) / 8), size(bytes.size()) {
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(words.data()));
  }
  // The span points into words, so this object has to outlive the image opened on it.
  std::span<const char> span() const { return {reinterpret_cast<const char*>(words.data()), size}; }
};

TEST(SourceImage, GivesBackEveryLineAndLookup) {
  const ScriptureIndex index = fixtureIndex();
  const AlignedBytes bytes(SourceImage::write(index, kStamp));
  const auto image = SourceImage::open(bytes.span(), kStamp);
  ASSERT_TRUE(image.ok()) << image.error().message;
  expectSameAsIndex(index, *image);
  // Positions count from 0 and are not ids: id "10" is the fourth line, position 3. Ordered as
  // text it falls between "1" and "2", so this also tries a lookup where id order and file order
  // differ.
  EXPECT_EQ(image->lineWithId("10"), std::optional<std::uint32_t>(3));
  // There are four lines but none with the id "4", so a position taken for an id would show here.
  EXPECT_EQ(image->lineWithId("4"), std::nullopt);
  EXPECT_TRUE(image->linesOfAng("11").empty());
  // Only the texts asked for.
  const auto reduced = image->line(0, lineKeySet({"id", "name"}));
  ASSERT_TRUE(reduced.ok());
  EXPECT_EQ(reduced->id, "1");
  EXPECT_EQ(reduced->name, "ਸਤਿ ਨਾਮੁ ਕਰਤਾ");
  EXPECT_FALSE(reduced->punjabi.has_value());
  EXPECT_FALSE(reduced->firstLetters.has_value());
  // Positions run from 0 to 3, so 4 is the first one past the end, and it gives an error.
  EXPECT_FALSE(image->line(4).ok());
}

// A damaged image, or one of another version or other data, is refused with why; a damaged text
// refuses only its own line.
struct Damage {
  // Becomes part of the test's name once its spaces are replaced, so it has to differ from the
  // other cases' names.
  const char* name;
  // Changes the written bytes in place and may also change their number; cases that differ by
  // stamp alone leave them as they are.
  std::function<void(std::string&)> apply;
  // The stamp used to open the image. The image itself is written with kStamp in all cases.
  ImageStamp stamp = kStamp;
  // A part of the error message that must appear, so that a case cannot pass by being refused for
  // another reason.
  const char* why;
};

class DamagedImage : public testing::TestWithParam<Damage> {};

// Where the records start: the first section, named first in the directory.
std::size_t recordsOffset(const std::string& image) {
  std::uint64_t offset;
  // The directory begins at byte 128 and an entry holds its section's offset 8 bytes in. The value
  // is copied out with memcpy because a string's bytes need not be aligned for a 64-bit read.
  std::memcpy(&offset, image.data() + 128 + 8, 8);
  return offset;
}

TEST_P(DamagedImage, IsRefusedSayingWhy) {
  std::string written = SourceImage::write(fixtureIndex(), kStamp);
  GetParam().apply(written);
  // The aligned copy is made after the damage, so its size follows any bytes cut or added.
  const AlignedBytes bytes(written);
  const auto image = SourceImage::open(bytes.span(), GetParam().stamp);
  ASSERT_FALSE(image.ok());
  EXPECT_NE(image.error().message.find(GetParam().why), std::string::npos) << image.error().message;
}

// Sizes and positions follow the layout: the version is written at byte 8, a cut to 100 bytes
// falls before the directory at 128, and a cut to 200 falls inside it. The last two cases change
// no byte; they open a sound image with a stamp that differs in one member.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedImage,
    testing::Values(
        Damage{"empty", [](std::string& b) { b.clear(); }, kStamp, "truncated"},
        Damage{"wrong magic", [](std::string& b) { b[0] = 'X'; }, kStamp, "wrong magic"},
        Damage{"newer version", [](std::string& b) { b[8] = SourceImage::kFormatVersion + 1; },
               kStamp, "newer"},
        Damage{"older version", [](std::string& b) { b[8] = SourceImage::kFormatVersion - 1; },
               kStamp, "older"},
        Damage{"cut in the header", [](std::string& b) { b.resize(100); }, kStamp, "truncated"},
        Damage{"cut in the directory", [](std::string& b) { b.resize(200); }, kStamp, "truncated"},
        Damage{"cut in the tables", [](std::string& b) { b.resize(b.size() / 2); }, kStamp,
               "truncated"},
        Damage{"cut by a byte", [](std::string& b) { b.pop_back(); }, kStamp, "truncated"},
        Damage{"a byte more", [](std::string& b) { b.push_back('\0'); }, kStamp, "longer"},
        Damage{"a flipped byte in the records",
               [](std::string& b) { b[recordsOffset(b) + 5] ^= 0x10; }, kStamp, "checksum"},
        Damage{"a flipped byte in the directory", [](std::string& b) { b[128 + 30] ^= 1; }, kStamp,
               "checksum"},
        Damage{"a section past the end",
               [](std::string& b) {
                 // Eight bytes past the end is out of bounds for a section of any length. The
                 // stored checksum is not updated, so this case also needs the bounds to be
                 // reported ahead of a checksum mismatch.
                 const std::uint64_t past = b.size() + 8;
                 std::memcpy(b.data() + 128 + 8, &past, 8);
               },
               kStamp, "out of bounds"},
        Damage{"other data", [](std::string&) {}, ImageStamp{"4.8.8", 1234, 1700000000},
               "other data"},
        Damage{"a changed data file", [](std::string&) {}, ImageStamp{"4.8.7", 1235, 1700000000},
               "other data"}),
    [](const testing::TestParamInfo<Damage>& param) {
      // Gtest accepts letters, digits and underscores in a parameter's name, so the spaces have to
      // go.
      std::string name = param.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

TEST(SourceImage, DamagedTextRefusesOnlyItsLine) {
  std::string written = SourceImage::write(fixtureIndex(), kStamp);
  // The devanagari text of line 2 stands in the text block alone.
  const std::size_t at = written.find("ससि");
  // Without this check a missing text would make the next line write at a meaningless position.
  ASSERT_NE(at, std::string::npos);
  // The first letter is the bytes E0 A4 B8; flipping the lowest bit of the second gives E0 A5 B8,
  // which is still valid UTF-8 but another letter. A check of the encoding alone would let it
  // through.
  written[at + 1] ^= 0x01;
  const AlignedBytes bytes(written);
  const auto image = SourceImage::open(bytes.span(), kStamp);
  // Opening succeeds although a text is damaged: the text is checked when its line is read, so the
  // other lines stay usable.
  ASSERT_TRUE(image.ok()) << image.error().message;
  const auto damaged = image->line(1);
  ASSERT_FALSE(damaged.ok());
  EXPECT_NE(damaged.error().message.find("not as written"), std::string::npos);
  for (const std::uint32_t line : {0U, 2U, 3U}) EXPECT_TRUE(image->line(line).ok()) << line;
}

// An image written beside its data file maps and reads as the file's lines; once the file
// changes, the image is refused as made from other data.
class ImageBesideItsFile : public JsonsDirTest {};

TEST_F(ImageBesideItsFile, MapsUntilTheFileChanges) {
  const std::filesystem::path json = dir_ / "varsel.json";
  write("varsel.json", kLinesJson);
  const std::filesystem::path imagePath = SourceImage::pathFor(json);
  EXPECT_EQ(imagePath.filename(), "varsel.image");
  ASSERT_TRUE(SourceImage::writeFile(json, imagePath, "v1").ok());
  // No file under the partial name may be left behind once writing has succeeded.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "varsel.image.partial"));
  const auto mapped = MappedFile::open(imagePath);
  ASSERT_TRUE(mapped.ok()) << mapped.error().message;
  const auto stamp = SourceImage::stampOf(json, "v1");
  ASSERT_TRUE(stamp.ok());
  const auto image = SourceImage::open(mapped->bytes(), *stamp);
  ASSERT_TRUE(image.ok()) << image.error().message;
  expectSameAsIndex(fixtureIndex(), *image);

  // An install or a package keeps the file's time in whole seconds only: the image still opens.
  const auto written = std::filesystem::last_write_time(json);
  // The image is stamped while the file's time is 0.7 seconds into a second, then the time is set
  // back to the start of that same second. Opening must still work, so a difference below one
  // second may not count as other data.
  const auto second = std::chrono::floor<std::chrono::seconds>(written);
  std::filesystem::last_write_time(json, second + std::chrono::milliseconds(700));
  ASSERT_TRUE(SourceImage::writeFile(json, imagePath, "v1").ok());
  std::filesystem::last_write_time(json, second);
  const auto installed = MappedFile::open(imagePath);
  ASSERT_TRUE(installed.ok());
  EXPECT_TRUE(SourceImage::open(installed->bytes(), *SourceImage::stampOf(json, "v1")).ok());

  // The added newline changes no line, only the file itself, so the refusal has to come from the
  // stamp and not from comparing contents.
  write("varsel.json", std::string(kLinesJson) + "\n");
  const auto changed = SourceImage::open(mapped->bytes(), *SourceImage::stampOf(json, "v1"));
  ASSERT_FALSE(changed.ok());
  EXPECT_NE(changed.error().message.find("other data"), std::string::npos);
  EXPECT_FALSE(MappedFile::open(dir_ / "missing.image").ok());
}

// Every source of the shipped data, loaded whole from its file, gives back every field of every
// line from its image.
TEST(SourceImage, RoundTripsTheRealData) {
  const std::filesystem::path jsons(TARVIK_JSONS_DIR);
  // The data is built separately; without it the test is skipped rather than failed.
  if (!std::filesystem::exists(jsons / "varsel.json")) GTEST_SKIP() << "no built data";
  std::vector<std::filesystem::path> files{jsons / "varsel.json"};
  for (const auto& entry : std::filesystem::directory_iterator(jsons / "sources")) {
    // sources.json lists the sources and holds no lines, so it cannot be loaded as a line file.
    if (entry.path().extension() == ".json" && entry.path().filename() != "sources.json")
      files.push_back(entry.path());
  }
  for (const auto& file : files) {
    // The shared helper reports line numbers and needles but not the file, so the trace adds it to
    // any failure.
    SCOPED_TRACE(file.string());
    auto loaded = LineFile::fromFile(file);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    const ScriptureIndex index =
        ScriptureIndex::build(*std::move(loaded->data), ScriptureIndex::Hits::Whole);
    // The fixed stamp serves for real files too, because the same one is used to write and to
    // open.
    const AlignedBytes bytes(SourceImage::write(index, kStamp));
    const auto image = SourceImage::open(bytes.span(), kStamp);
    ASSERT_TRUE(image.ok()) << image.error().message;
    expectSameAsIndex(index, *image);
  }
}

// The scripture loads from its image when the image is sound, and from its data file, saying why
// once, when it is not: a damaged image never stops the load and never gives other lines.
struct Fallback {
  const char* name;
  // Edits the bytes of the image alone. The data file beside it stays sound, which is what the
  // load falls back to.
  std::function<void(std::string&)> damage;
  const char* why;  // "" when the image is read
};

class ScriptureFromImage : public testing::TestWithParam<Fallback> {
 protected:
  void SetUp() override {
    // The fixture's address takes the place of the test's name, since the name of a parameterised
    // test contains a slash and would add a folder level.
    dir_ = std::filesystem::temp_directory_path() /
           ("tarvik-image-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()) +
            "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_P(ScriptureFromImage, LoadsSearchableEitherWay) {
  const std::filesystem::path json = dir_ / "varsel.json";
  std::ofstream(json) << kLinesJson;
  const std::filesystem::path imagePath = SourceImage::pathFor(json);
  // The version has to be the one the loader expects; with another, even the sound image would be
  // refused as made from other data.
  ASSERT_TRUE(SourceImage::writeFile(json, imagePath, TARVIK_IMAGE_DATA_VERSION).ok());
  std::string bytes;
  {
    // The inner scope closes the reading stream before the same file is truncated and written
    // again.
    std::ifstream in(imagePath, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  GetParam().damage(bytes);
  std::ofstream(imagePath, std::ios::binary | std::ios::trunc) << bytes;

  ScriptureData handler;
  // The load has to succeed in all cases; whether the image was used shows in the notes alone.
  ASSERT_TRUE(handler.loadScripture(json).ok());
  const std::string why = GetParam().why;
  if (why.empty()) {
    EXPECT_TRUE(handler.imageNotes().empty());
  } else {
    ASSERT_EQ(handler.imageNotes().size(), 1U);
    EXPECT_NE(handler.imageNotes()[0].find(why), std::string::npos) << handler.imageNotes()[0];
  }
  // The same answers either way: searches, a line with its next, an ang, a hit made whole.
  EXPECT_EQ(idsOfHits(handler.findHits({SearchKind::Punjabi, 1}, "ਸ")), (Ids{"1", "2"}));
  EXPECT_EQ(idsOfHits(handler.findHits({SearchKind::Punjabi, 3}, "ਨਾਮੁ")), (Ids{"1", "3"}));
  // A line without English fails the English search, as it does in the data file.
  EXPECT_FALSE(handler.findHits({SearchKind::English, 1}, "god").ok());
  EXPECT_EQ(idsOfHits(handler.findHits({SearchKind::Ang, 1}, "1")), (Ids{"1", "2"}));
  const auto lines = handler.lineWithNext("2", "");
  ASSERT_TRUE(lines.ok()) << lines.error().message;
  EXPECT_EQ(idsOf(*lines), (Ids{"2", "3"}));
  EXPECT_EQ(lines->at(0)->devanagari, "ससि सबदु");
  const auto hit = handler.findHits({SearchKind::Punjabi, 1}, "ਸਨਕ");
  const auto whole = handler.wholeLine((*hit)->at(0));
  ASSERT_TRUE(whole.ok());
  EXPECT_EQ((*whole)->punjabi, "ਸੱਚਾ ਨਾਮ");
  EXPECT_EQ(handler.placeOf("2", ""), "Ang 1");
}

// The version written here, 9, has to stay above SourceImage::kFormatVersion for its case to mean
// a newer image.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptureFromImage,
    testing::Values(
        Fallback{"sound", [](std::string&) {}, ""},
        Fallback{"wrong magic", [](std::string& b) { b[1] = 'x'; }, "wrong magic"},
        Fallback{"newer version", [](std::string& b) { b[8] = 9; }, "newer"},
        Fallback{"truncated", [](std::string& b) { b.resize(b.size() - 9); }, "truncated"},
        Fallback{"cut to the header", [](std::string& b) { b.resize(128); }, "truncated"},
        Fallback{"flipped byte in a table", [](std::string& b) { b[recordsOffset(b) + 9] ^= 0x40; },
                 "checksum"},
        Fallback{"offsets out of range",
                 [](std::string& b) {
                   // Directory entries are 24 bytes apart, so 128 + 24 + 8 is the offset field of
                   // the second one. An offset of 2 to the power 40 lies far beyond so small an
                   // image.
                   const std::uint64_t far = 1ULL << 40;
                   std::memcpy(b.data() + 128 + 24 + 8, &far, 8);
                 },
                 "out of bounds"},
        Fallback{"empty", [](std::string& b) { b.clear(); }, "truncated"}),
    [](const testing::TestParamInfo<Fallback>& param) {
      std::string name = param.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// A data folder without images (one given on the command line): the load parses the files, and
// writes their images into the cache folder for the next load, which maps them.
TEST(ScriptureFromImageFile, ParsedFilesGetAnImageInTheCache) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("tarvik-cache-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()));
  // The data folder alone is made here; the cache folder has to come into being through the code
  // under test.
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data" / "varsel.json") << kLinesJson;
  ScriptureData first;
  // The cache is set before the load, because the load looks there for an image.
  first.setImageCache(dir / "cache");
  ASSERT_TRUE(first.loadScripture(dir / "data" / "varsel.json").ok());
  // The load records which files it had to parse; writing their images is a separate call made
  // later.
  ASSERT_EQ(first.imageLoading().parsedFiles.size(), 1U);
  EXPECT_NE(first.imageNotes()[0].find("there is no image; "), std::string::npos)
      << first.imageNotes()[0];
  const auto written = first.imageLoading().writeCachedImages();
  ASSERT_EQ(written.size(), 1U);
  // Searching backwards from position 0 can match at the start alone, so this asks whether the
  // message begins with "wrote ".
  EXPECT_EQ(written[0].rfind("wrote ", 0), 0U) << written[0];

  // A second handler shares nothing with the first but the folders, so an empty list of parsed
  // files shows that the cached image was read.
  ScriptureData second;
  second.setImageCache(dir / "cache");
  ASSERT_TRUE(second.loadScripture(dir / "data" / "varsel.json").ok());
  EXPECT_TRUE(second.imageNotes().empty());
  EXPECT_TRUE(second.imageLoading().parsedFiles.empty());
  EXPECT_EQ(idsOfHits(second.findHits({SearchKind::Punjabi, 1}, "ਸ")), (Ids{"1", "2"}));
  // Without a cache folder nothing is written.
  ImageLoading uncached;
  uncached.parsedFiles.push_back(dir / "data" / "varsel.json");
  EXPECT_TRUE(uncached.writeCachedImages().empty());
  std::filesystem::remove_all(dir);
}

TEST(ScriptureFromImageFile, MissingImageIsNotedOnce) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("tarvik-no-image-" + std::to_string(testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "varsel.json") << kLinesJson;
  ScriptureData handler;
  EXPECT_TRUE(handler.loadScripture(dir / "varsel.json").ok());
  ASSERT_EQ(handler.imageNotes().size(), 1U);
  // With no cache set, the note says that the data file is read. The text after the semicolon is
  // what the handler with a cache is not checked for.
  EXPECT_NE(handler.imageNotes()[0].find("varsel.image: there is no image; its data file is read"),
            std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
