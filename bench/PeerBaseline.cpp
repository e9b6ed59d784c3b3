/*
 * Answers each query with a LIKE or equality match over an in-memory SQLite table, for the
 * searches under test to be timed against. The constructor fills the table once, with the first
 * letters worked out beforehand; after that run only reads. Each run prepares its own statement,
 * and every statement is finalized before the database is closed.
 */
#include "PeerBaseline.h"

#include <sqlite3.h>

#include <cstdlib>
#include <string_view>

#include "core/library/SearchText.h"

namespace {

void exec(sqlite3* db, const char* sql) {
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // SQLite copies the bytes during the call, so text may be a temporary: the first letters bound
  // by the constructor are gone before its sqlite3_step.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void bindOptional(sqlite3_stmt* statement, int index, const OptionalText& text) {
  if (text) {
    bindText(statement, index, *text);
  } else {
    sqlite3_bind_null(statement, index);
  }
}

const char* sqlOf(PeerBaseline::Query query) {
  switch (query) {
    case PeerBaseline::Query::FirstLettersAnywhere:
      return "SELECT id FROM lines WHERE first_letters LIKE '%' || ?1 || '%'";
    case PeerBaseline::Query::NameStart:
      return "SELECT id FROM lines WHERE name LIKE ?1 || '%'";
    case PeerBaseline::Query::NameAnywhere:
      return "SELECT id FROM lines WHERE name LIKE '%' || ?1 || '%'";
    case PeerBaseline::Query::EnglishAnywhere:
      return "SELECT id FROM lines WHERE lower(english) LIKE '%' || lower(?1) || '%'";
    case PeerBaseline::Query::EnglishStart:
      return "SELECT id FROM lines WHERE lower(english) LIKE lower(?1) || '%'";
    case PeerBaseline::Query::Ang:
      return "SELECT id FROM lines WHERE ang = ?1";
    case PeerBaseline::Query::AngPunjabi:
      return "SELECT id FROM lines WHERE ang_punjabi = ?1";
  }
  return "";
}

}  // namespace

PeerBaseline::PeerBaseline(const LineList& lines) {
  sqlite3_open(":memory:", &db_);
  // LIKE now tells ASCII capitals from small letters, so the English queries lower both sides:
  // "god" still finds "God".
  exec(db_, "PRAGMA case_sensitive_like = ON");
  exec(db_,
       "CREATE TABLE lines (id INTEGER, ang TEXT, ang_punjabi TEXT, name TEXT, english TEXT,"
       " first_letters TEXT)");
  // One transaction around all the inserts spares a commit for each row.
  exec(db_, "BEGIN");
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db_, "INSERT INTO lines VALUES (?1, ?2, ?3, ?4, ?5, ?6)", -1, &insert,
                     nullptr);
  for (const auto& line : lines) {
    sqlite3_bind_int64(insert, 1, std::strtoll(line->id.value_or("0").c_str(), nullptr, 10));
    bindOptional(insert, 2, line->ang);
    bindOptional(insert, 3, line->ang_punjabi);
    bindOptional(insert, 4, line->name);
    bindOptional(insert, 5, line->english);
    bindText(insert, 6, SearchText::firstLetters(line->name.value_or("")));
    sqlite3_step(insert);
    // A reset keeps the old bindings, but the next round binds all six again, null included, so
    // nothing carries over.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  exec(db_, "COMMIT");
}

PeerBaseline::~PeerBaseline() {
  sqlite3_close(db_);
}

std::vector<std::int64_t> PeerBaseline::run(Query query, const std::string& text) const {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db_, sqlOf(query), -1, &statement, nullptr);
  bindText(statement, 1, text);
  std::vector<std::int64_t> ids;
  while (sqlite3_step(statement) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(statement, 0));
  sqlite3_finalize(statement);
  return ids;
}
