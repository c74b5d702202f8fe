#pragma once

#include <functional>
#include <string>

#include "engine/layout/LayoutElement.h"
#include "engine/text/Text.h"

namespace engine {

class Label;
class LayoutOwner;
class MenuItem;
class Node;
class Theme;

/// Makes the stock node that an element of a layout stands for, with what is particular to its kind. Place, tag and
/// children are the reader's affair.
class NodeFactory {
 public:
  static void setTextSource(std::function<std::string(int id)> source);

  /// `owner` may be null.
  NodeFactory(const LayoutElement& element, const LayoutFrame& frame, const Theme& theme, LayoutOwner* owner)
      : mElement(element), mFrame(frame), mTheme(theme), mOwner(owner) {}

  /// Null for an element that it does not know.
  Node* create() const;

  /// The nine-slice of the element's `image` and `size`.
  Node* slice() const;

 private:
  Node* sprite() const;
  Node* fill() const;
  Node* label() const;
  Node* bitmapLabel() const;
  Node* item() const;
  Node* button() const;
  Node* progress() const;
  Node* editBox() const;
  Node* scrollView() const;
  Node* particles() const;

  std::string image(const std::string& key = "image") const;
  std::string words(const std::string& key = "text") const;
  /// A caption's label is centred and takes what its text needs.
  Label* styledLabel(Size dimensions = {}, Align align = Align::Center,
                     VerticalAlign verticalAlign = VerticalAlign::Top) const;
  Node* itemImage(const std::string& key) const;
  void stretch(Node& node) const;

  template <typename Resolve>
  auto handler(const std::string& key, Resolve resolve) const;

  const LayoutElement& mElement;
  const LayoutFrame& mFrame;
  const Theme& mTheme;
  LayoutOwner* mOwner;
};

}  // namespace engine
