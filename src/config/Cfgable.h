#pragma once

#include <functional>
#include <string>
#include <vector>

/// Finds the data files and runs the loading sequence (see LoadSteps).
class Cfgable {
 public:
  /// The path of a data file through the search paths; the bare `name` when there is none. Any thread.
  static std::string getFullFilePath(const std::string& name);

  /// Whether an optional data file is there.
  static bool exists(const std::string& name);

  /// Reads every table, on the loading thread; nobody may read a table meanwhile. Calls `report` nine times on the way,
  /// with values that rise from `from` towards `to`.
  /// Returns a line for each step whose loader threw; the other steps have run all the same.
  [[nodiscard]] static std::vector<std::string> loadAll(const std::function<void(int progress)>& report = {},
                                                        int from = 0, int to = 100);
};
