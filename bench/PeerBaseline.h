#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/scripture/LineRecord.h"

struct sqlite3;

// The way peer presenters search: the lines in an SQLite table, matched with LIKE.
class PeerBaseline {
 public:
  enum class Query {
    FirstLettersAnywhere,
    NameStart,
    NameAnywhere,
    EnglishAnywhere,
    EnglishStart,
    Ang,
    AngPunjabi
  };

  explicit PeerBaseline(const LineList& lines);
  ~PeerBaseline();
  PeerBaseline(const PeerBaseline&) = delete;
  PeerBaseline& operator=(const PeerBaseline&) = delete;

  // The ids of the matching lines, in table order.
  std::vector<std::int64_t> run(Query query, const std::string& text) const;

 private:
  sqlite3* db_ = nullptr;
};
