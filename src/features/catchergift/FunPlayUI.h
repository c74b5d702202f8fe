#pragma once

#include <string>
#include <vector>

#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

/// One line of the help: a catchable object's icon, name and description.
struct DropItemForDesc {
  std::string icon;
  std::string name;
  std::string desc;
};

/// Closes the entrance, if it is open.
void closeFunPlayUI();

/// The gift catcher's entrance: the catching copies as cards, three to a page; a tap opens the copy's dialog with
/// its awards and the enter button, which asks for the copy when the bag holds its ticket. A help panel lists what
/// falls, a ticket panel describes the ticket. Main thread only.
class FunPlayUI : public UILayer, public ScrollBaseDelegate {
 public:
  FunPlayUI();

  void onEnter() override;
  void onExit() override;

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;

  int sceneId() const { return mSceneId; }

 private:
  void initControl();
  void initScrollView();
  void initAwardScrollView();
  void initDescScrollView();
  void showCopyDesc(bool show);
  static void resetScrollViewPos(ScrollViewBase* list, bool show, engine::Point position);
  void onEnterCopyClicked();
  void onMenuItemHelpClicked();
  void onMenuItemHelpCloseClicked();
  void onTicketDescClicked();
  void onMenuItemCloseClicked();

  HorizontalScrollView* mCopyList = nullptr;
  VerticalScrollView* mAwardList = nullptr;
  VerticalScrollView* mDescList = nullptr;
  int mSceneId = 0;
  engine::Point mAwardListPos{5000, 5000};
  engine::Point mDescListPos{-352, -250};
  std::vector<DropItemForDesc> mDropItems;
};
