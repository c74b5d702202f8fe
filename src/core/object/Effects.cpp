/*
 * Ends effects when their animation reports completion, after the base class has handled the
 * event.
 */
#include "core/object/Effects.h"

void HitEffect::animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                                 bool loop) {
  GameObject::animationHandler(type, movement, frameEvent, loop);
  // Deletion is deferred through the mark, so the object is still there when this handler returns.
  if (type == BoneAniEventType::Complete) readyToDelete();
}

UIEffect* UIEffect::createEffect(ObjType type, int resId, int arg, bool removeOnCompletion) {
  return engine::make<UIEffect>(type, resId, arg, removeOnCompletion);
}

UIEffect::UIEffect(ObjType type, int resId, int arg, bool removeOnCompletion)
    : GameObject(type, resId, arg), mRemoveOnCompletion(removeOnCompletion) {}

void UIEffect::animationHandler(BoneAniEventType type, const std::string& movement, const std::string& frameEvent,
                                bool loop) {
  GameObject::animationHandler(type, movement, frameEvent, loop);
  // Leaves its parent at once, unless the flag tells it to stay for its holder to remove.
  if (type == BoneAniEventType::Complete && mRemoveOnCompletion) removeFromParent();
}
