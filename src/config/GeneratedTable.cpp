/*
 * Cuts a list at ';', then ' ', then '*' to build its entries.
 */
#include "config/GeneratedTable.h"

std::vector<DataItemDef> readDataItems(Field list) {
  std::vector<DataItemDef> entries;
  for (const Field item : list.split(";")) {
    const FieldList words = item.split(" ");
    const FieldList numbers = words[1].split("*");
    // Empty words count, so a doubled space makes three and drops the item.
    if (words.size() == 2 && numbers.size() == 2) {
      entries.push_back({words[0].text(), numbers[0].atoi(), numbers[1].atoi()});
    }
  }
  return entries;
}
