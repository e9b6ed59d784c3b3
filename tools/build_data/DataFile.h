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
};

// The JSON text {"data":[...]} of a data file: lines numbered "1", "2", ... in the given order,
// every line key present (null where there is no value), one line object per text line. The
// shabad id comes last, so that a reader that knows only the older keys finds them as before.
std::string dataFileJson(const std::vector<DataLine>& lines);
