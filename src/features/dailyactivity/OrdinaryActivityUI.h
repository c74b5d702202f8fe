#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "features/activity/Activity.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}
class NewPromptUI;
class OrdinaryActivityUIContainer;
struct OrdinaryActivityCfgDef;

/// The trials: the activities that are open every day, in two tabs (equipment and pets), as a paged grid of the rows
/// whose level the hero has reached, the selected one's description, and a go button that runs its action. The HUD's
/// trial button opens it (showOrdinaryActivityUI). It also carries the arrows of the guidances that lead
/// through it, which force the selection onto the guided activity. Main thread only.
class OrdinaryActivityUI : public UILayer {
 public:
  enum Tab { kEquipmentTab = 1, kPetTab = 2 };
  static constexpr int kCellsPerPage = ActivityGrid::kCellsPerPage;
  static constexpr int kNoActivity = -1;

  OrdinaryActivityUI();
  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch&) override { snapGrid(); }
  void onTouchCancelled(const engine::Touch&) override { snapGrid(); }

  int getCurrentActType() const { return mCurrentTab; }
  void setCurrentActType(int tab) { mCurrentTab = tab; }
  /// The shown tab's button is disabled, the other enabled; other values change nothing.
  void setMenuBtnEnable(int tab);
  /// Drops the grid at once and builds it again a moment later.
  void initScrollView();
  void showActivityDesc(const OrdinaryActivityCfgDef& row);
  /// A tab without an activity that the hero's level reaches describes nothing, and has nothing to go to.
  void clearActivityDesc();
  /// Whether the go button has something to do for the row in this game.
  bool canGo(const OrdinaryActivityCfgDef& row) const;
  void setActivittImageIsEnable(bool enabled);
  /// The row of the current tab, or null.
  const OrdinaryActivityCfgDef* rowOf(int id) const;

  void removeAllNewPromotUIs();
  void deleteNewPromotUIByActivityId(int id);
  void showArrowsPromptUI();

  /// The guided activity that replaces a tapped one, or kNoActivity. `withPetAdventure` for a tap on a cell.
  static int guidedActivity(bool withPetAdventure);
  /// Points at the go button for the guidance under way, if any.
  void pointAtGoButton();

  int selectedActivity() const { return mSelectedActivity; }
  int currentPage() const { return mCurrentPage; }
  void setCurrentPage(int page) { mCurrentPage = page; }
  int pageCount() const { return mPageCount; }
  const std::vector<const OrdinaryActivityCfgDef*>& shownRows() const { return mShownRows; }
  OrdinaryActivityUIContainer* container() const { return mContainer; }
  void snapGrid();

 private:
  using Action = void (OrdinaryActivityUI::*)();

  void initCallback();
  void initControl();
  void turnPage(int page);
  void showPageArrows();
  /// A page turned chooses its first activity, as the grid's first page does when it opens: the description and the
  /// go button never speak of an activity out of sight.
  void chooseFirstOfPage();
  void onMenuItemCloseClicked();
  void onMenuItemGoToActivityClicked();
  void onMenuItemEquipActClicked();
  void onMenuItemPetActClicked();

  // Guidance
  void addCellArrow(int activity, int text);
  /// The pets' trials lesson: a tip at the pets' tab, whose tap shows the tab and ends the lesson.
  void pointAtThePetsTab();
  void addGoArrow(int text, int direction);
  void addGoArrow(const std::string& text, int direction);
  void guidanceUnder();
  void guidanceEliteCopy();
  void onMenuItemEliteCopyClicked();

  // The actions
  void openEliteChooser();
  void openMysticalCopies();  ///< if their activity takes the hero now; else a tip says why
  void playEliteCopy();
  void playFriendCopy();
  void playPetCopy();
  void playUnderCopy();

  int mSelectedActivity = kNoActivity;
  int mPageCount = 0;
  int mCurrentPage = 1;  ///< from 1
  int mCurrentTab = kEquipmentTab;
  std::map<int, engine::Weak<NewPromptUI>> mPrompts;
  std::vector<const OrdinaryActivityCfgDef*> mShownRows;
  engine::ScrollView* mScrollView = nullptr;
  OrdinaryActivityUIContainer* mContainer = nullptr;
  std::map<int, Action> mActions;
};
