/*
 * Packs the lines, texts and search tables of a ScriptureIndex into one binary image, and reads
 * them back in place from the image's bytes. Writing numbers each distinct text, builds a
 * fixed-size record for a line from those numbers, and hands the sections to ImageBuilder, which
 * lays them out behind a header and a directory. Opening checks the header, the stamp of the
 * source data, the section bounds, the checksum and then the tables' contents, in that order,
 * because later steps read through what earlier ones have checked. The lookups afterwards use
 * spans over the caller's bytes, so those must outlive the SourceImage. A line's texts are checked
 * against its record's checksum when the line is read whole.
 */
#include "core/image/SourceImage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "core/image/Checksum.h"
#include "core/library/ScriptureIndex.h"
#include "core/library/SearchText.h"
#include "core/library/SequencePostings.h"
#include "core/scripture/LineFile.h"

// Numbers and structs are copied or viewed as raw bytes with no swapping, so another byte order
// would misread them.
static_assert(std::endian::native == std::endian::little,
              "images are written and read in little-endian order");

namespace {

// The closing "\r\n" makes a copy whose line ends were translated fail the comparison in open.
constexpr std::array<char, 8> kMagic{'T', 'V', 'K', 'I', 'M', 'G', '\r', '\n'};
// Stands in a record where the line has no such text, and is mixed into the line's checksum in the
// same case. It is tested before the bounds check on text numbers, so an absent text does not
// count as damage.
constexpr std::uint32_t kAbsent = 0xFFFFFFFF;
// A record: the text number of each key of kLineKeys, of the first letters, and the checksum of
// the line's texts.
constexpr std::size_t kFirstLettersField = kLineKeys.size();
constexpr std::size_t kChecksumField = kLineKeys.size() + 1;
// Records have no separators: line i begins at word i * kRecordWords, so a new key in kLineKeys
// moves all of them and changes the format.
constexpr std::size_t kRecordWords = kLineKeys.size() + 2;

// Copied to and from the image as raw bytes, so the order and widths of the fields are the file
// format. The numbers fill 64 bytes without padding and dataVersion the other 64.
struct Header {
  std::array<char, 8> magic;
  std::uint32_t formatVersion;
  std::uint32_t headerBytes;
  // The whole image, padding included. open compares it with the bytes it was given, to tell a
  // truncated image from an overlong one.
  std::uint64_t fileBytes;
  // Of the header (with this field 0), the directory and every section but the text block, whose
  // texts the records' checksums cover line by line.
  std::uint64_t checksum;
  std::uint64_t sourceBytes;
  // Whole seconds since the epoch of the file clock, as stampOf rounds them.
  std::int64_t sourceModified;
  std::uint32_t sectionCount;
  std::uint32_t lineCount;
  std::uint32_t flags;
  std::uint32_t keysWithText;
  std::array<char, 64> dataVersion;
};
// Padding would also enter the checksum, which hashes the struct's raw bytes, so a change of
// layout must not go unnoticed.
static_assert(sizeof(Header) == 128);

// Where one section lies: offset counts from the start of the image, and bytes leaves out the
// padding that follows.
struct SectionEntry {
  std::uint32_t kind;
  std::uint32_t reserved;
  std::uint64_t offset;
  std::uint64_t bytes;
};
static_assert(sizeof(SectionEntry) == 24);

// The sections, in the order the directory lists them.
enum Section : std::uint32_t {
  // Kinds count from 1 without gaps, so a section's entry is at kind - 1. Their order also carries
  // meaning, since the code reaches neighbours by arithmetic: a block follows its starts, ang
  // keys, starts and lines stand together, postings follow their sequences, and the prefixes keep
  // the order of the columns.
  kRecords = 1,
  kTextStarts,
  kTextBlock,
  kFirstLettersStarts,
  kFirstLettersBlock,
  kNamesStarts,
  kNamesBlock,
  kEnglishStarts,
  kEnglishBlock,
  kFirstLinesById,
  kShabadStarts,
  kAngKeys,
  kAngStarts,
  kAngLines,
  kAngPunjabiKeys,
  kAngPunjabiStarts,
  kAngPunjabiLines,
  kFirstLettersPrefixes,
  kNamesPrefixes,
  kEnglishPrefixes,
  kEnglishSequences,
  kEnglishPostings,
  kNamesSequences,
  kNamesPostings,
  kSectionEnd,
};
constexpr std::uint32_t kSectionCount = kSectionEnd - 1;

// The checksum of a line's texts, field by field: an absent text and an empty one differ.
std::uint32_t lineChecksum(
    const std::array<std::optional<std::string_view>, kChecksumField>& texts) {
  // Each result seeds the next, so the order of the fields counts. checksum::of mixes in the
  // length first, so "ab" then "c" is hashed differently from "a" then "bc".
  std::uint64_t hash = 0;
  for (const auto& text : texts)
    hash = text ? checksum::of(*text, hash) : checksum::mix(hash, kAbsent);
  return checksum::folded(hash);
}

// Sections the header's checksum leaves out: read in part by a search or a shown line, they are
// checked a text or a list at a time as they are read.
bool checkedAsRead(std::uint32_t kind) {
  return kind == kTextBlock || kind == kEnglishPostings || kind == kNamesPostings;
}

// The checksum the header holds: of the header (its checksum taken as 0), the directory and every
// section but those checked as read.
std::uint64_t tablesChecksum(Header header, std::string_view image,
                             std::span<const SectionEntry> entries) {
  // header is a copy, so zeroing the field leaves the caller's checksum in place for the
  // comparison in open.
  header.checksum = 0;
  std::uint64_t hash = checksum::of({reinterpret_cast<const char*>(&header), sizeof header});
  hash = checksum::of(image.substr(sizeof header, entries.size_bytes()), hash);
  for (const SectionEntry& entry : entries) {
    // substr and the entries' offsets are used as they are, so the caller must have checked the
    // bounds, or have laid the sections out itself.
    if (!checkedAsRead(entry.kind))
      hash = checksum::of(image.substr(entry.offset, entry.bytes), hash);
  }
  return hash;
}

// The size of the numbers a section holds; 1 for a section of bytes.
std::size_t unitOf(std::uint32_t kind) {
  // open refuses a section whose size is not a multiple of this, which lets SectionReader divide
  // without a remainder. A new section of bytes or of wider numbers needs a case here, as the
  // default takes 32-bit numbers.
  switch (kind) {
    case kTextBlock:
    case kFirstLettersBlock:
    case kNamesBlock:
    case kEnglishBlock:
    case kEnglishPostings:
    case kNamesPostings:
      return 1;
    case kFirstLettersPrefixes:
    case kNamesPrefixes:
    case kEnglishPrefixes:
      return 8;
    case kEnglishSequences:
    case kNamesSequences:
      return sizeof(SequencePostingsView::Entry);
    default:
      return 4;
  }
}

// The image being written: sections appended in order, each at a multiple of eight bytes.
class ImageBuilder {
 public:
  // Copies the bytes, so the caller's buffer may go once this returns. The offset stays 0 until
  // finish knows the size of the directory.
  void add(Section kind, std::string_view bytes) {
    sections_.push_back({kind, 0, 0, bytes.size()});
    contents_.emplace_back(bytes);
  }
  template <typename Number>
  void add(Section kind, std::span<const Number> numbers) {
    add(kind,
        std::string_view(reinterpret_cast<const char*>(numbers.data()), numbers.size_bytes()));
  }
  template <typename Number>
  void add(Section kind, const std::vector<Number>& numbers) {
    add(kind, std::span<const Number>(numbers));
  }

  // Lays out and joins the sections. With 24 sections the directory takes 24 * 24 = 576 bytes, so
  // the first section starts at 128 + 576 = 704; if it held 10 bytes, it would end at 714 and the
  // next would start at 720.
  std::string finish(Header header) {
    const std::size_t directoryBytes = sections_.size() * sizeof(SectionEntry);
    std::size_t at = alignUp(sizeof(Header) + directoryBytes);
    for (std::size_t i = 0; i < sections_.size(); ++i) {
      sections_[i].offset = at;
      at = alignUp(at + sections_[i].bytes);
    }
    // Filled with zeros, so the padding between sections is the same on each run.
    std::string image(at, '\0');
    header.sectionCount = static_cast<std::uint32_t>(sections_.size());
    header.fileBytes = image.size();
    header.checksum = 0;
    std::memcpy(image.data(), &header, sizeof header);
    std::memcpy(image.data() + sizeof header, sections_.data(), directoryBytes);
    for (std::size_t i = 0; i < sections_.size(); ++i) {
      std::memcpy(image.data() + sections_[i].offset, contents_[i].data(), contents_[i].size());
    }
    // The directory and the contents must be in the image by now, as they are hashed from there,
    // while the header is hashed from the struct. The second copy then puts the finished checksum
    // in place.
    header.checksum = tablesChecksum(header, image, sections_);
    std::memcpy(image.data(), &header, sizeof header);
    return image;
  }

 private:
  // Rounds up to a multiple of eight: 13 becomes 20 with its low three bits cleared, 16, and 16
  // stays 16.
  static std::size_t alignUp(std::size_t at) { return (at + 7) & ~std::size_t{7}; }

  std::vector<SectionEntry> sections_;
  std::vector<std::string> contents_;
};

// Every distinct text of the lines once, numbered in the order first met.
class TextTable {
 public:
  // Returns the number of the text, adding it if it is new. "ab", "c", "ab" gives 0, 1, 0, with
  // the block "abc" and the starts 0, 2, 3.
  std::uint32_t number(std::string_view text) {
    if (const auto found = numbers_.find(text); found != numbers_.end()) return found->second;
    const auto number = static_cast<std::uint32_t>(count_++);
    numbers_.emplace(std::string(text), number);
    block_.append(text);
    starts_.push_back(static_cast<std::uint32_t>(block_.size()));
    return number;
  }
  std::span<const std::uint32_t> starts() const { return starts_; }
  std::string_view block() const { return block_; }

 private:
  // Keyed by copies: some texts (the first letters) are made for the call and gone after it.
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  std::unordered_map<std::string, std::uint32_t, Hash, std::equal_to<>> numbers_;
  std::string block_;
  // One entry more than there are texts: text n runs from starts_[n] to starts_[n + 1], and an
  // empty table still has its 0.
  std::vector<std::uint32_t> starts_{0};
  std::size_t count_ = 0;
};

// An ang index as the image holds it: the texts in order, where each one's lines start, the lines.
struct AngTables {
  // starts has one entry more than keys, the last being the size of lines. keys holds numbers in
  // the TextTable, not the texts themselves.
  std::vector<std::uint32_t> keys, starts{0}, lines;
};

// Groups the lines by the given field and leaves out lines without it. The map sorts the texts by
// their bytes, the order that the binary search in linesOfAng relies on, and within one text the
// lines stay in rising order. Its keys are views into the records, which outlive it.
AngTables angTables(const LineList& lines, OptionalText LineRecord::*field, TextTable& texts) {
  std::map<std::string_view, std::vector<std::uint32_t>> byAng;
  for (std::uint32_t i = 0; i < lines.size(); ++i) {
    const OptionalText& ang = (*lines[i]).*field;
    if (ang) byAng[*ang].push_back(i);
  }
  AngTables tables;
  for (const auto& [ang, of] : byAng) {
    tables.keys.push_back(texts.number(ang));
    tables.lines.insert(tables.lines.end(), of.begin(), of.end());
    tables.starts.push_back(static_cast<std::uint32_t>(tables.lines.size()));
  }
  return tables;
}

// Takes the kind of the starts and writes the block under the next kind.
void addColumn(ImageBuilder& image, Section starts, const FlatTextsView& column) {
  image.add(starts, column.starts());
  image.add(Section(starts + 1), column.buffer());
}

Error damaged(const std::string& why) {
  return Error{"the image is damaged: " + why};
}

// The sections of an image as spans over its bytes, checked for bounds.
class SectionReader {
 public:
  SectionReader(std::span<const char> bytes, std::span<const SectionEntry> entries)
      : bytes_(bytes), entries_(entries) {}

  std::string_view block(Section kind) const {
    // Valid because open has checked that entry i has kind i + 1.
    const SectionEntry& entry = entries_[kind - 1];
    return {bytes_.data() + entry.offset, entry.bytes};
  }
  // The section as numbers of its unit (unitOf), which open has checked it is a whole number of.
  template <typename Number = std::uint32_t>
  std::span<const Number> numbers(Section kind) const {
    const std::string_view bytes = block(kind);
    // The cast needs aligned numbers: open requires the image to start at an eight-byte boundary
    // and each offset to be a multiple of eight.
    return {reinterpret_cast<const Number*>(bytes.data()), bytes.size() / sizeof(Number)};
  }

 private:
  std::span<const char> bytes_;
  std::span<const SectionEntry> entries_;
};

// Starts of texts in a block: rising from 0 to the block's end.
bool validStarts(std::span<const std::uint32_t> starts, std::size_t blockBytes) {
  // An empty list fails even for an empty block, which has the single start 0. Once this holds,
  // the range between two neighbouring starts lies inside the block.
  if (starts.empty() || starts.front() != 0 || starts.back() != blockBytes) return false;
  return std::is_sorted(starts.begin(), starts.end());
}

// True for an empty list, so an image without lines passes with empty lookups.
bool allBelow(std::span<const std::uint32_t> numbers, std::size_t bound) {
  return std::all_of(numbers.begin(), numbers.end(),
                     [bound](std::uint32_t n) { return n < bound; });
}

// Takes all 64 characters if no zero ends the text, so it does not read past the field.
std::string versionText(const std::array<char, 64>& field) {
  return std::string(field.begin(), std::find(field.begin(), field.end(), '\0'));
}

}  // namespace

// Builds the whole image in memory. Sections must be added in the order of the Section enum,
// because open expects entry i to be of kind i + 1.
std::string SourceImage::write(const ScriptureIndex& index, const ImageStamp& stamp) {
  const LineList& lines = index.lines;
  TextTable texts;
  std::vector<std::uint32_t> records;
  records.reserve(lines.size() * kRecordWords);
  for (const LinePtr& line : lines) {
    std::array<std::optional<std::string_view>, kChecksumField> fields;
    for (std::size_t key = 0; key < kLineKeys.size(); ++key) {
      const OptionalText& text = (*line).*kLineKeys[key].field;
      if (text) fields[key] = *text;
    }
    // Kept in a local because fields holds a view of it, which is used until the line's checksum
    // is made.
    const std::string firstLetters = line->name ? SearchText::firstLetters(*line->name) : "";
    if (line->name) fields[kFirstLettersField] = firstLetters;
    for (const auto& text : fields) records.push_back(text ? texts.number(*text) : kAbsent);
    // Hashes the fields in record order, the first letters last, just as line does when it checks
    // them.
    records.push_back(lineChecksum(fields));
  }
  // Both calls may add texts to the table, so they come before its starts and block are put in the
  // image.
  const AngTables angs = angTables(lines, &LineRecord::ang, texts);
  const AngTables angsPunjabi = angTables(lines, &LineRecord::ang_punjabi, texts);

  ImageBuilder image;
  image.add(kRecords, records);
  image.add(kTextStarts, texts.starts());
  image.add(kTextBlock, texts.block());
  // The order matches the enum: first letters, names, English. Column 1 thus has its starts at
  // kFirstLettersStarts + 2 and its prefixes at kFirstLettersPrefixes + 1.
  const std::array<FlatTextsView, 3> columns{
      index.foldedFirstLetters.view(), index.compactLowerNames.view(), index.lowerEnglish.view()};
  for (std::size_t column = 0; column < columns.size(); ++column)
    addColumn(image, Section(kFirstLettersStarts + 2 * column), columns[column]);
  image.add(kFirstLinesById, index.firstLinesById);
  image.add(kShabadStarts, index.shabadStarts);
  for (const AngTables* tables : {&angs, &angsPunjabi}) {
    const Section first = tables == &angs ? kAngKeys : kAngPunjabiKeys;
    image.add(first, tables->keys);
    image.add(Section(first + 1), tables->starts);
    image.add(Section(first + 2), tables->lines);
  }
  for (std::size_t column = 0; column < columns.size(); ++column)
    image.add(Section(kFirstLettersPrefixes + column), columns[column].prefixes());
  // English comes before the names here, unlike in columns, since the enum lists its sequences
  // first.
  for (const auto& [column, sequences] :
       {std::pair{columns[2], kEnglishSequences}, std::pair{columns[1], kNamesSequences}}) {
    const SequencePostings postings = SequencePostings::of(column);
    image.add(sequences, postings.entries);
    image.add(Section(sequences + 1), postings.lists);
  }

  // Zeroed as a whole, so dataVersion is padded with zeros behind the copied text.
  Header header{};
  header.magic = kMagic;
  header.formatVersion = kFormatVersion;
  header.headerBytes = sizeof(Header);
  header.sourceBytes = stamp.sourceBytes;
  header.sourceModified = stamp.sourceModified;
  header.lineCount = static_cast<std::uint32_t>(lines.size());
  header.flags =
      (index.everyLineHasName ? kHasName : 0) | (index.everyLineHasEnglish ? kHasEnglish : 0) |
      (index.everyLineHasAng ? kHasAng : 0) | (index.everyLineHasAngPunjabi ? kHasAngPunjabi : 0);
  header.keysWithText = index.keysWithText;
  // Copies at most 63 characters, leaving a zero at the end for versionText to stop at.
  std::memcpy(header.dataVersion.data(), stamp.dataVersion.data(),
              std::min(stamp.dataVersion.size(), header.dataVersion.size() - 1));
  return image.finish(header);
}

// The place beside the JSON file comes first, and the cache folder's only if one is set.
std::vector<std::filesystem::path> ImagePlaces::candidates(
    const std::filesystem::path& json) const {
  std::vector<std::filesystem::path> places{SourceImage::pathFor(json)};
  if (!cacheFolder.empty()) places.push_back(cachedFor(json));
  return places;
}

// The path is made absolute and normalized before hashing, so "a/../b.json" and "b.json" share a
// name, while files of the same name in different folders are told apart by the hash. "lines.json"
// becomes "lines-", 16 hex digits and ".image".
std::filesystem::path ImagePlaces::cachedFor(const std::filesystem::path& json) const {
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(json, error).lexically_normal();
  const std::uint64_t hash = checksum::of(whole.string());
  // Sixteen digits and the closing zero.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return cacheFolder / (json.stem().string() + "-" + hex + ".image");
}

// Swaps the extension and keeps the folder: "data/lines.json" gives "data/lines.image".
std::filesystem::path SourceImage::pathFor(const std::filesystem::path& json) {
  return std::filesystem::path(json).replace_extension(".image");
}

Result<ImageStamp> SourceImage::stampOf(const std::filesystem::path& json,
                                        std::string_view dataVersion) {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(json, error);
  const auto modified = std::filesystem::last_write_time(json, error);
  if (error) return Error{"cannot read " + json.string() + ": " + error.message()};
  // Rounds down to whole seconds, so 12.9 gives 12. Images are matched by equality with this
  // stamp, so a change of rounding would make existing ones stale.
  return ImageStamp{std::string(dataVersion), bytes,
                    std::chrono::floor<std::chrono::seconds>(modified.time_since_epoch()).count()};
}

Status SourceImage::writeFile(const std::filesystem::path& json, const std::filesystem::path& image,
                              std::string_view dataVersion) {
  // Taken before the file is read: if the file changes in between, the image carries the older
  // stamp and is refused later, rather than passing old lines off as new.
  auto stamp = stampOf(json, dataVersion);
  if (!stamp) return stamp.error();
  auto file = LineFile::fromFile(json);
  if (!file) return file.error();
  if (!file->data) return Error{json.string() + " holds no lines"};
  const std::string bytes =
      write(ScriptureIndex::build(*std::move(file->data), ScriptureIndex::Hits::Whole), *stamp);
  // Written under a temporary name in the same folder and then renamed, so a write that stops
  // halfway does not leave a partial image under the final name.
  std::filesystem::path temporary = image;
  temporary += ".partial";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the stream is tested, because the last buffered bytes may fail only when they
  // are flushed.
  out.close();
  std::error_code error;
  if (out) std::filesystem::rename(temporary, image, error);
  if (!out || error) {
    // Reuses error, whose earlier value has been tested by now; a failure to remove the file is
    // not reported.
    std::filesystem::remove(temporary, error);
    return Error{"cannot write " + image.string()};
  }
  return Done{};
}

// Recomputes the header's checksum after the image's bytes were changed in place. An image whose
// header, directory or section bounds do not fit is left as it is. The checksums in the records
// are not renewed, so a changed text still fails in line.
void SourceImage::reseal(std::string& image) {
  Header header;
  if (image.size() < sizeof header) return;
  std::memcpy(&header, image.data(), sizeof header);
  if (header.sectionCount != kSectionCount ||
      image.size() < sizeof header + kSectionCount * sizeof(SectionEntry))
    return;
  std::vector<SectionEntry> entries(kSectionCount);
  std::memcpy(entries.data(), image.data() + sizeof header, kSectionCount * sizeof(SectionEntry));
  for (const SectionEntry& entry : entries) {
    // Subtracts instead of adding offset and bytes, whose sum could wrap around and seem to fit.
    if (entry.offset > image.size() || entry.bytes > image.size() - entry.offset) return;
  }
  header.checksum = tablesChecksum(header, image, entries);
  std::memcpy(image.data(), &header, sizeof header);
}

// Checks the bytes and returns views over them, copying no table. An image made from other data
// gets an error of its own, apart from the ones for damage.
Result<SourceImage> SourceImage::open(std::span<const char> bytes, const ImageStamp& stamp) {
  Header header;
  if (bytes.size() < sizeof header) return Error{"the image is truncated (no whole header)"};
  std::memcpy(&header, bytes.data(), sizeof header);
  if (header.magic != kMagic) return Error{"not an image (wrong magic)"};
  // Compared before the fields that follow, since another version may lay them out differently.
  if (header.formatVersion != kFormatVersion) {
    return Error{"the image is of format version " + std::to_string(header.formatVersion) +
                 (header.formatVersion < kFormatVersion ? ", older" : ", newer") +
                 " than the version read here (" + std::to_string(kFormatVersion) + ")"};
  }
  if (header.headerBytes != sizeof header) return damaged("a header of another size");
  if (bytes.size() < header.fileBytes) return Error{"the image is truncated"};
  if (bytes.size() > header.fileBytes) return damaged("longer than its header says");
  const ImageStamp made{versionText(header.dataVersion), header.sourceBytes, header.sourceModified};
  // Size, time and data version must all equal the caller's stamp; a newer source and an older one
  // are refused alike.
  if (made != stamp) {
    return Error{"the image was made from other data (version \"" + made.dataVersion +
                 "\", a file of " + std::to_string(made.sourceBytes) + " bytes)"};
  }
  // Must come before the casts below, which view the directory and the numbers in place.
  if (reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(std::uint64_t) != 0)
    return Error{"the image is not aligned in memory"};
  if (header.sectionCount != kSectionCount) return damaged("a directory of another size");
  const std::size_t tablesStart = sizeof header + kSectionCount * sizeof(SectionEntry);
  if (bytes.size() < tablesStart) return damaged("the directory is cut short");
  const std::span<const SectionEntry> entries(
      reinterpret_cast<const SectionEntry*>(bytes.data() + sizeof header), kSectionCount);
  for (std::uint32_t i = 0; i < kSectionCount; ++i) {
    const SectionEntry& entry = entries[i];
    // The kind check lets sections be found by position, and the subtraction keeps a huge size
    // from wrapping around. A section may be empty, even at the very end of the image.
    if (entry.kind != i + 1 || entry.offset % 8 != 0 || entry.offset < tablesStart ||
        entry.offset > bytes.size() || entry.bytes > bytes.size() - entry.offset ||
        entry.bytes % unitOf(entry.kind) != 0)
      return damaged("section " + std::to_string(i + 1) + " is out of bounds");
  }
  // Hashes the sections through their offsets, so it has to follow the bounds check. Text and
  // posting bytes are not covered here, so damage in them does not stop the image from opening.
  if (tablesChecksum(header, std::string_view(bytes.data(), bytes.size()), entries) !=
      header.checksum)
    return damaged("its tables do not match their checksum");

  const SectionReader sections(bytes, entries);
  SourceImage image;
  image.lineCount_ = header.lineCount;
  image.flags_ = header.flags;
  image.keysWithText_ = header.keysWithText;
  image.records_ = sections.numbers(kRecords);
  // Widened before multiplying, as the product could overflow 32 bits.
  if (image.records_.size() != std::size_t{header.lineCount} * kRecordWords)
    return damaged("the records are not one a line");
  image.texts_ = FlatTextsView(sections.block(kTextBlock), sections.numbers(kTextStarts));
  if (!validStarts(image.texts_.starts(), image.texts_.buffer().size()))
    return damaged("the texts' starts are out of order");
  for (int column = 0; column < 3; ++column) {
    const auto starts = Section(kFirstLettersStarts + 2 * column);
    image.columns_[column] =
        FlatTextsView(sections.block(Section(starts + 1)), sections.numbers(starts),
                      sections.numbers<std::uint64_t>(Section(kFirstLettersPrefixes + column)));
    // Text i of a column belongs to line i, so n lines need n + 1 starts and n prefixes.
    if (image.columns_[column].starts().size() != std::size_t{header.lineCount} + 1 ||
        image.columns_[column].prefixes().size() != header.lineCount ||
        !validStarts(image.columns_[column].starts(), image.columns_[column].buffer().size()))
      return damaged("a search column is not one text a line");
  }
  for (const auto& [postings, sequences] : {std::pair{&image.englishPostings_, kEnglishSequences},
                                            std::pair{&image.namesPostings_, kNamesSequences}}) {
    *postings = SequencePostingsView(sections.numbers<SequencePostingsView::Entry>(sequences),
                                     sections.block(Section(sequences + 1)));
    if (!postings->wellFormed()) return damaged("postings are out of order or out of bounds");
  }
  image.firstLinesById_ = sections.numbers(kFirstLinesById);
  image.shabadStarts_ = sections.numbers(kShabadStarts);
  // These numbers later index the records with no further check, as in lineWithId.
  if (!allBelow(image.firstLinesById_, header.lineCount) ||
      !allBelow(image.shabadStarts_, header.lineCount))
    return damaged("a lookup names a line past the last");
  for (int punjabi = 0; punjabi < 2; ++punjabi) {
    const auto first = Section(punjabi ? kAngPunjabiKeys : kAngKeys);
    AngIndex& angs = image.angs_[punjabi];
    angs = {sections.numbers(first), sections.numbers(Section(first + 1)),
            sections.numbers(Section(first + 2))};
    // These checks let linesOfAng use keys, starts and lines without testing them again: each key
    // names a text, each range lies within lines, and each line exists.
    if (angs.starts.size() != angs.keys.size() + 1 ||
        !validStarts(angs.starts, angs.lines.size()) || !allBelow(angs.keys, image.texts_.size()) ||
        !allBelow(angs.lines, header.lineCount))
      return damaged("an ang index is out of bounds");
  }
  return image;
}

// Does no bounds check: numberedText tests the number first, and the ang keys were tested in open.
std::string_view SourceImage::textOf(std::uint32_t number) const {
  return texts_.at(number);
}

// Reads one text without verifying the line's checksum, unlike line. An index out of range, an
// absent text and a damaged text number all give nullopt; the ok flag is dropped.
std::optional<std::string_view> SourceImage::text(std::uint32_t line, std::size_t key) const {
  bool ok = true;
  if (line >= lineCount_ || key >= kLineKeys.size()) return std::nullopt;
  return numberedText(records_[std::size_t{line} * kRecordWords + key], &ok);
}

// Clears ok for a number past the last text but does not set it to true, so one flag can gather
// the outcome of several calls. An absent text leaves it alone.
std::optional<std::string_view> SourceImage::numberedText(std::uint32_t number, bool* ok) const {
  if (number == kAbsent) return std::nullopt;
  if (number >= texts_.size()) {
    *ok = false;
    return std::nullopt;
  }
  return textOf(number);
}

// Reads one line and copies the texts asked for. Bit k of keys selects kLineKeys[k]: 5, binary
// 101, takes fields 0 and 2. Fields left out stay unset, just like absent ones.
Result<LineRecord> SourceImage::line(std::uint32_t index, std::uint32_t keys,
                                     bool firstLetters) const {
  if (index >= lineCount_) return Error{"no line " + std::to_string(index) + " in the image"};
  const auto record = records_.subspan(std::size_t{index} * kRecordWords, kRecordWords);
  std::array<std::optional<std::string_view>, kChecksumField> fields;
  bool ok = true;
  // Gathers all the fields, whatever keys asks for, because the record's checksum covers them
  // together.
  for (std::size_t field = 0; field < kChecksumField; ++field)
    fields[field] = numberedText(record[field], &ok);
  if (!ok || lineChecksum(fields) != record[kChecksumField])
    return damaged("the texts of line " + std::to_string(index) + " are not as written");
  LineRecord line;
  for (std::size_t key = 0; key < kLineKeys.size(); ++key) {
    if (((keys >> key) & 1U) != 0 && fields[key]) line.*kLineKeys[key].field = *fields[key];
  }
  if (firstLetters && fields[kFirstLettersField]) line.firstLetters = *fields[kFirstLettersField];
  return line;
}

// Binary search over the ang texts in byte order; an unknown ang gives an empty span. With starts
// 0, 3, 5 and the second key found, the result is 5 - 3 = 2 lines from position 3. The span points
// into the image.
std::span<const std::uint32_t> SourceImage::linesOfAng(std::string_view ang, bool punjabi) const {
  const AngIndex& angs = angs_[punjabi ? 1 : 0];
  const auto found = std::lower_bound(
      angs.keys.begin(), angs.keys.end(), ang,
      [this](std::uint32_t key, std::string_view wanted) { return textOf(key) < wanted; });
  if (found == angs.keys.end() || textOf(*found) != ang) return {};
  const auto at = static_cast<std::size_t>(found - angs.keys.begin());
  return angs.lines.subspan(angs.starts[at], angs.starts[at + 1] - angs.starts[at]);
}

// Binary search through firstLinesById_, which must be sorted by the ids of its lines; the id is a
// record's first field. A line without an id compares as an empty text.
std::optional<std::uint32_t> SourceImage::lineWithId(std::string_view id) const {
  bool ok = true;
  const auto idOf = [&](std::uint32_t line) {
    return numberedText(records_[std::size_t{line} * kRecordWords], &ok)
        .value_or(std::string_view());
  };
  const auto found = std::lower_bound(
      firstLinesById_.begin(), firstLinesById_.end(), id,
      [&](std::uint32_t line, std::string_view wanted) { return idOf(line) < wanted; });
  // A damaged text number met on the way may have misled the search, so its result is dropped even
  // if it seems to match.
  if (!ok || found == firstLinesById_.end() || idOf(*found) != id) return std::nullopt;
  return *found;
}
