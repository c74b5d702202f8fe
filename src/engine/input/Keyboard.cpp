#include "engine/input/Keyboard.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// The visible layers under `node`, in the order in which they are drawn.
void collectLayers(Node& node, std::vector<Handle<Layer>>& layers) {
  if (!node.isVisible()) return;
  const std::vector<Node*> children = node.getChildren();
  auto child = children.begin();
  for (; child != children.end() && (*child)->getDepth() < 0; ++child) collectLayers(**child, layers);
  if (auto* layer = dynamic_cast<Layer*>(&node)) layers.emplace_back(layer);
  for (; child != children.end(); ++child) collectLayers(**child, layers);
}

void answerDialogKey(EditKey key) {
  Director& director = Director::get();
  std::vector<Handle<Layer>> layers;
  if (Node* scene = director.getRunningScene()) collectLayers(*scene, layers);
  if (Node* notification = director.getNotificationNode()) collectLayers(*notification, layers);
  collectLayers(director.getSystemNode(), layers);
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if ((*layer)->isRunning() && (*layer)->onDialogKey(key)) return;
  }
}

}  // namespace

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
  if (mFocus) return mFocus->onEditKey(key);
  if (key != EditKey::Backspace) answerDialogKey(key);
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
