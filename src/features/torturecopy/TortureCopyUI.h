#pragma once

#include <vector>

#include "common/Rewards.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

/// The torture copy's screen: the table's copies, of which the server draws one; the drawn copy with its texts, the
/// player's bonus, the days accumulated and the awards, to enter or to give up for diamonds; without one, the best
/// battle force. TortureCopyMgr sends the requests and calls the four public operations on the answers.
class TortureCopyUI : public UILayer, public ScrollBaseDelegate {
 public:
  TortureCopyUI();

  void onEnter() override;

  /// Marks the drawn copy in the list and dims the others; a copy that the list lacks marks the first cell.
  void selectEffect(int copyId);
  void showSelectedCopyDes(int copyId);
  /// Back to the state without a drawn copy. The manager's drawn copy becomes 0 in any case.
  void cancelSelect(int copyId);
  void updateMaxBattleForceInHistory(int value);
  /// The panel without a drawn copy says whether one may still be drawn today.
  void showDayState();

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndTouchDownClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;
  void onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;
  void onPointAndDragInsideClickCallBack(ScrollViewBase* view, engine::Node* button) override;
  void onPointAndTouchUpOutsideClickCallBack(ScrollViewBase* view, engine::Node* button) override;

  VerticalScrollView* copyList() const { return mCopyList; }
  HorizontalScrollView* awardView() const { return mAwardView; }
  const std::vector<MailItemInfoParse>& awardRows() const { return mAwards; }

 private:
  void initControl();
  void initScrollViewForAwards();
  void deleteScrollViewForAwards();
  void showTouchCopyDes(int index);
  /// The last place of `copyId` in the list, or 0.
  int indexOf(int copyId) const;
  /// Frames the cell of the chosen copy, or dims the others, as the draw stands.
  void markCell(engine::Node& cell, int index) const;
  void markCellsInView();
  void hideTip(ScrollViewBase* view);
  void setViewsTouchable(bool touchable);

  void onMenuItemCloseClicked();
  void onMenuItemRadomClicked();
  void onMenuItemGiveUpClicked();
  void onMenuItemCancelClicked();
  void onMenuItemCloseIntroduceClicked();
  void onMenuItemAskIntroduceClicked();
  void onMenuItemGotoClicked();
  void onMenuItemShowGiveUpDialogClicked();

  HorizontalScrollView* mAwardView = nullptr;
  VerticalScrollView* mCopyList = nullptr;
  std::vector<int> mCopyIds;
  int mChosenIndex = -1;  ///< the cell framed as the drawn copy's
  bool mDimmed = false;   ///< whether the other cells are dimmed
  std::vector<MailItemInfoParse> mAwards;
  /// The layout's heading and words of the panel without a drawn copy, which invite a draw.
  std::pair<std::string, std::string> mInvitation;
  events::Listening mHeard;
};
