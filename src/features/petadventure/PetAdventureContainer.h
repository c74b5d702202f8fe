#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class Label;
}
class PetAdventureUI;

/// What the two grids of the pet adventure share: four columns and two rows of copy cells to a page, the copies that
/// the character's level admits first and the others locked after them, and a press shade. A grid is the container of
/// its tab's scroll view, whose parent is the screen; it collects and draws its copies when it enters the scene.
class PetAdventureGrid : public engine::Layer {
 public:
  /// The centre x and the base y of cell `n`, from 0.
  static engine::Point cellPosition(int n);

  void onEnter() override;
  int copyCount() const { return mCopyCount; }
  /// The pages that hold its cells, one at least and the scroll view's five at most; known once it has entered.
  int pageCount() const;

 protected:
  explicit PetAdventureGrid(bool activities) : mActivities(activities) {}

  /// Draws cells 0 to mCopyCount - 1: the admitted copies, then the locked ones.
  void createCells(const std::vector<int>& admitted, const std::vector<int>& locked);
  PetAdventureUI* screen() const;
  /// Whether the character's level lies within the copy's.
  static bool admits(int sceneId);

  void onDescAwardTouchUpInsideClicked(engine::Node* button);

  int mCopyCount = 0;
  bool mIsDragging = false;

 private:
  virtual void collect() = 0;
  /// The copy's name, or null when the copy has no row.
  engine::Label* addAdmittedCell(int sceneId, int n);
  void addLockedCell(int sceneId, int n);
  void addPressShade();
  void snap();

  void onDescAwardTouchDownClicked(engine::Node* button);
  void onDescAwardDragInsideClicked(engine::Node* button);
  void onDescAwardTouchUpOutsideClicked();
  /// The step of the tap that differs between the grids: false when the copy may not be opened.
  virtual bool mayOpen(int /*sceneId*/) { return true; }
  virtual int tappedScene(int sceneId) const { return sceneId; }

  bool mActivities;
  bool mBuilt = false;
};

/// The normal copies. During the guidance any tap opens the first admitted copy.
class PetAdventureContainer : public PetAdventureGrid {
 public:
  static PetAdventureContainer* create();
  PetAdventureContainer() : PetAdventureGrid(false) {}

  void getCommonCopyData();
  /// The world position of the first admitted copy's button; (0, 0) without one.
  engine::Point getContainerFristWorldPos() const;
  /// The tap of the guidance's first step.
  void chooseFirstCopy();
  int firstOpenSceneId() const { return mFirstOpenSceneId; }
  /// Where the first admitted copy's cell lies in the window, `cell` round its middle with the strip of its
  /// recommended power, which hangs from the cell's foot.
  engine::Rect firstCopysCell(engine::Size cell) const;

 private:
  void collect() override { getCommonCopyData(); }
  void createContent(const std::vector<int>& admitted, const std::vector<int>& locked);
  bool mayOpen(int sceneId) override;
  int tappedScene(int sceneId) const override;

  int mFirstOpenSceneId = -1;  ///< -1 while no copy is admitted
};

/// The activity copies that are open at the server's time, each with the time left to it.
class PetAdventureActContainer : public PetAdventureGrid {
 public:
  static PetAdventureActContainer* create();
  PetAdventureActContainer() : PetAdventureGrid(true) {}

  void getActCopyData();

 private:
  void collect() override { getActCopyData(); }
  void createActContent(const std::vector<int>& admitted, const std::vector<int>& locked);
};
