/*
 * Loads the word list and the reserved names. Words are stored as written and split only when
 * asked for, while names are folded on the way in.
 */
#include "config/system/WordStockCfg.h"

#include "common/PlayerText.h"
#include "config/Table.h"

void WordStockCfg::load(const std::string& path) {
  for (const Section& row : Table(path)) wordData.push_back(row.text("desc"));
}

std::vector<std::string> WordStockCfg::getWordStockData() {
  std::vector<std::string> words;
  for (const std::string& entry : wordData) {
    for (const Field word : Field(entry).split("|")) words.push_back(word.text());
  }
  return words;
}

bool ReservedNameMgr::load(const std::string& path) {
  // This also drops names that were put in through add since the last load.
  sNames.clear();
  const Table table(path);
  const Section system = table["system"];
  for (const std::string& key : system.keys()) add(system.text(key));
  sDefaultRobotFriend = table["friend"].text("robot");
  // The robot friend's name is reserved as well, so no player can pass for it.
  return add(sDefaultRobotFriend);
}

bool ReservedNameMgr::add(const std::string& name) {
  // Must fold exactly as find does, or stored names would no longer match.
  sNames.insert(playertext::folded(name));
  return true;
}

bool ReservedNameMgr::find(const std::string& name) { return sNames.contains(playertext::folded(name)); }
