#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Compositions.h"
#include "core/Result.h"

struct sqlite3;

// One line as the database holds it: Gurmukhi in the ASCII font encoding, its page in its own
// source, the translations chosen for that source, its transliterations, and the id of its shabad
// (three letters).
struct SourceLine {
  std::string id;
  std::string gurmukhi;
  int page = 0;
  std::optional<std::string> english;
  std::optional<std::string> punjabi;
  std::optional<std::string> roman;
  std::optional<std::string> spanish;
  std::string shabadId;
  int sourceLine = 0;  // the line's number within its page (a Vaar's pauri); 0 when none
  int sourceId = 0;    // the database's id of its source (1: Sri Guru Granth Sahib)
  std::optional<std::string> devanagari;
  std::optional<std::string> shahmukhi;
  std::optional<std::string> englishManmohan;
  std::optional<std::string> punjabiManmohan;
  std::optional<std::string> punjabiFareedkot;
};

// One of the database's sources: its names and the name of its unit (Ang, Panna, Vaar, ...), in
// the ASCII font encoding where Gurmukhi.
struct SourceInfo {
  int id = 0;
  std::string gurmukhi;
  std::string english;
  std::string unit;
  std::string unitGurmukhi;
};

// Read-only access to the Shabad OS database.
class ScriptureDatabase {
 public:
  static Result<ScriptureDatabase> open(const std::string& path);
  ScriptureDatabase(ScriptureDatabase&& other) noexcept;
  ScriptureDatabase& operator=(ScriptureDatabase&&) = delete;
  ScriptureDatabase(const ScriptureDatabase&) = delete;
  ScriptureDatabase& operator=(const ScriptureDatabase&) = delete;
  ~ScriptureDatabase();

  // Every line of Sri Guru Granth Sahib in reading order.
  Result<std::vector<SourceLine>> scripture() const;
  // Every line of the source numbered sourceId, in the database's order.
  Result<std::vector<SourceLine>> sourceLines(int sourceId) const;
  // The source numbered sourceId, or an error when there is none.
  Result<SourceInfo> source(int sourceId) const;
  // The lines a segment selects, in the segment's order; an empty selection is an error.
  Result<std::vector<SourceLine>> segment(const Segment& segment) const;

 private:
  explicit ScriptureDatabase(sqlite3* handle) : handle_(handle) {}
  Result<std::vector<SourceLine>> select(const std::string& condition,
                                         const std::vector<std::string>& parameters) const;

  sqlite3* handle_;
};
