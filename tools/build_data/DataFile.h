#pragma once

#include <optional>
#include <string>
#include <vector>

// One line of a data file, before numbering.
struct DataLine {
  std::string name;
  std::optional<int> ang;
  std::optional<std::string> english;
  std::optional<std::string> punjabi;
  std::optional<std::string> roman;
  std::optional<std::string> spanish;
  std::optional<std::string> shabadId;
  std::optional<int> line;               // the line's number within its unit (a Vaar's pauri)
  std::optional<std::string> source;     // the key of its source; absent: Sri Guru Granth Sahib
  std::optional<std::string> vishraams;  // its pauses, as core/scripture/Vishraams.h writes them
  std::optional<std::string> devanagari;
  std::optional<std::string> shahmukhi;
  std::optional<std::string> englishManmohan;
  std::optional<std::string> punjabiManmohan;
  std::optional<std::string> punjabiFareedkot;
};

// The JSON text {"data":[...]} of a data file: lines numbered firstId, firstId + 1, ... in the
// given order, every line key present (null where there is no value), one line object per text
// line. The keys stand in the order of kLineKeys, the source only where there is one.
std::string dataFileJson(const std::vector<DataLine>& lines, int firstId = 1);

// Gurmukhi digits (U+0A66..U+0A6F) for a text of Latin digits.
std::string gurmukhiDigits(const std::string& latin);

// One entry of the sources index: a source's key, names, unit and size.
struct SourceEntry {
  std::string key;
  std::string gurmukhi;  // Unicode
  std::string english;
  std::string label;  // the short name a result shows ("Vaaran", "Dasam Granth")
  std::string unit;
  std::string unitGurmukhi;  // Unicode
  int units = 0;
  int lines = 0;
  int firstId = 0;
};

// The JSON text {"sources":[...]} of the sources index, one source object per text line.
std::string sourcesIndexJson(const std::vector<SourceEntry>& sources);
