#pragma once

#include <vector>

#include "core/object/LivingObject.h"

/// Takes the main role that walks into it to another scene, or opens the chooser of copies. It fires again only after
/// the role has stepped out.
class Portal : public LivingObject {
 public:
  Portal(ObjType type, int resID);

  bool isPointPickPortal(engine::Point point) const { return getBoundingBox().contains(point); }
  void enterPortal();
  void update(float seconds) override;

  bool mIsToCopy = false;
  /// The scene that the chooser names as its city.
  int mCitySceneID = 0;
  /// The level from which it shows; 0: hidden until its area is cleared.
  int mIsShow = 0;
  /// The copies to choose from; otherwise it leads to the first.
  std::vector<int> mTargetScenes;
  engine::Point mTargetPos;

 private:
  bool isLatched() const;
  void openLevelChooser();
};
