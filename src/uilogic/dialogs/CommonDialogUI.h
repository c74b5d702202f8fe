#pragma once

#include "uilogic/dialogs/ToolTipDialog.h"

/// The confirmation that UIMgr::showCommonDialog and its kin open. It does not close itself: each action closes it.
class CommonDialogUI : public ToolTipDialog {
 public:
  /// Moves the text down by `offset`, to make room above it.
  void setShowLabelPos(float offset);
  /// Adds `lines` (labels set from the left, a row of them a line) with each line centred over the body and the last
  /// a little above it.
  void addLinesOverBody(engine::Node& lines);

  /// Turns the text into a waiting text whose dots run.
  void setContentForSynPvp();

  void deleteCommonDialogUI() { close(); }

 private:
  void updateContentForSynPvp();
};

/// Turns the text of the common dialog that is up, if one is, into a waiting text whose dots run.
void setCommonDialogWaiting();
