/*
 * Collects dialog lines by number and takes a line apart into its speech and its numbered answers.
 */
#include "config/world/NpcDialogMgr.h"

#include "config/Table.h"

void NpcDialogMgr::LoadFile(const std::string& path) {
  for (const Section& row : Table(path)) {
    _dialogs.try_emplace(row.integer("index"), NpcDialog{row.integer("index"), row.text("content")});
  }
}

const NpcDialog* NpcDialogMgr::FindDialog(int id) {
  const auto found = _dialogs.find(id);
  return found == _dialogs.end() ? nullptr : &found->second;
}

// `options` is not cleared: entries from an earlier call stay unless this line uses the same
// number.
void NpcDialogMgr::GetDialogData(const NpcDialog& dialog, std::string& text, std::map<int, std::string>& options) {
  if (dialog.content.empty()) return;
  // Each of the characters separates. "Welcome+[11:Yes;12:No]" starts with the pieces "Welcome",
  // "", "11", "Yes", "12", "No", so the loop from index 2 maps 11 to "Yes" and 12 to "No". A last
  // piece without a partner is left out.
  const FieldList pieces = Field(dialog.content).split("+[:;]");
  text = pieces[0].text();
  // The second piece is the nothing between "+" and "[".
  for (int i = 2; i + 1 < std::ssize(pieces); i += 2) options[pieces[i].atoi()] = pieces[i + 1].text();
}
