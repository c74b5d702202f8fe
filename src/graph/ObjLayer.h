#pragma once

#include "graph/Layer.h"

/// Holds every object of the scene, and turns a tap on an NPC or a decorative pet in a town into a pick.
class ObjLayer : public Layer {
 public:
  static ObjLayer* create();
  bool init() override;

  void setPickEnabled(bool enabled) { mPickEnabled = enabled; }
  bool isPickEnabled() const { return mPickEnabled; }

  bool onTouchBegan(const engine::Touch& touch) override;

 private:
  bool mPickEnabled = true;
};
