/*
 * Loads a scripture, composition files and further sources, and answers lookups and searches over
 * them. Loads build immutable data behind shared pointers, and a reload swaps the pointer, so
 * copies of the object keep what they had. A query becomes a SearchRoute, findHits picks the
 * indices, searchIndex dispatches on kind and mode, and listOf turns the hits into records.
 * Lookups by ang, id or shabad complete their records through wholeLines or wholeBaniLines, while
 * search hits stay as the index gives them until wholeLine is called. The scripture has to be
 * loaded before the compositions if they are to share its texts.
 */
#include "core/library/ScriptureData.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "TarvikVersion.h"
#include "core/catalogue/Catalogue.h"
#include "core/catalogue/CompositionPlace.h"
#include "core/library/ScriptureIndex.h"
#include "core/library/SearchText.h"
#include "core/scripture/Shabads.h"

namespace {

constexpr std::string_view kGurmukhiDigitLead = "\xE0\xA9";  // U+0A66..U+0A6F: E0 A9 A6..AF

bool startsWithLatinDigit(std::string_view text) {
  return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// Tests the first three bytes, since one Gurmukhi digit takes three in UTF-8: U+0A67 is E0 A9 A7,
// which passes the lead test and then the range test. The cast to unsigned matters where char is
// signed, because A7 would otherwise be negative and fall below 0xA6.
bool startsWithGurmukhiDigit(std::string_view text) {
  if (text.size() < 3 || text.substr(0, 2) != kGurmukhiDigitLead) return false;
  const auto last = static_cast<unsigned char>(text[2]);
  return last >= 0xA6 && last <= 0xAF;
}

// Accepts a text only when the number fills it to the last character: "12" and "-3" give values,
// while "12a", "+5", " 7" and the empty text give none. A number too large for 64 bits also gives
// none, through the error code of from_chars.
std::optional<std::int64_t> parseInteger(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

using IndexPtr = std::shared_ptr<const ScriptureIndex>;

// The hits of one index: its lines at indices, as records or as the first-letter search's
// reduced records.
std::optional<Hits> hitsOf(const IndexPtr& index, std::vector<std::uint32_t> indices,
                           bool reduced = false) {
  Hits hits;
  hits.append(index, std::move(indices), reduced);
  return hits;
}

// Whole lists as one: a list, or no list when a part is none.
SearchResult listOf(HitsResult hits) {
  if (!hits) return hits.error();
  // An unknown mode has to stay distinct from a search that found nothing: the first is an empty
  // optional, the second a list of no lines.
  if (!hits->has_value()) return std::optional<LineList>();
  return std::optional((*hits)->all());
}

Error missingField(std::string_view field) {
  return Error{"a line of the scripture has no \"" + std::string(field) + "\""};
}

// Both branches end in Hits but start from different things: an image yields line indices, which
// become records only when read, while a parsed index yields the records themselves or a failure,
// which is passed on.
HitsResult angHits(const IndexPtr& index, std::string_view query, bool punjabi) {
  if (index->image) {
    const auto lines = index->image->linesOfAng(query, punjabi);
    return hitsOf(index, {lines.begin(), lines.end()});
  }
  auto lines = index->linesOfAng(query, punjabi);
  if (!lines) return lines.error();
  Hits hits;
  hits.append(std::move(lines).value());
  return std::optional(std::move(hits));
}

// The first line of lines whose id equals id (both may lack a value).
const LinePtr* firstWithId(const LineList& lines, const OptionalText& id) {
  // The pointer returned points into lines itself, not to a copy, so it lasts only as long as that
  // list is unchanged. placeOf relies on this to turn it into a position.
  for (const auto& line : lines) {
    if (line->id == id) return &line;
  }
  return nullptr;
}

// The first two lines of a bani; a bani of one line (a short prayer, or the note that stands for
// a composition the data does not hold) starts on that line, which comes back as its own next.
Result<LineList> baniStart(const LineList& lines, std::string_view token) {
  if (lines.empty()) return Error{"bani \"" + std::string(token) + "\" has no lines"};
  const LinePtr& next = lines.size() > 1 ? lines[1] : lines[0];
  // Both lines are looked up again by id, so the first holder of an id wins. With ids "5", "5",
  // "6" the second line resolves to the first, and both entries are the same record.
  return LineList{*firstWithId(lines, lines[0]->id), *firstWithId(lines, next->id)};
}

// The line numbered id and the first line numbered id + 1, or the line itself at the end; find
// gives the line of an id, or null.
Result<LineList> lineAndNext(std::string_view id,
                             const std::function<LinePtr(const std::string&)>& find) {
  // The id is looked up as text before it is read as a number, so an unknown id is reported as
  // missing even when it is not an integer. The successor is looked up in plain decimal form: "41"
  // asks for "42", and "007" asks for "8".
  const LinePtr current = find(std::string(id));
  if (!current) return Error{"no line with id \"" + std::string(id) + "\""};
  const auto number = parseInteger(id);
  if (!number) return Error{"line id \"" + std::string(id) + "\" is not an integer"};
  LinePtr next;
  // Adding one to the largest 64-bit value would overflow, which is undefined for signed integers.
  // That id is treated as the end of the list instead, and the line becomes its own next.
  if (*number < std::numeric_limits<std::int64_t>::max()) next = find(std::to_string(*number + 1));
  return LineList{current, next ? next : current};
}

// The line of index whose id is id, or null.
LinePtr lineWithId(const ScriptureIndex& index, std::string_view id) {
  const auto found = index.indexOfId(id);
  return found ? index.lineAt(*found) : nullptr;
}

// Tells nameMatches whether the query must stand at the beginning of the name or may stand at any
// position in it.
enum class Match { Start, Anywhere };

// Lines whose lower-cased name holds lowerQuery; through the compact names, or by a plain scan
// for a query with characters that the compact form does not keep.
std::vector<std::uint32_t> nameMatches(const ScriptureIndex& index, std::string_view lowerQuery,
                                       Match match) {
  const std::string compactQuery = SearchText::compactForm(lowerQuery);
  // One kNotCompact in the compact query is enough to rule out the compact names. The scan below
  // then compares the full lower-cased names with the query as it was given, not with its compact
  // form.
  if (compactQuery.find(SearchText::kNotCompact) == std::string::npos) {
    return match == Match::Start ? index.namesColumn().linesStartingWith(compactQuery)
                                 : index.linesWithName(compactQuery);
  }
  std::vector<std::uint32_t> hits;
  constexpr std::size_t nameKey = lineKeyIndex("name");
  for (std::uint32_t i = 0; i < index.lineCount(); ++i) {
    // A line without a name is scanned as empty text, which a non-empty query cannot match. Lines
    // are visited in index order, so the hits come out ascending.
    const std::string name = SearchText::toLower(index.textAt(i, nameKey).value_or(""));
    const std::size_t found = name.find(lowerQuery);
    // find returns the first occurrence, so position 0 means the name starts with the query. For
    // the query "ab", the name "cab" gives 1: a hit for Anywhere, not for Start.
    if (match == Match::Start ? found == 0 : found != std::string::npos) hits.push_back(i);
  }
  return hits;
}

// Mode 1 matches the first letters of the words, mode 2 the start of the name and mode 3 any part
// of it. Other modes give no list. Only mode 1 asks for reduced records, so its hits are the ones
// that most depend on wholeLine.
HitsResult punjabiSearch(const IndexPtr& index, std::string_view query, int mode) {
  const std::string lowerQuery = SearchText::toLower(query);
  switch (mode) {
    case 1:
      return hitsOf(
          index, index->firstLettersColumn().linesStartingWith(SearchText::foldLetters(lowerQuery)),
          true);
    case 2:
      return hitsOf(index, nameMatches(*index, lowerQuery, Match::Start));
    case 3:
      return hitsOf(index, nameMatches(*index, lowerQuery, Match::Anywhere));
    default:
      return std::optional<Hits>();
  }
}

// The mode numbers do not line up with those of punjabiSearch: here the lookup from the start of
// the text is mode 2, where Punjabi also has it, but mode 1 is linesWithEnglish and there is no
// mode 3.
HitsResult englishSearch(const IndexPtr& index, std::string_view query, int mode) {
  const std::string lowerQuery = SearchText::toLower(query);
  switch (mode) {
    case 1:
      return hitsOf(index, index->linesWithEnglish(lowerQuery));
    case 2:
      return hitsOf(index, index->englishColumn().linesStartingWith(lowerQuery));
    default:
      return std::optional<Hits>();
  }
}

// The mode does not change the result; it is only checked against the ids englishSearch knows.
// routeSearch hands over the English mode whatever the text is, so a number typed under either of
// them runs the same ang lookup.
HitsResult angSearch(const IndexPtr& index, std::string_view query, int mode) {
  if (mode != 1 && mode != 2) return std::optional<Hits>();
  return angHits(index, query, false);
}

// Accepts the three mode ids of punjabiSearch for the same reason, and looks the query up among
// the angs written in Gurmukhi digits.
HitsResult angPunjabiSearch(const IndexPtr& index, std::string_view query, int mode) {
  if (mode < 1 || mode > 3) return std::optional<Hits>();
  return angHits(index, query, true);
}

// The search a route names in one index; a line without the searched text is no hit.
HitsResult searchIndex(const IndexPtr& index, const SearchRoute& route, std::string_view query) {
  switch (route.kind) {
    case SearchKind::Punjabi:
      return punjabiSearch(index, query, route.mode);
    case SearchKind::English:
      return englishSearch(index, query, route.mode);
    case SearchKind::Ang:
      return angSearch(index, query, route.mode);
    case SearchKind::AngPunjabi:
      return angPunjabiSearch(index, query, route.mode);
    case SearchKind::None:
      break;
  }
  // Reached for SearchKind::None. It gives an empty set of hits rather than no list, since nothing
  // was asked and no mode was refused.
  return std::optional(Hits());
}

const char* const kNotLoaded = "the scripture is not loaded";

Error baniNotLoaded(std::string_view token) {
  return Error{"bani \"" + std::string(token) + "\" is not loaded"};
}

}  // namespace

// Only the first character decides, so "12 abc" is still an ang search. The digit must also belong
// to the keyboard's script: "12" typed under Punjabi goes to the text search. For English, "917",
// gurmukhiMode 2 and englishMode 1 the route is {Ang, 1}.
SearchRoute routeSearch(keyboardLanguage lang, std::string_view searchText, int gurmukhiMode,
                        int englishMode) {
  if (searchText.empty()) return {};
  if (lang == keyboardLanguage::English) {
    return {startsWithLatinDigit(searchText) ? SearchKind::Ang : SearchKind::English, englishMode};
  }
  return {startsWithGurmukhiDigit(searchText) ? SearchKind::AngPunjabi : SearchKind::Punjabi,
          gurmukhiMode};
}

// The scripture's angs, in both scripts, repeat on every line of an ang, and its shabad ids on
// every line of a shabad: one block each.
constexpr std::uint32_t kScriptureSharedKeys = lineKeySet({"ang", "ang_punjabi", "shabadId"});

// The scripture's texts that only a shown line needs: most of its memory, read again from the
// file for the lines handed out.
constexpr std::uint32_t kScriptureShownOnlyKeys =
    lineKeySet({"punjabi", "roman", "spanish", "arabic", "odia", "telugu", "french", "gujarati"}) |
    kShownTextKeys;

Status ScriptureData::loadScripture(const std::filesystem::path& file) {
  // The image is tried first and its failure is not an error of the load: the reason is noted and
  // the file is parsed instead. Until one of the two succeeds, the scripture loaded before stays
  // in place.
  auto mapped = ScriptureIndex::fromImage(file, TARVIK_IMAGE_DATA_VERSION, images_.places);
  if (mapped) {
    scripture_ = std::make_shared<const ScriptureIndex>(std::move(mapped).value());
    // An image's lines are whole, so offsets kept from an earlier parsed file must go: they
    // describe records that are no longer held.
    scriptureLeftOut_.reset();
    return Done{};
  }
  images_.noteParsed(file, mapped.error());
  TextPool angs;
  auto leftOut = std::make_shared<LeftOutTexts>();
  leftOut->file = file;
  // Collects a bit for each left-out key that has text somewhere in the file. The records no
  // longer show those texts, so without these bits scriptureKeysWithText would report the keys as
  // absent.
  std::uint32_t leftOutKeysWithText = 0;
  auto parsed =
      LineFile::fromFile(file, {&angs, kScriptureSharedKeys},
                         {kScriptureShownOnlyKeys, &leftOut->lineOffsets, &leftOutKeysWithText});
  if (!parsed) return parsed.error();
  auto adopted = adoptScripture(std::move(parsed).value(), file.string(), leftOutKeysWithText);
  // Must come after adoptScripture, which clears scriptureLeftOut_. No offsets means that nothing
  // was left out, and then the pointer stays null and wholeLines returns the records as they are.
  if (adopted && !leftOut->lineOffsets.empty()) scriptureLeftOut_ = std::move(leftOut);
  return adopted;
}

// Text in memory has no file to read from again, so no keys are left out here and the records keep
// all their texts.
Status ScriptureData::loadScriptureText(std::string_view jsonText, std::string_view sourceName) {
  TextPool angs;
  auto parsed = LineFile::fromJson(jsonText, sourceName, {&angs, kScriptureSharedKeys});
  if (!parsed) return parsed.error();
  return adoptScripture(std::move(parsed).value(), sourceName);
}

Status ScriptureData::adoptScripture(LineFile file, std::string_view sourceName,
                                     std::uint32_t leftOutKeysWithText) {
  // Checked before any member is touched, so a file without a "data" list leaves the current
  // scripture as it was.
  if (!file.data) return Error{std::string(sourceName) + ": no \"data\" list"};
  ScriptureIndex index = ScriptureIndex::build(std::move(*file.data));
  // The index is built from the records alone, so the keys of left-out texts are added here,
  // before the index becomes const.
  index.keysWithText |= leftOutKeysWithText;
  scripture_ = std::make_shared<const ScriptureIndex>(std::move(index));
  scriptureLeftOut_.reset();
  return Done{};
}

// The composition files repeat the scripture's texts, and number their lines alike.
constexpr std::uint32_t kBaniSharedKeys = kRepeatedKeys | lineKeySet({"id"});
// What a composition's records keep of a line read from a file in the line layout: what finds
// a line, tells its place and checks that the file has not changed. Every line handed out is
// read again whole from the file (wholeBaniLines), so the other texts are left there.
constexpr std::uint32_t kBaniKeptKeys = lineKeySet({"id", "name"});
// All key bits except the kept ones. With four keys, (1 << 4) - 1 is 1111 in binary, and clearing
// the bits of two kept keys leaves the other two. The shift is defined only while kLineKeys has
// fewer than 32 entries.
constexpr std::uint32_t kBaniLeftOutKeys =
    ((std::uint32_t{1} << kLineKeys.size()) - 1) & ~kBaniKeptKeys;

Status ScriptureData::loadBani(std::string_view token, const std::filesystem::path& file,
                               TextPool* pool) {
  if (baniLoaded(token)) return Done{};
  LeftOutTexts leftOut{file, {}};
  auto parsed =
      LineFile::fromFile(file, {pool, kBaniSharedKeys}, {kBaniLeftOutKeys, &leftOut.lineOffsets});
  if (!parsed) return parsed.error();
  // Stored only after a successful parse, so a token that failed can be loaded again. A file
  // without a "data" list is stored too: it counts as loaded, and linesOfBani answers it with no
  // list.
  banis_.emplace(token, std::make_shared<const LoadedBani>(
                            LoadedBani{std::move(parsed).value(), std::move(leftOut)}));
  return Done{};
}

Status ScriptureData::loadBaniText(std::string_view token, std::string_view jsonText,
                                   std::string_view sourceName, TextPool* pool) {
  if (baniLoaded(token)) return Done{};
  auto parsed = LineFile::fromJson(jsonText, sourceName, {pool, kBaniSharedKeys});
  if (!parsed) return parsed.error();
  // There is no file behind these lines, so the left-out part is empty, with neither path nor
  // offsets.
  banis_.emplace(token,
                 std::make_shared<const LoadedBani>(LoadedBani{std::move(parsed).value(), {}}));
  return Done{};
}

std::vector<Error> ScriptureData::load(const std::filesystem::path& jsonsDir) {
  // loadBani skips tokens that are already loaded, so without this a second load would keep the
  // old compositions.
  banis_.clear();
  std::vector<Error> errors;
  if (auto loaded = loadScripture(jsonsDir / "varsel.json"); !loaded) {
    // loadScripture keeps the former scripture when it fails. Dropping it here makes
    // scriptureLoaded report this load and not an earlier one.
    scripture_.reset();
    errors.push_back(loaded.error());
    return errors;
  }
  // Taken once the scripture is in, and shared by all the compositions, so each file can also
  // reuse texts that an earlier file added. It is freed on return, while the records keep the
  // blocks they use.
  TextPool texts = scriptureTexts();
  for (const auto& entry : Catalogue::allBanis()) {
    auto loaded = loadBani(entry.token, jsonsDir / "banis" / (entry.token + ".json"), &texts);
    // A composition that fails is recorded and the loop goes on, so one bad file does not cost the
    // others.
    if (!loaded) errors.push_back(loaded.error());
  }
  return errors;
}

Status ScriptureData::loadSources(const std::filesystem::path& folder) {
  auto library = loadLibrary(folder, &images_);
  // Returning before adoptLibrary keeps the library loaded earlier when the new folder cannot be
  // read.
  if (!library) return library.error();
  adoptLibrary(std::move(library).value());
  return Done{};
}

void ScriptureData::adoptLibrary(Library library) {
  library_ = std::make_shared<const Library>(std::move(library));
}

std::vector<SourceInfo> ScriptureData::sources() const {
  std::vector<SourceInfo> infos;
  if (library_) {
    for (const LibrarySource& source : *library_) infos.push_back(source.info);
  }
  return infos;
}

// The scripture goes first, then the library in its own order. kAllSources fails unless both the
// library and the scripture are loaded, rather than quietly searching a part. Any other key picks
// the library sources that carry it, and an unknown key is an error.
Result<std::vector<IndexPtr>> ScriptureData::chosenIndices(std::string_view source) const {
  if (!library_) return Error{"the other sources are not loaded"};
  std::vector<IndexPtr> indices;
  if (source == kAllSources) {
    if (!scripture_) return Error{kNotLoaded};
    indices.push_back(scripture_);
  }
  for (const LibrarySource& each : *library_) {
    if (source == kAllSources || each.info.key == source) indices.push_back(each.index);
  }
  if (indices.empty()) return Error{"no source \"" + std::string(source) + "\""};
  return indices;
}

// The scripture is asked first, so it wins when another source has the same id. The pointer is
// borrowed from scripture_ or library_ and holds only while they keep that index.
const ScriptureIndex* ScriptureData::indexHolding(std::string_view id) const {
  if (scripture_ && scripture_->indexOfId(id)) return scripture_.get();
  if (!library_) return nullptr;
  for (const LibrarySource& source : *library_) {
    if (source.index->indexOfId(id)) return source.index.get();
  }
  return nullptr;
}

Result<LineList> ScriptureData::wholeLines(const ScriptureIndex& index,
                                           Result<LineList> lines) const {
  // An image's lines are whole.
  if (!lines || index.image) return lines;
  // The index is recognised by its address, not its contents, so callers must pass the very object
  // held by scripture_ or library_. An index that is neither gets its lines back unchanged.
  if (&index == scripture_.get()) {
    return scriptureLeftOut_ ? scriptureLeftOut_->wholeLines(index, *lines) : lines;
  }
  if (!library_) return lines;
  for (const LibrarySource& source : *library_) {
    if (source.index.get() == &index) return source.wholeLines(*lines);
  }
  return lines;
}

std::vector<std::string_view> ScriptureData::scriptureKeysWithText() const {
  std::vector<std::string_view> keys;
  if (!scripture_) return keys;
  for (std::size_t i = 0; i < kLineKeys.size(); ++i) {
    // Bit i stands for kLineKeys[i]: a mask of 101 in binary gives the first and the third key.
    if (((scripture_->keysWithText >> i) & 1U) != 0) keys.push_back(kLineKeys[i].key);
  }
  return keys;
}

TextPool ScriptureData::scriptureTexts() const {
  TextPool pool;
  // An image's texts are not blocks to share: the compositions share among themselves.
  if (!scripture_ || scripture_->image) return pool;
  // The scripture's repeated texts are nearly all distinct, but for its angs and shabad ids; the
  // composition files add a few more.
  pool.reserve(scripture_->lines.size() * 4 + scripture_->lines.size() / 8);
  for (const LinePtr& line : scripture_->lines) {
    for (const LineKey& key : kLineKeys) {
      // The key's bit is its position in kLineKeys, found by pointer subtraction. The loop
      // variable therefore has to be a reference into the array; a copy would give a meaningless
      // distance.
      if (((kRepeatedKeys >> (&key - kLineKeys.data())) & 1U) != 0) pool.add((*line).*key.field);
    }
  }
  return pool;
}

Result<LineList> ScriptureData::linesOfAng(std::string_view ang, std::string_view source) const {
  // Handled apart from chosenIndices so that the scripture can be read without the library being
  // loaded.
  if (source == kScriptureSource) {
    if (!scripture_) return Error{kNotLoaded};
    return wholeLines(*scripture_, scripture_->linesOfAng(ang));
  }
  auto chosen = chosenIndices(source);
  if (!chosen) return chosen.error();
  LineList lines;
  for (const IndexPtr& index : *chosen) {
    auto unit = wholeLines(*index, index->linesOfAng(ang));
    // A failure in one source fails the whole lookup, so the caller does not get a list with a
    // unit silently missing.
    if (!unit) return unit.error();
    lines.insert(lines.end(), unit->begin(), unit->end());
  }
  return lines;
}

Result<LineList> ScriptureData::wholeBaniLines(const LoadedBani& bani, Result<LineList> lines) {
  if (!lines) return lines;
  // Callers must have checked that the composition has a "data" list, as linesOfBani and
  // lineWithNext do.
  const LineList& loaded = *bani.file.data;
  std::vector<std::size_t> positions;
  for (const LinePtr& line : *lines) {
    // Compares the record pointers, not the ids, so two lines with the same id keep their own
    // positions. The position is what leads back to the line's place in the file, so a record from
    // elsewhere is an error.
    const auto found = std::find(loaded.begin(), loaded.end(), line);
    if (found == loaded.end()) return Error{"a line that is not of " + bani.leftOut.file.string()};
    positions.push_back(static_cast<std::size_t>(found - loaded.begin()));
  }
  return bani.leftOut.wholeLinesAt(loaded, positions);
}

Result<std::optional<LineList>> ScriptureData::linesOfBani(std::string_view token) const {
  const auto found = banis_.find(token);
  if (found == banis_.end()) return baniNotLoaded(token);
  const LoadedBani& bani = *found->second;
  if (!bani.file.data) return std::optional<LineList>();
  auto lines = wholeBaniLines(bani, *bani.file.data);
  if (!lines) return lines.error();
  return std::optional(std::move(lines).value());
}

Result<LineList> ScriptureData::lineWithNext(std::string_view id,
                                             std::string_view banisName) const {
  if (banisName.empty()) {
    if (!scripture_ && !library_) return Error{kNotLoaded};
    const ScriptureIndex* holding = indexHolding(id);
    if (holding == nullptr) return Error{"no line with id \"" + std::string(id) + "\""};
    const ScriptureIndex& index = *holding;
    // The search for the next line stays inside the index that holds the first, so the last line
    // of a source does not run on into another source.
    auto find = [&index](const std::string& lineId) { return lineWithId(index, lineId); };
    return wholeLines(index, lineAndNext(id, find));
  }
  const auto found = banis_.find(banisName);
  if (found == banis_.end()) return baniNotLoaded(banisName);
  const LoadedBani& bani = *found->second;
  if (!bani.file.data) return Error{"bani \"" + std::string(banisName) + "\" has no lines"};
  const LineList& lines = *bani.file.data;
  // "1" means the start of the composition, whatever its numbering: if the ids begin at "7001",
  // the answer is "7001" and "7002". It is tested before the lookup by id, so "1" always takes
  // this path.
  if (id == "1") return wholeBaniLines(bani, baniStart(lines, banisName));
  auto find = [&lines](const std::string& lineId) {
    const LinePtr* line = firstWithId(lines, lineId);
    return line ? *line : nullptr;
  };
  return wholeBaniLines(bani, lineAndNext(id, find));
}

std::string ScriptureData::placeOf(std::string_view id, std::string_view composition) const {
  if (composition.empty()) {
    const ScriptureIndex* holding = indexHolding(id);
    const LinePtr line = holding ? lineWithId(*holding, id) : nullptr;
    // The leading :: is needed because the member function hides the free function of the same
    // name.
    return line ? ::placeOf(*line, sources()) : std::string();
  }
  const auto found = banis_.find(composition);
  const CatalogueEntry* entry = Catalogue::byToken(composition);
  if (found == banis_.end() || !found->second->file.data || entry == nullptr) return {};
  const LineList& lines = *found->second->file.data;
  const LinePtr* line = firstWithId(lines, std::string(id));
  // Here the id itself is tried first and "1" falls back to the first line only when no line has
  // that id, the reverse of the order in lineWithNext.
  if (line == nullptr && id == "1" && !lines.empty()) line = lines.data();
  if (line == nullptr) return {};
  // line points into lines, so the subtraction gives its position: the fourth line gives 3.
  return CompositionPlace::placeOf(*entry, lines, static_cast<std::size_t>(line - lines.data()));
}

Result<LineList> ScriptureData::neighbourShabad(std::string_view id, bool next) const {
  if (!scripture_ && !library_) return Error{kNotLoaded};
  const ScriptureIndex* holding = indexHolding(id);
  if (holding == nullptr) return Error{"no scripture line has the id \"" + std::string(id) + "\""};
  constexpr std::size_t shabadKey = lineKeyIndex("shabadId");
  // Reads just the shabad id of a line from the index, so walking over neighbouring lines needs no
  // full records.
  const auto shabadIdAt = [holding](std::size_t index) {
    return holding->textAt(static_cast<std::uint32_t>(index), shabadKey);
  };
  // indexOfId has a value here, because indexHolding chose this index by that same lookup.
  const auto start =
      neighbourShabadStart(holding->lineCount(), shabadIdAt, *holding->indexOfId(id), next);
  if (!start) return LineList();
  const std::uint32_t at = static_cast<std::uint32_t>(*start);
  return wholeLines(*holding, holding->linesAt(std::span(&at, 1)));
}

LinePtr ScriptureData::randomShabadStart(RandomShabad& picker) const {
  if (!scripture_) return nullptr;
  const auto start = picker.pick(scripture_->shabadStarts);
  // This is the index's own record, which may lack the left-out texts; wholeLine completes it.
  return start ? scripture_->lineAt(*start) : nullptr;
}

namespace {

// The index's whole record of line when line is one of the index's own records, whole or reduced
// (a search's hit); null for any other record. An image's reduced records are the ones with
// first letters (no data file gives those), and its other records are whole already.
LinePtr loadedRecordOf(const ScriptureIndex& index, const LineRecord& line) {
  // Reads line.id without a check, so the caller must have made sure there is one, as wholeLine
  // does.
  const auto found = index.indexOfId(*line.id);
  if (!found) return nullptr;
  if (index.image) {
    // The source is compared as well as the id, so a reduced record of another source that shares
    // the number is not taken for this index's line.
    if (!line.firstLetters || line.source != index.lineAt(*found)->source) return nullptr;
    return index.lineAt(*found);
  }
  const LinePtr& indexed = index.lines[*found];
  if (indexed.get() == &line) return indexed;
  // A parsed index compares addresses, against the full record and then the reduced one at the
  // same position. A composition's record may carry the same id, but it is another object and so
  // gives null.
  return index.reducedLines && &(*index.reducedLines)[*found] == &line ? indexed : nullptr;
}

}  // namespace

Result<LinePtr> ScriptureData::wholeLine(const LinePtr& line) const {
  // Without an id there is nothing to look the record up by, so it is returned as it came, as is a
  // null line.
  if (!line || !line->id) return line;
  const auto wholeOf = [this](const ScriptureIndex& index,
                              const LinePtr& indexed) -> Result<LinePtr> {
    auto whole = wholeLines(index, LineList{indexed});
    if (!whole) return whole.error();
    return whole->front();
  };
  // The scripture is tried before the library, and the first index that knows the record supplies
  // the whole one. If none does, the line goes back unchanged at the end.
  if (scripture_) {
    if (const LinePtr indexed = loadedRecordOf(*scripture_, *line))
      return wholeOf(*scripture_, indexed);
  }
  if (library_) {
    for (const LibrarySource& source : *library_) {
      if (const LinePtr indexed = loadedRecordOf(*source.index, *line))
        return wholeOf(*source.index, indexed);
    }
  }
  return line;
}

HitsResult ScriptureData::scriptureHits(const SearchRoute& route, std::string_view query) const {
  if (!scripture_) return Error{kNotLoaded};
  // Gives the name of the field a search needs when some line lacks it, or null when every line
  // has it. A scripture with gaps thus fails with the field's name instead of returning hits that
  // quietly leave lines out.
  const auto missing = [this](SearchKind kind) -> const char* {
    switch (kind) {
      case SearchKind::Punjabi:
        return scripture_->everyLineHasName ? nullptr : "name";
      case SearchKind::English:
        return scripture_->everyLineHasEnglish ? nullptr : "english";
      case SearchKind::Ang:
        return scripture_->everyLineHasAng ? nullptr : "ang";
      case SearchKind::AngPunjabi:
        return scripture_->everyLineHasAngPunjabi ? nullptr : "ang_punjabi";
      case SearchKind::None:
        break;
    }
    return nullptr;
  };
  // Comes before the mode is looked at, so a missing field is reported even for a mode that would
  // give no list.
  if (const char* field = missing(route.kind)) return missingField(field);
  return searchIndex(scripture_, route, query);
}

// This and the three searches below fix the kind themselves, so the query's first character does
// not matter here as it does in routeSearch.
SearchResult ScriptureData::searchGurmukhi(std::string_view query, int mode) const {
  return listOf(scriptureHits({SearchKind::Punjabi, mode}, query));
}

SearchResult ScriptureData::searchEnglish(std::string_view query, int mode) const {
  return listOf(scriptureHits({SearchKind::English, mode}, query));
}

SearchResult ScriptureData::searchAng(std::string_view query, int mode) const {
  return listOf(scriptureHits({SearchKind::Ang, mode}, query));
}

SearchResult ScriptureData::searchAngPunjabi(std::string_view query, int mode) const {
  return listOf(scriptureHits({SearchKind::AngPunjabi, mode}, query));
}

HitsResult ScriptureData::findHits(const SearchRoute& route, std::string_view query,
                                   std::string_view source) const {
  if (source == kScriptureSource) {
    // An empty query gets its empty result before the scripture is asked for, so it succeeds even
    // when none is loaded.
    if (route.kind == SearchKind::None) return std::optional(Hits());
    return scriptureHits(route, query);
  }
  auto indices = chosenIndices(source);
  if (!indices) return indices.error();
  Hits hits;
  for (const IndexPtr& index : *indices) {
    // Goes straight to searchIndex, without the field check of scriptureHits. Under kAllSources a
    // scripture line that lacks the text is therefore just no hit.
    auto found = searchIndex(index, route, query);
    // A failure or an unknown mode ends the search at once and drops the hits gathered so far.
    // Each index gets the same route, so an unknown mode already shows at the first one.
    if (!found || !found->has_value()) return found;
    hits.append(**found);
  }
  return std::optional(std::move(hits));
}

SearchResult ScriptureData::search(const SearchRoute& route, std::string_view query,
                                   std::string_view source) const {
  return listOf(findHits(route, query, source));
}
