#include "armature/SkeletonRecords.h"

engine::Point GxTextureData::anchor() const {
  if (size.isEmpty()) return engine::anchor::kCenter;
  return {pivot.x / size.width, (size.height - pivot.y) / size.height};
}

void GxFrameNodeList::addFrame(GxFrameNode frame) {
  totalFrames += frame.duration;
  editFrames().push_back(std::move(frame));
}

std::vector<GxFrameNode>& GxFrameNodeList::editFrames() {
  if (mFrames.use_count() > 1) mFrames = std::make_shared<std::vector<GxFrameNode>>(*mFrames);
  return *mFrames;
}

GxBoneAniData* GxArmatureAniData::getAnimation(const std::string& name) {
  const auto found = movements.find(name);
  return found == movements.end() ? nullptr : &found->second;
}
