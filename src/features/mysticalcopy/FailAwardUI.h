#pragma once

#include <vector>

#include "common/ItemGroup.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// The award of a mystical copy left without passing it but after killing timed monsters: a chest shakes, opens and
/// shows up to four rewards and the kills; its button takes the player to town.
class FailAwardUI : public UILayer {
 public:
  static constexpr int kShownRewards = 4;

  FailAwardUI();
  void onEnter() override;
  void setreward(const std::vector<ItemGroup>& rewards, int kills);

 private:
  void jitterCallBack();
  void onMenuItemGoCityClicked();

  events::Listening mHeard;
};
