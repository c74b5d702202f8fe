#pragma once

#include "uilogic/UILayer.h"

/// The light result tip at the end of a pet arena fight: won or lost, the arena points now and their change. Its one
/// button leaves the fight: the arena's pets leave the scene and the arena is asked for again, whose answer takes the
/// player back to town and opens it. A mask under it keeps the fight behind from being touched. Main thread only.
class ArenaTipUI : public UILayer {
 public:
  ArenaTipUI();
  void setPetArenaData(bool won, int value, int change);

 private:
  void onMenuItemGoCityClicked();
};
