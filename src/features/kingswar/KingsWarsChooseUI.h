#pragma once

#include "features/kingswar/KingsWarScreen.h"
#include "hooks/Events.h"

struct KingsWarLevel;
struct KingsWarLevelList;

/// The level chain of the kings' war: the chosen list's levels as a row of icons, those taken marked as captured, the
/// next one lit and the rest locked. A tap on the next level opens a dialog with its goal, awards and cost, whose go
/// button asks to enter it. Opened from the war list, over it, or by itself from the trials and after a level.
/// Main thread only.
class KingsWarsChooseUI : public KingsWarScreen {
 public:
  static constexpr int kChain = 1500;
  static constexpr int kLevels = 1510;
  static constexpr int kIcon = 1;

  KingsWarsChooseUI();

  void onEnter() override;
  void onExit() override;
  /// The king cards and the chain, from the manager.
  void createControl();
  void setKingsWarsIconState();
  /// Fills the dialog for a level, with its cost.
  void setDialogContent(int levelId);

 private:
  void onKingsWarChooseClicked(engine::Node* icon);
  void onMenuItemGotoCityClicked();
  void onMenuItemCloseClicked();
  void showPath(engine::Node& levels, int n);

  /// The manager's list, or null when the table lacks it.
  static const KingsWarLevelList* chosenList();
  /// The level that the player fights next, or null.
  static const KingsWarLevel* nextLevel();
  /// The passed-level count, within the list.
  static int passedLevels();
  events::Listening mHeard;  ///< the war's progress, while the chain is on the stage
};
