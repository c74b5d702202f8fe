/*
 * Moves a bone through its key frames, starting from whatever pose it is in. playTo sets up a
 * transition on the clock, each step reaches updateHandler, and finishPhase switches from the
 * transition to the passes. Within a pass the share of time becomes a frame, the frame a segment,
 * and the segment a step from which the node is set. follow, enterSegmentOf and enterKeyOf instead
 * serve a pose whose frame the caller gives; enterKeyOf works from the prepared GxKeyFrames and
 * leaves the tween's node alone.
 */
#include "armature/GxTween.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include "armature/GxBone.h"

using engine::kPi;

namespace {

constexpr float kFullTurn = 360;
/// A bone that would turn further between two key frames jumps instead.
constexpr float kLongestSkew = 179;
constexpr int kEaseInOut = 2;
constexpr std::string_view kSuffix = ".png";

// Both ends stay put: 0 gives 0 and 1 gives 1. Halfway, an ease of -1 gives about 0.29, 1 gives
// about 0.71 and 2 gives 0.5.
float eased(float progress, int ease) {
  if (ease == 0) return progress;
  if (ease == kEaseInOut) return 0.5f * (1 - std::cos(kPi * progress));
  return ease < 0 ? 1 - std::cos(kPi * progress / 2) : std::sin(kPi * progress / 2);
}

/// The stretch between two key frames.
struct Segment {
  const GxFrameNode* from;
  const GxFrameNode* to;
  int end;            // in frames from the start of the pass
  std::size_t index;  // of `from`

  float progressAt(float frame) const {
    // With a duration of 4 and an end at 10, frame 7 gives 1 - 3 / 4 = 0.25.
    return 1 - (static_cast<float>(end) - frame) / static_cast<float>(from->duration);
  }
};

/// `frame` lies inside the pass. The last segment leads back to the first key frame. The search may go on from a
/// segment that it passed, the `index`th, which ends at `end`.
Segment segmentAt(const GxFrameNodeList& list, float frame, std::size_t index = 0, int end = -1) {
  const std::vector<GxFrameNode>& frames = list.frames();
  // With durations of 5, 5 and 10, frame 5 falls in the second segment, which ends at 10: a border
  // belongs to the later one. The durations must add up to totalFrames, which is what stops the
  // index at the last key frame.
  if (end < 0) end = frames[0].duration;
  while (static_cast<float>(end) <= frame && end < list.totalFrames) end += frames[++index].duration;
  return {&frames[index], &frames[(index + 1) % frames.size()], end, index};
}

}  // namespace

GxPoseValues GxTweenStep::at(float progress) const {
  // A skew change beyond the limit takes its full value at once, and the position tied to it goes
  // along: y with skewX, x with skewY. A change of 179 still runs gradually, one of 200 jumps.
  const float progressOfSkewX = std::abs(change.skewX) <= kLongestSkew ? progress : 1;
  const float progressOfSkewY = std::abs(change.skewY) <= kLongestSkew ? progress : 1;
  return {.rotation = start.rotation + progress * change.rotation,
          .x = start.x + progressOfSkewY * change.x,
          .y = start.y + progressOfSkewX * change.y,
          .scaleX = start.scaleX + progress * change.scaleX,
          .scaleY = start.scaleY + progress * change.scaleY,
          .alpha = start.alpha + progress * change.alpha,
          .skewX = start.skewX + progressOfSkewX * change.skewX,
          .skewY = start.skewY + progressOfSkewY * change.skewY};
}

GxTweenStep GxTweenStep::between(const GxFrameNode& from, const GxFrameNode& to) {
  GxTweenStep step;
  step.start = {.rotation = from.rotation,
                .x = from.x,
                .y = from.y,
                .scaleX = from.scaleX,
                .scaleY = from.scaleY,
                .alpha = from.alpha,
                .skewX = from.skewX,
                .skewY = from.skewY};
  // On the way to a hidden key frame the bone holds its pose, since every difference comes out as
  // 0.
  const GxFrameNode& goal = to.visible ? to : from;
  step.change = {.rotation = goal.rotation - from.rotation,
                 .x = goal.x - from.x,
                 .y = goal.y - from.y,
                 .scaleX = goal.scaleX - from.scaleX,
                 .scaleY = goal.scaleY - from.scaleY,
                 .alpha = goal.alpha - from.alpha,
                 .skewX = goal.skewX - from.skewX,
                 .skewY = goal.skewY - from.skewY};
  // From 30 to 90 degrees with one extra turn, the change is 60 + 360 = 420.
  if (to.visible) step.change.rotation += to.extraTurns * kFullTurn;
  return step;
}

void GxTweenNode::betweenValue(const GxFrameNode& from, const GxFrameNode& to) {
  mStep = GxTweenStep::between(from, to);
  mRenamed = false;
  if (!from.imageName.empty()) {
    // Most key frames name the image that the bone shows already.
    const bool suffixed = from.imageName.find(".png") != std::string::npos;
    const std::size_t length = from.imageName.size() + (suffixed ? 0 : kSuffix.size());
    // Length, start and ending together prove the names equal without building a string. "arm"
    // matches "arm.png" at length 7, while "arm2.png" already fails on its length.
    if (imageName.size() != length || !imageName.starts_with(from.imageName) ||
        (!suffixed && !imageName.ends_with(kSuffix))) {
      imageName = from.imageName;
      if (!suffixed) imageName += kSuffix;
      mRenamed = true;
    }
    // Set even when the name is the same; mRenamed tells the two cases apart for enterSegmentOf.
    imageChanged = true;
  }
  visible = from.visible && to.visible;
  fashionHidden = from.fashionHidden || to.fashionHidden;
  // A hidden goal has no say in the depth, so the present one stays.
  if (to.visible) z = to.z;
}

// Works out once for a list what betweenValue does at each entry, so the rules for suffix,
// visibility and depth must stay the same in both.
GxKeyFrames::GxKeyFrames(const GxFrameNodeList& list) : totalFrames(list.totalFrames) {
  const std::vector<GxFrameNode>& frames = list.frames();
  // Steps and keys share one index, and poses hold pointers into the steps, so neither may grow
  // once this is built.
  steps.reserve(frames.size());
  keys.reserve(frames.size());
  int end = 0;
  for (std::size_t index = 0; index < frames.size(); ++index) {
    const GxFrameNode& from = frames[index];
    const GxFrameNode& to = frames[(index + 1) % frames.size()];
    end += from.duration;
    // Stays null when the key frame names no image, and enterKeyOf then keeps the one it has.
    const std::string* image = nullptr;
    if (!from.imageName.empty()) {
      image = intern(from.imageName.find(".png") != std::string::npos ? from.imageName
                                                                      : from.imageName + std::string(kSuffix));
    }
    steps.push_back({GxTweenStep::between(from, to)});
    keys.push_back({.image = image,
                    .z = to.z,
                    .end = end,
                    .frames = from.duration,
                    .setsDepth = to.visible,
                    .visible = from.visible && to.visible,
                    .fashionHidden = from.fashionHidden || to.fashionHidden});
  }
}

// Equal names give the same pointer, so enterKeyOf can compare addresses instead of text. The
// names stay for the rest of the process.
const std::string* GxKeyFrames::intern(const std::string& image) {
  static std::unordered_set<std::string> names;  // a node-based set: each name stays where it is
  return &*names.insert(image).first;
}

const std::shared_ptr<GxKeyFrames>& GxFrameNodeList::keyFrames() const {
  std::shared_ptr<GxKeyFrames>& keys = mFrames->keys;
  // A new object is made rather than the old one rewritten, so a tween that still holds the old
  // one keeps valid steps until it moves over.
  if (!keys || keys->replaced) keys = std::make_shared<GxKeyFrames>(*this);
  return keys;
}

void GxTweenNode::tweenTo(float progress) {
  const GxPoseValues pose = mStep.at(progress);
  rotation = pose.rotation;
  x = pose.x;
  y = pose.y;
  scaleX = pose.scaleX;
  scaleY = pose.scaleY;
  alpha = pose.alpha;
  skewX = pose.skewX;
  skewY = pose.skewY;
}

void GxTween::playTo(const GxFrameNodeList& list, int durationTo, int durationTween, bool loop, int ease) {
  startTransition(durationTo, ease);
  // Only a pointer is kept, so the list must stay alive and in place while it plays.
  mList = &list;
  mListFrames = list.totalFrames;
  // An empty segment contains no frame, which makes the first step of a pass search from the
  // start.
  mSegmentFrames = 0;
  mSegmentEnd = 0;

  if (list.getLength() == 1 || list.totalFrames == 0) {
    mLoop = kSingleFrame;
  } else {
    mLoop = loop ? kEnteringLoop : kEnteringOnce;
    // A single pass stops one frame short, because insidePass would bring totalFrames itself back
    // to 0: with 20 frames it ends at 19.
    mNoScaleListFrames = loop ? list.totalFrames : list.totalFrames - 1;
    mTweenFrames = static_cast<int>(static_cast<float>(durationTween) * list.scale);
  }
  // delayedStartPose reads the list, the frame counts and the ease, so all of them are set before
  // this.
  startPose(mLoop == kEnteringLoop && list.delay != 0 ? delayedStartPose() : list.frames().front());
}

void GxTween::follow(const GxFrameNodeList& list, GxBonePose& pose, GxBoneKeys& keys) {
  mList = &list;
  // Holding the shared pointer keeps the prepared key frames alive for the raw pointer in `keys`.
  mKeys = list.keyFrames();
  mListFrames = list.totalFrames;
  mSegmentFrames = 0;
  mSegmentEnd = 0;
  mSegmentIndex = 0;
  startPose(list.frames().front());
  // This points into the tween itself, which must stay in place as long as the pose uses the step.
  pose.step = &mNode.getStep();
  pose.progress = 0;
  pose.segmentEnd = 0;
  pose.segmentFrames = 0;
  keys.keys = mKeys.get();
  keys.key = 0;
  pose.flags |= GxBonePose::kFollows | GxBonePose::kDirty;
}

void GxTween::startPose(const GxFrameNode& first) {
  mNode.active = true;
  // Whole turns are dropped, and the fraction of a degree with them: 725.5 becomes 5, so the
  // transition does not unwind old turns.
  mNode.rotation = std::fmod(std::trunc(mNode.rotation), kFullTurn);
  // A copy is needed because betweenValue writes to mNode while it reads `from`.
  const GxFrameNode current = mNode;
  mNode.betweenValue(current, first);
}

GxFrameNode GxTween::delayedStartPose() const {
  // With a delay of 0.25 and 20 frames this is frame 15, the place from which startLooping sets
  // the pass going, so the transition leads there.
  const float frame = insidePass(mListFrames, static_cast<float>(mNoScaleListFrames) * (1 - mList->delay));
  const Segment segment = segmentAt(*mList, frame);
  GxTweenNode pose;
  pose.betweenValue(*segment.from, *segment.to);
  pose.tweenTo(eased(segment.progressAt(frame), mEase));
  return pose;
}

void GxTween::updateHandler() {
  // This comes first because it may change mLoop: a step that ends the transition already shows
  // the pass.
  if (mCurrentPrecent >= 1) finishPhase();
  if (mLoop >= kPlayingOnce) {
    updateCurrentPrecent();
  } else if (mCurrentPrecent < 1) {
    // The transition slows towards its end, whatever mEase holds: 0.5 becomes about 0.71.
    mCurrentPrecent = std::sin(mCurrentPrecent * kPi / 2);
  }
  mNode.tweenTo(mCurrentPrecent);
}

void GxTween::finishPhase() {
  switch (mLoop) {
    case kEnteringOnce:
      if (!startSinglePass()) complete();
      break;
    case kEnteringLoop: startLooping(); break;
    case kSingleFrame:
    case kPlayingOnce: complete(); break;
    // A step that reaches 2.3 passes adds 2 to the count, and the bone shows the start of the pass
    // for this step.
    default: mLoop += static_cast<int>(mCurrentPrecent); mCurrentPrecent = 0;
  }
}

void GxTween::startLooping() {
  // mPhaseFrames still holds the length of the transition here, so this must come before it is
  // replaced.
  const float elapsed = mCurrentPrecent * static_cast<float>(mPhaseFrames);
  mLoop = 0;
  mPhaseFrames = mTweenFrames;
  mCurrentPrecent = mTweenFrames > 0 ? elapsed / static_cast<float>(mTweenFrames) : 0;
  if (mList->delay == 0) return;
  mCurrentFrame = (1 - mList->delay) * static_cast<float>(mPhaseFrames);
  mCurrentPrecent += 1 - mList->delay;
}

void GxTween::updateCurrentPrecent() {
  // mCurrentPrecent comes in as the share of the pass and leaves as the share of the segment;
  // update() works it out afresh at the next step.
  const float frame = insidePass(mListFrames, static_cast<float>(mNoScaleListFrames) * mCurrentPrecent);
  // The end counts as inside here, so a frame exactly on it shows the goal of the current segment
  // in full.
  const bool inSegment =
      static_cast<float>(mSegmentEnd - mSegmentFrames) < frame && frame <= static_cast<float>(mSegmentEnd);
  if (!inSegment) enterSegmentAt(frame);
  mCurrentPrecent = 1 - (static_cast<float>(mSegmentEnd) - frame) / static_cast<float>(mSegmentFrames);
}

void GxTween::enterSegmentAt(float frame) {
  // Later in the same pass, the search goes on from the segment before.
  const bool later = mSegmentEnd > 0 && static_cast<float>(mSegmentEnd) <= frame;
  const Segment segment = later ? segmentAt(*mList, frame, mSegmentIndex, mSegmentEnd) : segmentAt(*mList, frame);
  mSegmentFrames = segment.from->duration;
  mSegmentEnd = segment.end;
  mSegmentIndex = segment.index;
  mNode.betweenValue(*segment.from, *segment.to);
}

void GxTween::enterSegmentOf(GxBonePose& pose, GxBoneKeys& keys, float frame) {
  // The pose may have entered key frames without the tween.
  mSegmentEnd = pose.segmentEnd;
  // Together with the end and the index this lets enterSegmentAt resume from where enterKeyOf left
  // the pose.
  mSegmentFrames = pose.segmentFrames;
  mSegmentIndex = keys.key;
  if (mKeys->replaced) {
    mKeys = mList->keyFrames();
    keys.keys = mKeys.get();
  }
  // The bone is read again only when the key frame changes what it shows.
  const bool visible = mNode.visible;
  const bool fashionHidden = mNode.fashionHidden;
  const float depth = mNode.z;
  // Read before enterSegmentAt, which sets imageChanged whenever the key frame names an image.
  const bool showing = !mNode.imageChanged;
  enterSegmentAt(frame);
  // A bone that shows the image that the key frame names again need not compare the names.
  const bool sameImage = showing && !mNode.renamed();
  if (sameImage) mNode.imageChanged = false;
  pose.step = &mNode.getStep();
  // The pose holds these in 16 bits, so a segment has to end by frame 32767.
  pose.segmentEnd = static_cast<std::int16_t>(mSegmentEnd);
  pose.segmentFrames = static_cast<std::int16_t>(mSegmentFrames);
  keys.key = static_cast<std::uint32_t>(mSegmentIndex);
  if (!sameImage || visible != mNode.visible || fashionHidden != mNode.fashionHidden || depth != mNode.z) {
    pose.flags |= GxBonePose::kDirty;
  }
}

bool GxTween::enterKeyOf(GxBonePose& pose, GxBoneKeys& keys, float frame) {
  const GxKeyFrames& frames = *keys.keys;
  // Nothing has been touched yet, so the caller can turn to enterSegmentOf, which fetches the new
  // key frames.
  if (frames.replaced) return false;
  // Later in the same pass, the search goes on from the key frame before.
  const bool later = pose.segmentEnd > 0 && static_cast<float>(pose.segmentEnd) <= frame;
  const std::size_t index = frames.find(frame, later ? keys.key : 0);
  const GxKeyFrames::Key& key = frames.keys[index];
  pose.step = &frames.steps[index].step;
  pose.segmentEnd = static_cast<std::int16_t>(key.end);
  pose.segmentFrames = static_cast<std::int16_t>(key.frames);
  keys.key = static_cast<std::uint32_t>(index);
  // What the tween node would now show, against what it showed.
  std::uint8_t shows = (key.visible ? GxBoneKeys::kVisible : 0) | (key.fashionHidden ? GxBoneKeys::kFashionHidden : 0);
  // An image counts as the same only if the bone was already showing it. Once it changes, the flag
  // drops, and later entries mark the pose dirty until the flag is set again.
  bool sameImage = (keys.shows & GxBoneKeys::kShowsImage) != 0;
  if (key.image) {
    sameImage = sameImage && keys.image == key.image;
    keys.image = key.image;
  }
  if (sameImage) shows |= GxBoneKeys::kShowsImage;
  const float depth = key.setsDepth ? key.z : keys.z;
  const bool changed = !sameImage || depth != keys.z ||
                       (shows & (GxBoneKeys::kVisible | GxBoneKeys::kFashionHidden)) !=
                           (keys.shows & (GxBoneKeys::kVisible | GxBoneKeys::kFashionHidden));
  keys.z = depth;
  // kNodeBehind records that the tween's node was not brought along. The comparison above masks it
  // out, so it does not make the pose dirty by itself.
  keys.shows = shows | GxBoneKeys::kNodeBehind;
  if (changed) pose.flags |= GxBonePose::kDirty;
  return true;
}
