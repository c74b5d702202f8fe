#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Folders.h"

namespace test {

/// Plain table files private to a test, and the only ones that loaders find while it lives.
/// Tables are static and keep what earlier tests of the process read, the sample's too: a test that counts on a
/// table's rows empties the table before it loads its own.
class TableFiles {
 public:
  TableFiles();

  /// Writes a table and returns its full path, for the loader.
  std::string write(std::string_view name, std::string_view text) const;

 private:
  TempDir mFolder;
};

/// Makes the built, enciphered sample content the files that loaders find.
void useSampleTables();

/// The sample content as the files that loaders find while it lives. As it goes, the files found before are found
/// again and read as plain text, so that a later test of the process reads its own as one that runs alone does. The
/// rows read from the sample stay.
class SampleTables {
 public:
  SampleTables();
  ~SampleTables();
  SampleTables(const SampleTables&) = delete;
  SampleTables& operator=(const SampleTables&) = delete;

 private:
  std::vector<std::string> mSearchPaths;
};

/// Runs the loading sequence on the sample content.
void loadSampleTables();

/// Gives the bad-file sweep lookups to call on damaged tables. `probe` is called with many ids, levels and indexes,
/// sane and not, and need assert nothing: the sanitizers judge. Define one at namespace scope beside a folder's tests.
class Lookups {
 public:
  using Probe = void (*)(int a, int b);

  explicit Lookups(Probe probe) { all().push_back(probe); }
  static std::vector<Probe>& all();
};

}  // namespace test
