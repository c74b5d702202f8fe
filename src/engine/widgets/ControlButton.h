#pragma once

#include <map>
#include <string>

#include "engine/widgets/Control.h"

namespace engine {

class Label;
class NineSlice;

/// A title on a nine-slice, which zooms while it is pressed. A state without a title, colour or background of its own
/// has that of the normal state.
///
/// Its size is the preferred size. Without one it is that of the title with its margins, or, when the title is empty or
/// the background is not to be adjusted, that of the background's picture.
class ControlButton : public Control {
 public:
  /// Either may be null.
  explicit ControlButton(Label* title = nullptr, NineSlice* background = nullptr);
  /// Without a title, on a frame or image file.
  explicit ControlButton(const std::string& background, Size preferredSize = {});

  void setTitle(const std::string& title, ControlState state = ControlState::Normal);
  void setTitleColor(Color color, ControlState state = ControlState::Normal);
  void setBackground(NineSlice* background, ControlState state = ControlState::Normal);
  void setBackground(const std::string& image, ControlState state = ControlState::Normal);
  std::string getTitle(ControlState state = ControlState::Normal) const;
  Color getTitleColor(ControlState state = ControlState::Normal) const;
  NineSlice* getBackground(ControlState state = ControlState::Normal) const;

  /// Its text and colour become those of the normal state.
  void setTitleLabel(Label* label);
  /// Never null.
  Label* getTitleLabel() const;
  void setLabelAnchorPoint(Point anchor);

  void setPreferredSize(Size size);
  Size getPreferredSize() const { return mPreferredSize; }
  void setAdjustBackgroundImage(bool adjust);
  void setMargins(Size margins);
  Size getMargins() const { return mMargins; }

 protected:
  void needsLayout() override;

 private:
  Size naturalSize() const;

  Handle<Label> mLabel;
  std::map<ControlState, std::string> mTitles;
  std::map<ControlState, Color> mTitleColors;
  std::map<ControlState, Handle<NineSlice>> mBackgrounds;
  Size mPreferredSize;
  Size mMargins{8, 2};
  bool mAdjustBackground = true;
};

}  // namespace engine
