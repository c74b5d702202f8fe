#include "armature/SkeletonRecords.h"

#include "armature/GxTween.h"

engine::Point GxTextureData::anchor() const {
  if (size.isEmpty()) return engine::anchor::kCenter;
  return {pivot.x / size.width, (size.height - pivot.y) / size.height};
}

void GxFrameNodeList::addFrame(GxFrameNode frame) {
  totalFrames += frame.duration;
  editFrames().push_back(std::move(frame));
}

std::vector<GxFrameNode>& GxFrameNodeList::editFrames() {
  // A bone that plays from the key frames keeps them, and looks its list up again at its next key frame.
  if (mFrames->keys) mFrames->keys->replaced = true;
  if (mFrames.use_count() > 1) {
    mFrames = std::make_shared<Frames>(Frames{.nodes = mFrames->nodes, .keys = nullptr});
  } else {
    mFrames->keys.reset();
  }
  return mFrames->nodes;
}

GxBoneAniData* GxArmatureAniData::getAnimation(const std::string& name) {
  const auto found = movements.find(name);
  return found == movements.end() ? nullptr : &found->second;
}
