#pragma once

#include <cstdint>

#include "uilogic/UILayer.h"
#include "uilogic/widgets/PagedScrollViews.h"

struct ItemCfgDef;

/// The alliance's full screen. Of its tabs, the cute pets' is here so far: a paged row of every cute pet of the
/// mode table, the chosen one's properties, the button that activates it or takes it on or off, the activation
/// dialog, the help and the total battle force of those owned. The cute pets' manager refreshes it while it is open.
/// Main thread only.
class AllianceUI : public UILayer, public ScrollBaseDelegate {
 public:
  AllianceUI();

  void onEnter() override;

  // The cute pets' tab

  void onMenuItemCutePetClicked();
  /// Builds the preview row anew, while the cute pets' tab is on the screen.
  void refreshCutePetScrollview();
  /// Turns the preview row to the page of the cell and marks it.
  void reSetCutePetScrollviewPos(int index);
  /// The pet at that place of the mode table; past the last, the empty panel.
  void selectCutePet(int index);
  void setBatOfCutePetSystem();
  void setActiveCutePetUIInfo(int modelId);
  /// The model id of the pet on show; 0 for none.
  int getCutePetId() const { return mCutePetId; }
  HorizontalScrollView* previewView() const { return mPreviewView; }
  /// A row of four models a page, with at least four empty cells after the last.
  static int previewCellCount(int rows) { return rows / 4 * 4 + 4; }

  void createContainerContent(ScrollViewBase* view, engine::Node* cell, int index) override;
  void refreshContainerContent(ScrollViewBase*, engine::Node*, bool) override {}
  void onPointAndClickCallBack(ScrollViewBase* view, int index, engine::Node* button) override;
  void createChoosedCellEffect(ScrollViewBase* view, engine::Node* effect) override;

 private:
  void showCutePetProperty(int modelId, int level);
  void onChangeCutePetModeClicked();
  void onSureActiveCutePetClicked();
  void onCloseActiveDialogClicked();
  void onCutePetActiveMatDescClick(engine::Node* sender);
  void onCutePetHelpClicked();
  void onCutePetHelpCloseClicked();
  void onMatDescCloseClicked();
  /// The item's name and description in the popup, over `at` less (100, 100).
  void showItemDescription(const ItemCfgDef* item, engine::Point at);
  void setPreviewTouches(bool enabled);

  int mCutePetId = 0;
  HorizontalScrollView* mPreviewView = nullptr;
  int mPreviewCellCount = 0;
  std::int64_t mLastActivation = 0;  ///< milliseconds of the wall clock
};
