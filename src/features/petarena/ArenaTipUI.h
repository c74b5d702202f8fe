#pragma once

#include "uilogic/UILayer.h"

/// The light result tip at the end of a pet arena fight, a cross-server fight or a real-time arena fight: won or lost,
/// and two figures. Its one button leaves the fight by the scene's kind: after a pet arena fight the arena's pets leave
/// the scene and the arena is asked for again, whose answer takes the player back to town and opens it. A mask under
/// it keeps the fight behind from being touched. Main thread only.
class ArenaTipUI : public UILayer {
 public:
  ArenaTipUI();
  void onEnter() override;
  /// The arena points now and their change.
  void setPetArenaData(bool won, int value, int change);
  /// The points now.
  void setCsPvpData(bool won, int value);
  /// The medals and the honour won; in a synchronised arena only.
  void setSynPvpData(bool won, int first, int second);
  /// Two figures under the layout's own captions.
  void setData(bool won, int first, int second);

 private:
  void showOutcome(bool won, int winText);
  void onMenuItemGoCityClicked();
};
