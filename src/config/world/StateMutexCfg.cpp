/*
 * Fills a table of allowed state changes from the file and answers queries from it. The words in
 * kStateWords serve both as column names and, by their order, as the ObjState values.
 */
#include "config/world/StateMutexCfg.h"

#include "config/RowStore.h"
#include "config/Table.h"
#include "config/Words.h"

namespace {

constexpr std::string_view kStateWords[] = {"idle", "walk", "attack", "cast", "skill", "hitted", "dead"};

}  // namespace

void StateMutexCfg::load(const std::string& path) {
  // The table is not emptied first: a second load overwrites the states it names and keeps the
  // others.
  for (const Section& row : Table(path)) {
    const ObjState from = stringToObjState(row["state"].view());
    setStateMutexTable(from, ObjState::None, row.flag("none", true));
    // A missing column allows the change, whereas a state without a row allows none.
    for (const std::string_view to : kStateWords) setStateMutexTable(from, stringToObjState(to), row.flag(to, true));
  }
}

bool StateMutexCfg::allows(ObjState from, ObjState to) {
  const auto row = sObjStateMutexTable.find(from);
  return row != sObjStateMutexTable.end() && valueAt(row->second, to);
}

void StateMutexCfg::setStateMutexTable(ObjState from, ObjState to, bool allowed) {
  sObjStateMutexTable[from][to] = allowed;
}

ObjState StateMutexCfg::stringToObjState(std::string_view word) { return enumOfWord<ObjState>(kStateWords, word); }
