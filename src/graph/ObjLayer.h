#pragma once

#include "graph/Layer.h"

/// Holds every object of the scene, draws the names over their heads over all their figures, and turns a tap on an NPC
/// or a decorative pet in a town into a pick.
class ObjLayer : public Layer {
 public:
  static ObjLayer* create();
  bool init() override;

  void setPickEnabled(bool enabled) { mPickEnabled = enabled; }
  bool isPickEnabled() const { return mPickEnabled; }

  bool onTouchBegan(const engine::Touch& touch) override;

 protected:
  /// The objects in their order, and then what they raise (the names over their heads), so that no figure drawn in
  /// front of another hides the name over its head.
  void drawTree(engine::Canvas& canvas, const engine::Brush& brush) override;

 private:
  bool mPickEnabled = true;
};
