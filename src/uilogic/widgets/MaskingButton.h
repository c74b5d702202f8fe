#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class ControlButton;
class Node;
}  // namespace engine

/// Full-screen blockers, which keep touches from whatever lies behind their parent. The parent's other children of the
/// same priority are asked first.
class MaskingButton {
 public:
  MaskingButton() = delete;

  /// A clear one, centred on `position`. A tag of 0 is none. It is given back for a parent that answers its taps.
  static engine::ControlButton* createMaskingButton(engine::Node* parent, engine::Point position, int tag,
                                                    int touchPriority);
  /// A dark one at the centre of the screen, at the priority of dialogs; given back as the clear one is.
  static engine::ControlButton* createOwnBgMaskingButton(engine::Node* parent);
  /// Makes `popUp` keep every touch that begins on `frame`, its picture, from what is drawn behind it: a pop-up over
  /// a screen's own buttons takes the taps inside it, whatever its frame's size then. The pop-up's own buttons are
  /// asked first, and touches beside the frame go on as before.
  static void holdTouchesOnFrame(engine::Node& popUp, engine::Node& frame);
};
