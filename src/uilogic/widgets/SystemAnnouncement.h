#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

/// The band through which one broadcast runs from right to left. At the end it removes itself and tells the screen
/// manager.
class SystemAnnouncement : public engine::Layer {
 public:
  /// Its tag in the game scene.
  static constexpr int kTag = 10000;

  /// `text` may hold colour mark-up.
  void createSystemAnnouncement(const std::string& text);

 private:
  struct Segment {
    engine::Label* label;
    float start;  // from the beginning of the text
    engine::Size size;
  };

  void refreshLabelsShow();
  void showWindow();

  std::vector<Segment> mSegments;
  float mTextWidth = 0;
  float mTravelled = 0;
};
