/*
 * Keeps named texts in memory, copied out of their files so that lookups need no open table.
 * Loading empties the store before it fills it, whereas merging only fills, so a text with the
 * same section and key is replaced and the rest stays.
 */
#include "config/system/TextTables.h"

#include "config/Table.h"

void TemplateCfg::load(const std::string& path) {
  mTexts.clear();
  merge(path);
}

void TemplateCfg::merge(const std::string& path) {
  for (const Section& section : Table(path)) {
    for (const std::string& key : section.keys()) mTexts[section.name().text()][key] = section.text(key);
  }
}

std::string TemplateCfg::getValue(const std::string& section, const std::string& key) const {
  // A lookup with find leaves the map unchanged, where operator[] would add an empty section and
  // could not be used in a const method.
  const auto texts = mTexts.find(section);
  return texts == mTexts.end() ? "" : valueAt(texts->second, key);
}

bool StrMapCfg::load(const std::string& path) {
  strMap.clear();
  const Table table(path);
  const Section common = table["common"];
  for (const std::string& key : common.keys()) strMap[key] = common.text(key);
  return true;
}

std::string StrMapCfg::getString(const std::string& key, const std::string& fallback) {
  return valueAt(strMap, key, fallback);
}

void MailCfg::load(const std::string& path) {
  formats.clear();
  for (const Section& row : Table(path)) {
    // A row without a sender or title gets the placeholder given here; of several rows with one
    // name, the last counts.
    formats.keepLast(row.name().text(), {row.text("sender", "no"), row.text("title", "no title"), row.text("content")});
  }
}
