#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

/// What the activity hub's grid and the trials' grid share: the cells' transparent buttons, the selection frame and
/// the press mask. A subclass builds its cells between addSelection() and addPressMask(), and answers a tap.
class ActivityGrid : public engine::Layer {
 public:
  static constexpr float kPageWidth = 830;
  static constexpr float kHeight = 250;
  static constexpr int kCellsPerPage = 6;
  /// The cells' type, and the width beside the icon that a name may take: between the icon's ring (its right edge at
  /// -32) and the inner edge of the selection's shine (at 112), a few points from each.
  static constexpr float kNameFontSize = 22;
  static constexpr float kNameRoom = 132;

  /// The centre of the cell at `index` of the list, from 0.
  static engine::Point cellPosition(int index);

  void showSelectEffect(engine::Point point);

  /// The type of a grid's names, which read as one set: the largest, from the cells' own down to the smallest for two
  /// lines, in which every name takes two lines at most.
  static float nameTypeOf(const std::vector<std::string>& names);

 protected:
  void addSelection();
  void addPressMask();
  /// The cell's transparent button, tagged with the activity's id.
  void addCellButton(engine::Node& cell, int id);
  /// Adds the cell's kind over its name beside the icon, the kind in gold, the name in the grid's type `nameSize`
  /// (nameTypeOf), on a second line where it needs one; a name of two lines and the kind above it stand together in
  /// the middle of the cell. Returns the kind and the name.
  static std::pair<engine::Label&, engine::Label&> addKindAndName(engine::Node& cell, const std::string& kind,
                                                                  const std::string& name, float nameSize);

  void parkPressMask();

  virtual void onDescAwardTouchUpInsideClicked(engine::Node* button) = 0;
  virtual void onDescAwardTouchUpOutsideClicked() = 0;

  bool mDragged = false;

 private:
  void onDescAwardTouchDownClicked(engine::Node* button);
  void onDescAwardDragInsideClicked(engine::Node* button);
  void touchUpInside(engine::Node* button) { onDescAwardTouchUpInsideClicked(button); }
  void touchUpOutside() { onDescAwardTouchUpOutsideClicked(); }
};
