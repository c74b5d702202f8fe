#include "engine/scene/Layer.h"

#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
  setIgnoreAnchorForPosition(true);
  setAnchorPoint(anchor::kCenter);
  setContentSize(winSize());
}

void Layer::onEnter() {
  // The base sets the running state that the next line reads. Reading it afresh also covers a
  // layer that was taken out while its children entered.
  Node::onEnter();
  updateListening(isRunning());
}

void Layer::onExit() {
  // Passes false outright, because isRunning() still holds until the base is called.
  updateListening(false);
  Node::onExit();
}

void Layer::setTouchEnabled(bool enabled) {
  mTouchEnabled = enabled;
  updateListening(isRunning());
}

void Layer::setKeysEnabled(bool enabled) {
  mKeysEnabled = enabled;
  updateListening(isRunning());
}

void Layer::updateListening(bool running) {
  const bool touches = running && mTouchEnabled;
  // The dispatcher hears only of changes, so repeated calls neither add nor remove the layer
  // twice.
  if (std::exchange(mHearsTouches, touches) != touches)
    Director::get().getTouchDispatcher().setListening(*this, touches);
  const bool keys = running && mKeysEnabled;
  if (std::exchange(mHearsKeys, keys) != keys) Director::get().getKeyboard().setListening(*this, keys);
}

}  // namespace engine
