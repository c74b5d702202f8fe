#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Layer;

/// The buttons of a game pad, as bit values.
enum Key : int {
  kKeyUp = 1,
  kKeyDown = 2,
  kKeyLeft = 4,
  kKeyRight = 8,
  kKeyAction = 64,
  kKeyButton1 = 128,
  kKeyButton2 = 512,
  kKeyButton3 = 2048,
  kKeyButton4 = 256,
  kKeySpecial = 8192,
};

enum class EditKey { Backspace, Return, Escape };

/// What takes typed text: an edit box. It must give up the focus before it is destroyed.
class TextInput {
 public:
  /// Finished text, in UTF-8.
  virtual void onTextTyped(std::string_view text) = 0;
  /// The input method's unfinished text, in place of the one before.
  virtual void onTextComposed(std::string_view /*text*/) {}
  virtual void onEditKey(EditKey key) = 0;
  virtual void onFocusLost() {}

 protected:
  ~TextInput() = default;
};

/// Hands keys and the analog stick to every layer that listens, and typed text to the one input that has the focus.
class Keyboard {
 public:
  void press(int key);
  void release(int key);
  /// x goes right and y goes down, from -1 to 1; zero lets go of the stick.
  void moveStick(Point tilt);

  /// Null takes the focus away. While an input has it, the window's keys type and do not play.
  void setFocus(TextInput* input);
  TextInput* getFocus() const { return mFocus; }
  void type(std::string_view text);
  void compose(std::string_view text);
  /// Goes to the input that has the focus. Without one, Return and Escape go to the dialog in front instead: see
  /// Layer::onDialogKey.
  void edit(EditKey key);

  /// Layers call this themselves.
  void setListening(Layer& layer, bool listening);

 private:
  void tellListeners(const std::function<void(Layer&)>& tell);

  std::vector<Weak<Layer>> mListeners;
  TextInput* mFocus = nullptr;
};

}  // namespace engine
