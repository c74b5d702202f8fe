#pragma once

#include "engine/text/Label.h"

namespace engine {

/// A label with a border around its letters, which keeps it readable on any picture.
class OutlinedLabel : public Label {
 public:
  using Label::Label;

  void setOutlineColor(Color color) { mOutlineColor = color; }
  Color getOutlineColor() const { return mOutlineColor; }

 protected:
  void draw(Canvas& canvas, const Brush& brush) override;

 private:
  Color mOutlineColor = color::kBlack;
};

}  // namespace engine
