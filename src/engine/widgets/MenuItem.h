#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/widgets/Handler.h"

namespace engine {

class Label;

/// A button of a Menu, as large as its normal image and anchored at its centre. Without a selected image it dims the
/// normal one while it is pressed.
class MenuItem : public Node {
 public:
  /// From frames or image files; an empty name is no image.
  explicit MenuItem(const std::string& normal, const std::string& selected = {}, const std::string& disabled = {},
                    MenuHandler handler = {});
  /// From any nodes: sprites, nine-slices, labels.
  explicit MenuItem(Node* normal = nullptr, Node* selected = nullptr, Node* disabled = nullptr,
                    MenuHandler handler = {});

  /// `name` is what a layout calls the handler.
  void setHandler(MenuHandler handler, std::string name = {});
  const std::string& getHandlerName() const { return mHandlerName; }

  /// Calls the handler, if the item is enabled; else its refusal, if it has one.
  virtual void activate();

  /// What a tap on the item does while it is disabled: a grey button that has one still takes the tap, to say why it
  /// does nothing.
  void setRefusal(MenuHandler refusal) { mRefusal = std::move(refusal); }
  /// Whether a tap reaches the item: it is enabled, or says why not.
  bool takesTaps() const { return mEnabled || static_cast<bool>(mRefusal); }

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return mEnabled; }

  /// The menu selects an item while a finger is on it, and unselects it before it is activated.
  virtual void setSelected(bool selected);
  bool isSelected() const { return mSelected; }

  void setNormalImage(Node* image);
  void setSelectedImage(Node* image) { replace(mSelectedImage, image); }
  void setDisabledImage(Node* image) { replace(mDisabledImage, image); }
  void setNormalImage(const std::string& image);
  void setSelectedImage(const std::string& image);
  void setDisabledImage(const std::string& image);
  Node* getNormalImage() const { return mNormalImage; }
  Node* getSelectedImage() const { return mSelectedImage; }
  Node* getDisabledImage() const { return mDisabledImage; }

  /// Whether a disabled item without an image for that state turns grey. Off by default.
  void setGreysWhenDisabled(bool greys);

  /// Puts the label at the item's centre, in place of the caption before it.
  void setCaption(Label* caption);
  /// Null when it has none.
  Label* getCaption() const;

  /// Tints the images, and leaves other children alone.
  void setColor(Color color) override;

 private:
  void replace(Handle<Node>& slot, Node* image);
  void refresh();

  MenuHandler mHandler;
  MenuHandler mRefusal;
  std::string mHandlerName;
  Handle<Node> mNormalImage;
  Handle<Node> mSelectedImage;
  Handle<Node> mDisabledImage;
  Handle<Label> mCaption;
  bool mEnabled = true;
  bool mSelected = false;
  bool mGreysWhenDisabled = false;
};

}  // namespace engine
