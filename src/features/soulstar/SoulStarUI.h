#pragma once

#include <cstdint>
#include <string>

#include "hooks/Events.h"
#include "uilogic/UILayer.h"

/// The soul stars: every star of the table on a grid, the equip slots, and a panel for the selected star with its
/// effect, what its next step takes and the buttons for it. All requests go through SoulStarMgr, whose answers redraw
/// what they changed. Empty until the list answer arrives. Main thread only.
class SoulStarUI : public UILayer {
 public:
  SoulStarUI();
  void onEnter() override;
  void onExit() override;

  // For the manager

  void showAllSoulStar();
  void showOpenEquitSoulStarCount();
  void showAllEquipSoulStar();
  void defaultSelectFirst();
  void showSoulStarDesc(int skillId);
  void refreshNodeAfterActivate(int skillId);
  void refreshAllRedPoint();
  void refreshNodeAfterEquipSoulStar(int slot, int skillId, bool equipped);
  void showSelectEffect(engine::Point point, bool inSlot);
  int selectedStar() const { return mSelected; }

 private:
  void showOneSoulStar(Node& node, int skillId, const std::string& icon, const std::string& name, bool dimmed,
                       bool inSlot);
  void showRedPoint(Node& node, bool on);
  /// The place of `node` in the space of the selection effects.
  engine::Point effectPlaceOf(const Node& node) const;
  void onSoulStarClicked(Node* button);
  /// Whether a press of that button counts, 1 to 999 ms after the last one being too soon.
  bool acceptsPress(std::int64_t& lastPress);

  void onSoulStarActivateClicked();
  void onSoulStarUpgradeClicked();
  void onSoulStarEvolveClicked();
  void onSoulStarEquipClicked();
  void onMatClicked(Node* button);
  void onMatDescCloseClicked();
  void onMenuItemCloseClicked();

  int mSelected = 0;
  float mCountType = 0;  // the material lines' type as laid out, before they were fitted
  std::int64_t mLastActivate = 0;
  std::int64_t mLastUpgrade = 0;
  std::int64_t mLastEvolve = 0;
  std::int64_t mLastEquip = 0;
  events::Listening mHeard;  ///< SoulStarMgr's answers, while the screen is on the stage
};
