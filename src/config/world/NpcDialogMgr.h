#pragma once

#include <map>
#include <string>

/// A line of speech with its answers: "Welcome+[11:Yes;12:No]". An answer's number is the line that follows it.
struct NpcDialog {
  int id = 0;
  std::string content;
};

/// "npcdialog.ini".
class NpcDialogMgr {
 public:
  /// Adds to the lines that are there; of two with one id the first stays.
  static void LoadFile(const std::string& path);
  static const NpcDialog* FindDialog(int id);
  /// Writes nothing for an empty line.
  static void GetDialogData(const NpcDialog& dialog, std::string& text, std::map<int, std::string>& options);

 private:
  static inline std::map<int, NpcDialog> _dialogs;
};
