/*
 * Maps file names to their listed digests, where a later row for the same file replaces the
 * earlier one.
 */
#include "config/world/Md5VerifyCfg.h"

#include "config/RowStore.h"
#include "config/Table.h"

void Md5VerifyCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) allFileAndMd5s[row.text("file")] = row.text("md5");
}

std::string Md5VerifyCfg::getCfgFileMd5(const std::string& fileName) { return valueAt(allFileAndMd5s, fileName); }
