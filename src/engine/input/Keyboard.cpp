#include "engine/input/Keyboard.h"

#include "engine/scene/Layer.h"

namespace engine {

void Keyboard::press(int key) {
  tellListeners([key](Layer& layer) { layer.keyMenuDownClicked(key); });
}

void Keyboard::release(int key) {
  tellListeners([key](Layer& layer) { layer.keyMenuUpClicked(key); });
}

void Keyboard::moveStick(Point tilt) {
  tellListeners([tilt](Layer& layer) {
    if (tilt == Point()) {
      layer.handleTouchEnd(0, 0);
    } else {
      layer.handleTouchBegin(tilt.x, tilt.y);
    }
  });
}

void Keyboard::setFocus(TextInput* input) {
  TextInput* previous = std::exchange(mFocus, input);
  if (previous && previous != input) previous->onFocusLost();
}

void Keyboard::type(std::string_view text) {
  if (mFocus) mFocus->onTextTyped(text);
}

void Keyboard::compose(std::string_view text) {
  if (mFocus) mFocus->onTextComposed(text);
}

void Keyboard::edit(EditKey key) {
  if (mFocus) mFocus->onEditKey(key);
}

void Keyboard::setListening(Layer& layer, bool listening) {
  std::erase_if(mListeners, [&layer](const Weak<Layer>& other) { return !other || other == &layer; });
  if (listening) mListeners.emplace_back(&layer);
}

void Keyboard::tellListeners(const std::function<void(Layer&)>& tell) {
  for (const std::vector<Weak<Layer>> listeners = mListeners; Layer * layer : listeners) {
    if (layer && layer->isRunning() && layer->areKeysEnabled()) tell(*layer);
  }
}

}  // namespace engine
