/*
 * Points the loaders at a test's own plain files or at the enciphered sample, by way of the static
 * search paths and cipher switch.
 */
#include "TableFiles.h"

#include <gmock/gmock.h>

#include "config/Cfgable.h"
#include "config/CryptUtils.h"
#include "config/IniFile.h"
#include "engine/files/FileUtils.h"

namespace test {

TableFiles::TableFiles() {
  IniFile::setEnciphered(false);
  engine::FileUtils::setSearchPaths({mFolder.path()});
}

std::string TableFiles::write(std::string_view name, std::string_view text) const {
  // A name looked up before its file existed could otherwise still count as missing.
  engine::FileUtils::purgeCache();
  return mFolder.write(name, text);
}

void useSampleTables() {
  ASSERT_TRUE(CryptUtils::loadKey(buildDir() / "data.key"));
  IniFile::setEnciphered(true);
  engine::FileUtils::setSearchPaths({buildDir() / "content"});
}

// The old paths are saved before the body replaces them.
SampleTables::SampleTables() : mSearchPaths(engine::FileUtils::searchPaths()) { useSampleTables(); }

SampleTables::~SampleTables() {
  IniFile::setEnciphered(false);
  engine::FileUtils::setSearchPaths(mSearchPaths);
}

void loadSampleTables() {
  useSampleTables();
  ASSERT_THAT(Cfgable::loadAll(), testing::IsEmpty());
}

std::vector<Lookups::Probe>& Lookups::all() {
  // Lookups objects in several source files register during static initialisation, in no fixed
  // order, so the list must come into being on first use.
  static std::vector<Probe> probes;
  return probes;
}

}  // namespace test
