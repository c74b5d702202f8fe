#pragma once

#include <string>

#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}

/// What the two screens of the kings' war share: a dialog (1700) that waits off the screen until it is filled, with
/// a list of award items that scrolls, and arrows that follow it. Main thread only.
class KingsWarScreen : public UILayer {
 public:
  static constexpr int kDialog = 1700;
  static constexpr int kDialogTitle = 1701;
  static constexpr int kAwardAnchor = 1703;
  static constexpr int kAwardFrame = 5111;
  static constexpr int kUpArrow = 5201;
  static constexpr int kDownArrow = 5202;
  static constexpr int kAwardList = 5222;

  void destroyAwardScroll();
  void showUpSpr(bool shown);
  void showDownSpr(bool shown);
  void updateFliping(float seconds);
  void HideGotoDialog();

  engine::ScrollView* awardList() const;

 protected:
  /// Brings the dialog to the centre with `title` and the items of `items` ("id;id;…"), the best at the top.
  void fillDialog(const std::string& title, const std::string& items);

  engine::Node* mAwardNode = nullptr;

 private:
  float mAwardListTop = 0;  // the list's offset that shows its first lines
};
