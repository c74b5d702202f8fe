#pragma once

#include <string>
#include <vector>

#include "uilogic/UILayer.h"

/// The card that announces a new function, a gift or an item. At a tap its icon flies to its place on the town HUD.
class NewConfirmDialog : public UILayer {
 public:
  NewConfirmDialog();

  void onEnter() override;
  void onExit() override;
  /// Closes the card; the title tips held back while it showed come next.
  void deleteConfimDialog();

  std::string mKind;  ///< "gift", "person" or the name of an icon of the town HUD
  int mItemId = 0;    ///< whose icon a "person" card shows; 0 for none
  std::string mTitleText;
  std::string mContentText;

 private:
  /// Hides the lessons that show in the game's scene, until the card goes.
  void holdLessons();
  void showIcon();
  void updateClickLimit();
  void wakeLayerTouch();
  void onMenuItemTouchLayer();
  void playGiftAction();
  void playMenuAction();
  void flyIconTo(const Node& target);

  bool mCanTouch = false;
  std::vector<engine::Weak<Node>> mLessonsHeld;  ///< the lesson tips hidden while the card shows
};
