#pragma once

#include "common/Poster.h"
#include "engine/scene/Layer.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine
struct Constellation;
class StarUI;

/// The content of the constellation list: a cell for each constellation, six to a page. Its parent is the list's
/// scroll view, whose parent is the screen.
class StarContainer : public engine::Layer {
 public:
  void onEnter() override;

 private:
  StarUI& screen() const;
  void createStarNode(engine::Node& cell, const Constellation& state);
  void onDescTouchDownClicked(engine::Node* button);
  void onDescDragInsideClicked(engine::Node* button);
  void onDescTouchUpInsideClicked(engine::Node* button);
  void onDescTouchUpOutsideClicked(engine::Node* button);
  void press(engine::Node* button, float scale);

  bool mDragged = false;
};

/// The constellations: a paged list of all of them, and a view of one with its twelve stars, the bonuses, the next
/// star's cost and chance and the light button. Lighting is one request at a time; the answer arrives as the UI
/// message ConstellationResult. No manager holds the screen. Main thread only.
class StarUI : public UILayer, public Listener {
 public:
  static constexpr int kNone = -1;

  StarUI();
  ~StarUI() override;
  void onEnter() override;
  void onExit() override;
  void recv(int event, int argument, engine::Point, int) override;
  /// Wherever a finger lifts, the list comes to rest on a page.
  void onTouchEnded(const engine::Touch&) override { snapList(); }
  void onTouchCancelled(const engine::Touch&) override { snapList(); }

  // For the list

  void showStartProgressMap(const Constellation& state);
  void showSigleStarInfo(int index, int lit, int step);
  void snapList();
  engine::ScrollView* listView() const { return mListView; }

 private:
  void initScrollView();
  void refreshData();
  void setAttributeValue(int index, int lit, int step);
  void showStarValue(int index, int lit, int step);
  void setpageShow(int index, int step);
  void setSpriteShow(int index, int step);
  void setStartImageIsEnable(bool light, bool noValue);
  void enableByValue(int index, int lit, int step);
  void setLeftImageIsEnable(bool enabled);
  void setRightImageEnable(bool enabled);
  void setSpriteMove(int index, int lit);
  void showCurrentStep(const Constellation& state);
  void showLightSuccessEffect(int index, int lit);
  void setLastPageIconShow(int step);
  void browse(int browsed);

  void onMenuItemCloseClicked();
  void onMenuItemStarClicked();
  void onMenuItemLeftClicked();
  void onMenuItemRightClicked();
  void onMenuItemTipsClicked();
  void onMenuItemGoBackClick();
  void turnToPage(int page);
  /// The list's arrows, shown only where there is a page to turn to.
  void showListArrows();

  void showConstelltionGuidSecondClicked();
  void showConstelltionGuidThirdClicked();

  engine::ScrollView* mListView = nullptr;
  engine::Sprite* mMarker = nullptr;
  int mPageCount = 0;
  int mCurrentPage = 1;
  int mIndex = kNone;
  int mLit = kNone;
  int mStep = kNone;
  int mBrowsed = kNone;
};
