/*
 * Reads scripture lines and source details from a SQLite database opened read-only. The queries
 * for lines differ only in their condition: select appends it to kSelectLines, binds the
 * parameters, and turns each row into a SourceLine through readLine. Ids are bound as parameters,
 * not written into the SQL. Each query prepares its own Statement, which ends with the method and
 * so before the connection is closed.
 */
#include "ScriptureDatabase.h"

#include <sqlite3.h>

#include <utility>

namespace {

// Translations per source: English and Punjabi translation sources of Sri Guru Granth Sahib
// (Dr. Sant Singh Khalsa, Prof. Sahib Singh), Dasam Granth (Dr. Surinder Singh Kohli,
// Dr. Rattan Singh Jaggi), Ardaas (SGPC), Vaaran (Dr. Jodh Singh, Bhai Vir Singh), Kabit Savaiye
// (Shamsher Singh Puri, Sant Sampuran Singh), Bhai Nand Lal's works (Pritpal Singh Bindra,
// Dr. Ganda Singh) and Sarabloh Granth (W. H. McLeod, English only); Spanish (SikhNet) and the
// further translations of Bhai Manmohan Singh (English and Punjabi) and the Fareedkot Teeka exist
// for Sri Guru Granth Sahib only. Roman is the English transliteration, Devanagari the Hindi one
// and Shahmukhi the Urdu one.
constexpr const char* kSelectLines = R"sql(
WITH picked(source_id, english_id, punjabi_id, spanish_id, manmohan_english_id,
  manmohan_punjabi_id, fareedkot_id) AS
  (VALUES (1, 1, 6, 4, 2, 3, 5), (2, 7, 8, NULL, NULL, NULL, NULL),
    (9, 9, NULL, NULL, NULL, NULL, NULL), (3, 10, 11, NULL, NULL, NULL, NULL),
    (4, 20, 21, NULL, NULL, NULL, NULL), (5, 12, 13, NULL, NULL, NULL, NULL),
    (6, 14, 15, NULL, NULL, NULL, NULL), (7, 16, 17, NULL, NULL, NULL, NULL),
    (8, 18, 19, NULL, NULL, NULL, NULL), (11, 22, NULL, NULL, NULL, NULL, NULL))
SELECT l.id, l.gurmukhi, l.source_page, e.translation, p.translation, r.transliteration,
  sp.translation, l.shabad_id, l.source_line, s.source_id, hi.transliteration,
  ur.transliteration, me.translation, mp.translation, fk.translation
FROM lines l
JOIN shabads s ON s.id = l.shabad_id
LEFT JOIN picked ON picked.source_id = s.source_id
LEFT JOIN translations e ON e.line_id = l.id AND e.translation_source_id = picked.english_id
LEFT JOIN translations p ON p.line_id = l.id AND p.translation_source_id = picked.punjabi_id
LEFT JOIN translations sp ON sp.line_id = l.id AND sp.translation_source_id = picked.spanish_id
LEFT JOIN translations me ON me.line_id = l.id
  AND me.translation_source_id = picked.manmohan_english_id
LEFT JOIN translations mp ON mp.line_id = l.id
  AND mp.translation_source_id = picked.manmohan_punjabi_id
LEFT JOIN translations fk ON fk.line_id = l.id AND fk.translation_source_id = picked.fareedkot_id
LEFT JOIN transliterations r ON r.line_id = l.id AND r.language_id = 1
LEFT JOIN transliterations hi ON hi.line_id = l.id AND hi.language_id = 4
LEFT JOIN transliterations ur ON ur.line_id = l.id AND ur.language_id = 5
)sql";

// Owns one prepared statement and finalizes it on every way out of a method. Copying is deleted
// because two owners would finalize the same statement twice. When preparing fails the pointer
// stays null, so callers test get() before use; finalizing null does nothing.
class Statement {
 public:
  Statement(sqlite3* handle, const std::string& sql) {
    sqlite3_prepare_v2(handle, sql.c_str(), static_cast<int>(sql.size()), &statement_, nullptr);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  sqlite3_stmt* get() const { return statement_; }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// Gives an empty string for NULL. The copy is needed because SQLite's pointer is valid only until
// the statement steps on or is finalized.
std::string text(sqlite3_stmt* statement, int column) {
  const auto* value = sqlite3_column_text(statement, column);
  return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
}

// Keeps a missing value apart from an empty one: a translation the LEFT JOIN did not find gives
// nullopt, a stored empty text gives "".
std::optional<std::string> optionalText(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
  return text(statement, column);
}

// The indexes follow the column order of the SELECT in kSelectLines, and the values the member
// order of SourceLine, so a column added or moved in one place must change in all three. A NULL in
// an integer column reads as 0.
SourceLine readLine(sqlite3_stmt* statement) {
  return {text(statement, 0),
          text(statement, 1),
          sqlite3_column_int(statement, 2),
          optionalText(statement, 3),
          optionalText(statement, 4),
          optionalText(statement, 5),
          optionalText(statement, 6),
          text(statement, 7),
          sqlite3_column_int(statement, 8),
          sqlite3_column_int(statement, 9),
          optionalText(statement, 10),
          optionalText(statement, 11),
          optionalText(statement, 12),
          optionalText(statement, 13),
          optionalText(statement, 14)};
}

// A count of 3 gives "?, ?, ?". SQLite numbers plain question marks from 1 in the order they
// appear, which matches the order in which select binds the keys.
std::string placeholders(std::size_t count) {
  std::string list;
  for (std::size_t k = 0; k < count; ++k) list += k == 0 ? "?" : ", ?";
  return list;
}

// Returns the tail of the query, placed right after the last join of kSelectLines; this is why the
// bani case can still add a JOIN of its own before WHERE. ?1 and ?2 stand for the first and second
// key of the segment.
std::string conditionOf(const Segment& segment) {
  switch (segment.kind) {
    case Segment::Kind::Bani:
      // The line group sorts first, then the order within the database. A line listed in two
      // groups of the bani comes out once for each.
      return "JOIN bani_lines bl ON bl.line_id = l.id WHERE bl.bani_id = ?1"
             " ORDER BY bl.line_group, l.order_id";
    case Segment::Kind::Shabads:
      // Lines come in database order, not in the order of the ids, so "shabads:A,B" and
      // "shabads:B,A" give the same result.
      return "WHERE l.shabad_id IN (" + placeholders(segment.keys.size()) + ") ORDER BY l.order_id";
    case Segment::Kind::Lines:
      // The ids are looked up for their order_id, and the range includes both ends. An unknown id
      // makes its subquery NULL, and a LAST that stands before FIRST makes the range empty; either
      // way no row matches and segment reports an error.
      return "WHERE l.order_id BETWEEN (SELECT order_id FROM lines WHERE id = ?1)"
             " AND (SELECT order_id FROM lines WHERE id = ?2) ORDER BY l.order_id";
  }
  return {};
}

}  // namespace

Result<ScriptureDatabase> ScriptureDatabase::open(const std::string& path) {
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // A failed open usually still yields a handle. It carries the error message, so the message is
    // copied first, and it has to be closed all the same.
    std::string message = "cannot open " + path + ": " + sqlite3_errmsg(handle);
    sqlite3_close(handle);
    return Error{message};
  }
  return ScriptureDatabase(handle);
}

// Leaves null in the moved-from object, whose destructor then closes nothing; the connection is
// closed once, by its last owner.
ScriptureDatabase::ScriptureDatabase(ScriptureDatabase&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

ScriptureDatabase::~ScriptureDatabase() {
  sqlite3_close(handle_);
}

Result<std::vector<SourceLine>> ScriptureDatabase::scripture() const {
  return select("WHERE s.source_id = 1 ORDER BY l.order_id", {});
}

Result<std::vector<SourceLine>> ScriptureDatabase::sourceLines(int sourceId) const {
  return select("WHERE s.source_id = ?1 ORDER BY l.order_id", {std::to_string(sourceId)});
}

Result<SourceInfo> ScriptureDatabase::source(int sourceId) const {
  const Statement statement(handle_,
                            "SELECT name_gurmukhi, name_english, page_name_english, "
                            "page_name_gurmukhi FROM sources WHERE id = ?1");
  if (!statement.get()) return Error{sqlite3_errmsg(handle_)};
  sqlite3_bind_int(statement.get(), 1, sourceId);
  if (sqlite3_step(statement.get()) != SQLITE_ROW) {
    return Error{"the database has no source " + std::to_string(sourceId)};
  }
  return SourceInfo{sourceId, text(statement.get(), 0), text(statement.get(), 1),
                    text(statement.get(), 2), text(statement.get(), 3)};
}

Result<std::vector<SourceLine>> ScriptureDatabase::segment(const Segment& segment) const {
  auto lines = select(conditionOf(segment), segment.keys);
  // An empty result is an error here, since a rule that names lines should find some; sourceLines
  // returns an empty list instead. A failed select passes through with its own message.
  if (lines && lines->empty()) return Error{"the database has no lines for it"};
  return lines;
}

Result<std::vector<SourceLine>> ScriptureDatabase::select(
    const std::string& condition, const std::vector<std::string>& parameters) const {
  const Statement statement(handle_, kSelectLines + condition);
  if (!statement.get()) return Error{sqlite3_errmsg(handle_)};
  for (std::size_t k = 0; k < parameters.size(); ++k) {
    // SQLite counts parameters from 1, so parameters[0] goes to ?1. SQLITE_TRANSIENT makes SQLite
    // take its own copy of the text, and -1 lets it read up to the terminating zero.
    sqlite3_bind_text(statement.get(), static_cast<int>(k + 1), parameters[k].c_str(), -1,
                      SQLITE_TRANSIENT);
  }
  std::vector<SourceLine> lines;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    lines.push_back(readLine(statement.get()));
  }
  // The loop ends on anything but a row. Only SQLITE_DONE means that the rows ran out; otherwise
  // the query broke off midway, and the lines read so far are dropped in favour of the error.
  if (step != SQLITE_DONE) return Error{sqlite3_errmsg(handle_)};
  return lines;
}
