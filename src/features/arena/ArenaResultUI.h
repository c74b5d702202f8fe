#pragma once

#include <vector>

#include "common/Rewards.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

/// The result of a fight against another player's character: won or lost, with the server's award and, after an
/// arena fight, the rank figures. Its one button leaves the fight.
/// The server sent the award of the fight by mail, the bag being full: the result's panel says so, open or when it
/// opens after an arena fight or a Trial of Fangs. False where no such panel will tell it.
bool awardSentByMail();
/// A fight that ends in this panel begins: a notice of mail heard before it speaks of no award of this fight.
void arenaFightBegun();

class ArenaResultUI : public UILayer, public ScrollBaseDelegate {
 public:
  ArenaResultUI();

  void onEnter() override;
  /// `rankPanel` shows the rank figures, and leaves the way home to the arena's own answer.
  void setData(bool win, const std::string& awards, bool rankPanel);
  const std::vector<MailItemInfoParse>& awardRows() const { return mAwards; }
  HorizontalScrollView* awardView() const { return mItems; }
  /// Says, inside the panel and clear of the awards, that the bag had no room for the award, which went by mail.
  void tellAwardMailed();

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  /// A finger on an award shows its name a moment later; lifting it hides the name.
  void onPointAndTouchDownClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;
  void onPointAndClickCallBack(ScrollViewBase*, int, engine::Node*) override { hideItemDesc(); }
  void onPointAndTouchUpOutsideClickCallBack(ScrollViewBase*, engine::Node*) override { hideItemDesc(); }

 private:
  void onMenuItemGoCityClicked();
  /// Nothing for a currency, whose item id is 0.
  void showItemDesc(int itemId, int index);
  void hideItemDesc();

  bool mRankPanel = false;
  std::vector<MailItemInfoParse> mAwards;
  HorizontalScrollView* mItems = nullptr;
  int mDescItemId = 0;
  int mDescIndex = 0;
};
