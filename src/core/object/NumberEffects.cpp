#include "core/object/NumberEffects.h"

#include <algorithm>
#include <optional>

#include "config/RowStore.h"
#include "config/world/ResCfg.h"
#include "core/object/LivingObject.h"
#include "core/object/SceneManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/text/Label.h"

using engine::make;
using engine::Node;
using engine::Sprite;
namespace act = engine::act;

namespace {

constexpr float kRiseSeconds = 0.75f;
constexpr engine::Point kRise{0, 100};
constexpr float kStateInterval = 0.05f;
/// Between the middle of a number's place and the nearer end of the number.
constexpr float kBesideGap = 4;
/// Between the top of a number at the end of its rise and the foot of the HUD's words above it, or the window's top,
/// and between a number and the side of a word beside it.
constexpr float kBelowHudWords = 4;
/// How far from its fighter's middle, in the number's heights, the nearer end of a number may stand: about a figure's
/// width beyond his side, so that it still reads as the blow of the fighter under or nearest it.
constexpr float kOwnReach = 3;
/// By how much, in the window, a number may pass its reach: the error of a frame's step.
constexpr float kReachSlack = 1;
/// By how much, in the window, a number may be lowered on its way under the HUD's words before it rises slower than
/// the others: more than the error of a frame's step.
constexpr float kHeldAfter = 1;
/// How long a number waits, at most, for a place clear of the names and the other numbers.
constexpr float kMostWaitForRoom = kRiseSeconds;
constexpr const char* kWaitForRoom = "waitForRoom";

const std::vector<std::string> effectColorNames{"Red", "Orange", "Green", "Yellow"};

/// The start of the names of one set of images, such as "Hit_Red/Hit_Red_".
std::string imagePath(EffectWordColor color, const std::string& prefix = {}) {
  const std::string name = prefix + itemAt(effectColorNames, static_cast<int>(color));
  return name + "/" + name + "_";
}

enum class Sign { Hidden, Shown };

/// Adds the images of `value` to `holder`, centred on it, and returns their width and the height of the tallest.
engine::Size layOutNumber(Node& holder, int value, const std::string& path, Sign sign, float overlap) {
  std::vector<Sprite*> images;
  if (sign == Sign::Shown && value != 0) images.push_back(make<Sprite>(path + (value < 0 ? "dec.png" : "inc.png")));
  for (const char digit : std::to_string(std::llabs(value))) images.push_back(make<Sprite>(path + digit + ".png"));

  float width = overlap;
  float height = 0;
  for (const Sprite* image : images) {
    width += image->getContentSize().width - overlap;
    height = std::max(height, image->getContentSize().height);
  }
  float x = -width / 2;
  for (Sprite* image : images) {
    const float own = image->getContentSize().width;
    image->setPosition(x + own / 2, 0);
    holder.addChild(image);
    x += own - overlap;
  }
  return {width, height};
}

/// The widest of the digits of the set of images at `path`: the room that a number of that set keeps beside it along
/// its line, the same whatever its own digits.
float widestDigit(const std::string& path) {
  float widest = 0;
  for (char digit = '0'; digit <= '9'; ++digit) {
    widest = std::max(widest, engine::SpriteFrame::named(path + digit + ".png")->getSize().width);
  }
  return widest;
}

Sprite* wordFor(HitType hit) {
  if (hit == HitType::Miss) return make<Sprite>("miss.png");
  if (hit == HitType::Critical) return make<Sprite>("crit_zn.png");
  return nullptr;
}

}  // namespace

void FloatingEffect::rise() {
  runAction(act::sequence({act::moveBy(kRiseSeconds, kRise), act::call([this] { effectCompleted(); })}));
  schedule(&FloatingEffect::updateState, kStateInterval);
}

void FloatingEffect::updateState(float) {
  if (std::exchange(mDone, false)) SceneManager::objLeaveScene(this);
}

void NumberEffect::setColorAndStart(EffectWordColor color) {
  mColor = color;
  loadNumber(getArg());
}

void NumberEffect::loadNumber(int value) {
  setArg(value);
  removeChild(mStrip);
  mStrip = make<Node>();
  mStrip->setCascadeOpacity(true);
  addChild(mStrip);
  layOutNumber(*mStrip, value, imagePath(mColor), Sign::Shown, sDecSpace);
  mStrip->runAction(act::fadeOut(kRiseSeconds));
  rise();
}

WordNumberEffect::WordNumberEffect(ObjType type, int resId, int arg)
    : FloatingEffect(type, resId, arg), mBatch(make<Node>()) {
  const ResCfg& res = *getResCfg();
  if (!res.plist.empty()) engine::FrameCache::get().addSheet(res.plist, res.path);
  addChild(mBatch, kVisibleChildTag, 0);
  // Drawn over every figure of the scene, as the names over heads are: a taller one in front of its fighter, the horns
  // of a boss, would cut its digits.
  setRaised(true);
}

void WordNumberEffect::setWordAndNumber(HitType hit, int value, EffectWordColor color) {
  auto* holder = make<Node>();
  mBatch->addChild(holder, 0, kVisibleChildTag);

  Sprite* word = wordFor(hit);
  const float wordWidth = word ? std::trunc(word->getContentSize().width) : 0;
  mHeight = word ? word->getContentSize().height : 0;
  float numberWidth = 0;
  if (value != 0) {
    auto* number = make<Node>();
    const engine::Size size = layOutNumber(*number, value, imagePath(color), Sign::Shown, NumberEffect::sDecSpace);
    numberWidth = std::trunc(size.width);
    mHeight = std::max(mHeight, size.height);
    mDigitWidth = widestDigit(imagePath(color)) - NumberEffect::sDecSpace;
    number->setPositionX(wordWidth / 2);
    holder->addChild(number);
  }
  if (word) {
    word->setPositionX(-numberWidth / 2);
    holder->addChild(word);
  }
  mWidth = wordWidth + numberWidth;
  mWordAlone = value == 0;
  if (mWordAlone) mDigitWidth = mHeight / 2;  // a word alone keeps a letter's width from another
  setVisible(false);
}

WordNumberEffect::~WordNumberEffect() { std::erase(sRising, this); }

void WordNumberEffect::startEffect() {
  mStarted = true;
  const float height = getPositionY();
  const auto takePlace = [this, height] {
    setPositionY(height);
    gatherHudWords();
    return standClearOfTheOthers();
  };
  if (takePlace()) return beginRise(true);
  // Where the names over heads and the numbers that rise take every place beside the middle, as in a crowded fight,
  // the number waits, unseen, for the others to rise on and leave room; a blow that long past gives way: it rises
  // unseen, rather than over a name.
  schedule(kWaitForRoom, 0, [this, takePlace, waited = 0.f](float seconds) mutable {
    waited += seconds;
    const bool placed = takePlace();
    if (!placed && waited < kMostWaitForRoom) return;
    unschedule(kWaitForRoom);
    beginRise(placed);
  });
}

void WordNumberEffect::beginRise(bool seen) {
  mStartOrder = ++sStarts;
  keepInsideTheWindow();
  riseBelowTheHudWords();
  showWhereClear();
  setVisible(seen);
  rise();
  if (seen) sRising.push_back(this);
}

float WordNumberEffect::sideAfterTheLast() const {
  // The numbers over one object start at least a tick of its queue apart, and rise by less than their height in it:
  // two in a row stand on either side of the middle, and the one before the last has risen clear of the next. The
  // last is the one started last, which need not stand lowest: one may have been lowered under the HUD's words.
  const WordNumberEffect* last = nullptr;
  if (const Node* parent = getParent()) {
    for (Node* child : parent->getChildren()) {
      const auto* other = dynamic_cast<const WordNumberEffect*>(child);
      if (other && other != this && other->mStartOrder != 0 && (!last || other->mStartOrder > last->mStartOrder)) {
        last = other;
      }
    }
  }
  return last && last->mSide < 0 ? 1 : -1;
}

float WordNumberEffect::scaleInWindow() const {
  // A mirrored object mirrors its children with it, so that their pictures still read left to right: across its own
  // pictures, the effect is never mirrored in the window.
  const engine::Transform toWindow = getTransformToWorld();
  return toWindow.apply(engine::Point(1, 0)).x - toWindow.apply(engine::Point()).x;
}

engine::Rect WordNumberEffect::boxInWindow() const {
  return getTransformToWorld().apply(engine::Rect(mBatch->getPositionX() - mWidth / 2, -mHeight / 2, mWidth, mHeight));
}

namespace {

/// Wider by `by` on either side.
engine::Rect widenedBy(const engine::Rect& rect, float by) {
  return {rect.minX() - by, rect.minY(), rect.size.width + 2 * by, rect.size.height};
}

/// How far along a line of words, in the line's heights, a number level with it keeps from its ends, where it would
/// read as a word of the line.
constexpr float kLineReach = 2;

/// Where the letters over the heads of the objects of `layer` lie in the window, their names and a player's title
/// beside it, each with its line's reach on either side.
std::vector<engine::Rect> namesOverHeads(const Node& layer) {
  std::vector<engine::Rect> names;
  const auto addTexts = [&names](const Node& node, const auto& self) -> void {
    if (!node.isVisible()) return;
    if (dynamic_cast<const engine::Label*>(&node)) {
      const engine::Rect box = node.getWorldBoundingBox();
      if (!box.size.isEmpty()) names.push_back(WordNumberEffect::withItsLineReach(box));
    }
    for (const Node* child : node.getChildren()) self(*child, self);
  };
  for (const Node* object : layer.getChildren()) {
    const auto* fighter = dynamic_cast<const LivingObject*>(object);
    if (!fighter || !fighter->isVisible()) continue;
    for (const Node* holder : {fighter->mNameLabel.get(), fighter->mHeadStuffNode.get()}) {
      if (holder) addTexts(*holder, addTexts);
    }
  }
  return names;
}

engine::Rect grownBy(const engine::Rect& rect, float by) {
  return {rect.minX() - by, rect.minY() - by, rect.size.width + 2 * by, rect.size.height + 2 * by};
}

bool meetsAny(const std::vector<engine::Rect>& boxes, const engine::Rect& area) {
  return std::any_of(boxes.begin(), boxes.end(),
                     [&area](const engine::Rect& box) { return !area.intersection(box).size.isEmpty(); });
}

/// A number that rises, in the window, with the room that it keeps beside it along its line.
struct RisingNumber {
  engine::Rect box;
  float apart;
};

/// How high a number at `box` and `other` stand level with each other; 0 or less where one stands above the other.
float levelWith(const engine::Rect& box, const RisingNumber& other) {
  return std::min(box.maxY(), other.box.maxY()) - std::max(box.minY(), other.box.minY());
}

/// The room that a number at `box` keeps from `other` across: `gap`, or where the two stand side by side on one line,
/// level by half the lower one's height at least, the room that `other` keeps along its line, where closer they would
/// read as one ("Crit! -319 Crit! -319").
float roomBeside(const engine::Rect& box, const RisingNumber& other, float gap) {
  const bool sideBySide = levelWith(box, other) >= std::min(box.size.height, other.box.size.height) / 2;
  return sideBySide ? std::max(gap, other.apart) : gap;
}

/// Whether a number at `box` would stand over `other` or nearer to it across than the room that it keeps.
bool crowds(const engine::Rect& box, const RisingNumber& other, float gap) {
  if (levelWith(box, other) <= 0) return false;
  const float across = std::max(box.minX() - other.box.maxX(), other.box.minX() - box.maxX());
  return across < roomBeside(box, other, gap);
}

bool crowdsAny(const std::vector<RisingNumber>& numbers, const engine::Rect& box, float gap) {
  return std::any_of(numbers.begin(), numbers.end(),
                     [&](const RisingNumber& other) { return crowds(box, other, gap); });
}

}  // namespace

struct WordNumberEffect::Rising {
  RisingNumber number;
  bool held;     ///< lowered on its way under the HUD's words
  bool earlier;  ///< started before this one
};

std::vector<WordNumberEffect::Rising> WordNumberEffect::othersRising(Room room) const {
  // Beside each by a digit's width, the wider of the two; a word alone and a number beside it by the word's height,
  // for a word before digits reads as one blow's ("Miss -212" as "Crit! -319"), as it starts and whenever it is drawn.
  // Its steps aside on its way, as the fighters move, keep the digit's width: steps by more would bring it onto other
  // numbers in a crowd. Where a word and a number come closer, the later of them is not drawn.
  const float scale = scaleInWindow();
  const float apart = mDigitWidth * scale;
  std::vector<Rising> others;
  for (const WordNumberEffect* other : sRising) {
    // One that came near a counter is drawn no more, and leaves its place to the others.
    if (other == this || !other->isRunning() || !other->isVisible() || other->mMetACounter) continue;
    const float otherScale = other->scaleInWindow();
    float beside = std::max(apart, other->mDigitWidth * otherScale);
    if (room == Room::WordsApart && mWordAlone != other->mWordAlone)
      beside = std::max(beside, mWordAlone ? mHeight * scale : other->mHeight * otherScale);
    const RisingNumber number{other->boxInWindow(), beside};
    others.push_back({number, other->mHeld, other->mStartOrder < mStartOrder});
  }
  return others;
}

engine::Rect WordNumberEffect::withItsLineReach(const engine::Rect& line) {
  return widenedBy(line, kLineReach * line.size.height);
}

bool WordNumberEffect::standClearOfTheOthers() {
  // The effect itself stays over its object's middle, which turning does not move, and its pictures stand aside.
  const float scale = scaleInWindow();
  const float side = sideAfterTheLast();
  mSide = side;
  const float height = getPositionY();
  const auto standAt = [this, height, scale](float shift, float raise = 0) {
    mBatch->setPositionX(shift / scale);
    setPositionY(height + raise / scale);
    keepBelowTheHudWords(0);
  };
  const float besideMiddle = (mWidth / 2 + kBesideGap) * scale;
  standAt(side * besideMiddle);
  // A number is the window's where one of its places beside the middle lies in it, partly at least: it stands clear
  // of the others there, and then stays whole inside the window all the way up, also as its fighter and the view move,
  // for it is read all the way. One over a fighter out of sight, both of whose places lie wholly outside, stays there
  // with its fighter, undrawn: it would pass the window's side cut as the view brings it in.
  const float middleInWindow = getTransformToWorld().apply(engine::Point()).x;
  const float reach = std::abs(besideMiddle) + mWidth * std::abs(scale) / 2;
  mInWindow = middleInWindow + reach > 0 && middleInWindow - reach < engine::winSize().width;
  if (scale <= 0 || !mInWindow) return true;

  // What it keeps clear of, in the window: the numbers that rise now, where it would start, and beside them on their
  // line by a digit's width, the wider of the two, and the names over heads, all along its rise. A number that was
  // lowered under a HUD's word on its way rises slower than this one would: the whole way keeps clear of it too.
  std::vector<RisingNumber> numbers;
  std::vector<engine::Rect> held;
  for (const Rising& other : othersRising(Room::WordsApart)) {
    numbers.push_back(other.number);
    if (other.held) held.push_back(widenedBy(other.number.box, kBesideGap * scale));
  }
  std::vector<engine::Rect> names;
  if (const Node* object = getParent(); object && object->getParent()) names = namesOverHeads(*object->getParent());
  if (numbers.empty() && names.empty() && mCounters.empty()) return true;

  // The places to try, by their shift from the middle in the window: either side of it, and beside each of the others,
  // the nearest to the first side first.
  const float width = mWidth * scale;
  const float middle = getTransformToWorld().apply(engine::Point()).x;
  std::vector<float> shifts{side * besideMiddle, -side * besideMiddle};
  for (const RisingNumber& other : numbers) {
    for (const float room : {kBesideGap * scale, other.apart}) {
      shifts.push_back(other.box.minX() - room - width / 2 - middle);
      shifts.push_back(other.box.maxX() + room + width / 2 - middle);
    }
  }
  for (const engine::Rect& box : names) {
    shifts.push_back(box.minX() - kBesideGap * scale - width / 2 - middle);
    shifts.push_back(box.maxX() + kBesideGap * scale + width / 2 - middle);
  }
  // Beside the HUD's words, where it rises clear of them and need not be lowered under them onto a name.
  for (const engine::Rect& word : mHudWords) {
    shifts.push_back(word.minX() - 2 * kBelowHudWords - width / 2 - middle);
    shifts.push_back(word.maxX() + 2 * kBelowHudWords + width / 2 - middle);
  }
  // Beside the counters, which already hold the room that it keeps from them.
  for (const engine::Rect& counter : mCounters) {
    shifts.push_back(counter.minX() - width / 2 - middle);
    shifts.push_back(counter.maxX() + width / 2 - middle);
  }
  std::stable_sort(shifts.begin() + 2, shifts.end(),
                   [first = shifts.front()](float a, float b) { return std::abs(a - first) < std::abs(b - first); });
  const float windowWidth = engine::winSize().width;
  std::optional<float> clearOfNumbers;
  const float ownReach = kOwnReach * mHeight * scale;
  const auto tryAt = [&](float shift, float raise, bool besideCounters) {
    if (middle + shift - width / 2 < 0 || middle + shift + width / 2 > windowWidth) return false;  // it would be cut
    if (std::abs(shift) - width / 2 > ownReach) return false;  // it would read as another fighter's
    standAt(shift, raise);
    const engine::Rect box = boxInWindow();
    const engine::Rect way(box.minX(), box.minY(), box.size.width, box.size.height + kRise.y * scale);
    if (crowdsAny(numbers, box, kBesideGap * scale) || meetsAny(held, way)) return false;
    if (!clearOfNumbers && raise == 0) clearOfNumbers = shift;
    if (meetsAny(names, way) || (besideCounters && meetsAny(mCounters, way))) return false;
    mSide = shift < 0 ? -1 : 1;
    return true;
  };
  // Beside the counters first; where no place there is clear, as under a counter at the window's side, it rises where
  // it would, and is drawn until it comes near the counter.
  for (const bool besideCounters : {true, false}) {
    for (const float shift : shifts) {
      if (tryAt(shift, 0, besideCounters)) return true;
    }
    if (mCounters.empty()) break;
  }
  // A figure low in a pose starts its number low, under a name that stands high over a head: there the number may
  // start above the name, on either side of the middle.
  for (const float shift : {shifts[0], shifts[1]}) {
    standAt(shift);
    const engine::Rect box = boxInWindow();
    const engine::Rect way(box.minX(), box.minY(), box.size.width, box.size.height + kRise.y * scale);
    float top = box.minY();
    for (const engine::Rect& name : names) {
      if (!way.intersection(name).size.isEmpty()) top = std::max(top, name.maxY() + kBesideGap * scale);
    }
    if (top > box.minY() && tryAt(shift, top - box.minY(), false)) return true;
  }
  // Where the room allows no place clear of both, it stands where it keeps apart from the numbers at least.
  const float shift = clearOfNumbers.value_or(side * besideMiddle);
  mSide = shift < 0 ? -1 : 1;
  standAt(shift);
  return false;
}

const std::vector<engine::Rect>& WordNumberEffect::namesThisFrame() const {
  // The rising numbers of a frame look at the names as the frame found them first, read once for all of them.
  static struct {
    const Node* layer = nullptr;
    std::int64_t frame = -1;
    std::vector<engine::Rect> names;
  } seen;
  static const std::vector<engine::Rect> none;
  const Node* object = getParent();
  if (!object || !object->getParent()) return none;
  const std::int64_t frame = engine::Director::get().getStats().frames;
  if (seen.layer != object->getParent() || seen.frame != frame) {
    seen.layer = object->getParent();
    seen.frame = frame;
    seen.names = namesOverHeads(*seen.layer);
  }
  return seen.names;
}

void WordNumberEffect::showWhereClear() {
  // Where its fighter's moves, or another's, bring a name or an earlier number onto it and it found no way clear, it
  // gives way: it is not drawn while it would lie over it. It is judged where it stands last in the frame, once the
  // window's side has moved it in. One whose fighter stood out of the window as it started is not drawn at all.
  if (!mInWindow) {
    mBatch->setVisible(false);
    return;
  }
  const float scale = scaleInWindow();
  const engine::Rect box = boxInWindow();
  std::vector<RisingNumber> earlier;
  for (const Rising& other : othersRising(Room::WordsApart)) {
    if (other.earlier) earlier.push_back(other.number);
  }
  const bool crowded = scale > 0 && crowdsAny(earlier, box, kBesideGap * scale);
  // A cue over the middle of the window, drawn over the scene, would cut a number under it, and one beside it closer
  // than a digit would read as part of it ("GO!-108"). Lowered under it or stepped aside, it would leave its fighter:
  // it is not drawn while the cue shows.
  const std::vector<engine::Rect> cues = sHudCues ? sHudCues() : std::vector<engine::Rect>{};
  if (cues.empty()) {
    mUnderACue = false;
  } else if (meetsAny(cues, widenedBy(box, mDigitWidth * std::max(scale, 0.f)))) {
    mUnderACue = true;
  }
  // Near a counter of the HUD, which it could not rise beside, it is drawn no more: shown again above it, it would
  // stand far over its fighter.
  if (meetsAny(mCounters, box)) mMetACounter = true;
  mBatch->setVisible(!crowded && !mSteppedOntoAnother && !mOutOfReach && !mUnderACue && !mMetACounter &&
                     !meetsAny(namesThisFrame(), box));
}

void WordNumberEffect::keepOffTheOthers(float risen) {
  // Fighters move apart and together while their numbers rise: the later of two numbers that come to meet, or to stand
  // side by side on one line, steps aside, away from the earlier, or to its other side where the window has no room;
  // and a number that comes to meet a name steps aside from it where that meets no number. No step takes it beyond
  // its fighter's reach; where none is clear, it is not drawn while it would stand over the earlier or beside it.
  const float scale = scaleInWindow();
  if (scale <= 0) return;
  const float gap = kBesideGap * scale;
  // The rest of its rise from a place: a step that would carry it across a word of the HUD would be undone by the
  // lowering under that word in the next frame, back onto what it stepped off, and the number would leap up and down.
  // Short of the rest by a frame's error, as the lowering keeps it just under the word.
  const float rest = kRise.y * std::max(0.f, 1 - risen / kRiseSeconds) * scale;
  const auto wayFrom = [rest](const engine::Rect& place) {
    return engine::Rect(place.minX(), place.minY(), place.size.width,
                        place.size.height + std::max(0.f, rest - kReachSlack));
  };
  std::vector<RisingNumber> others;
  std::vector<RisingNumber> earlier;
  for (const Rising& other : othersRising()) {
    others.push_back(other.number);
    if (other.earlier) earlier.push_back(other.number);
  }
  const float windowWidth = engine::winSize().width;
  const float middle = getTransformToWorld().apply(engine::Point()).x;
  const float ownReach = kOwnReach * mHeight * scale;
  const auto moved = [](const engine::Rect& box, engine::Point by) { return engine::Rect(box.origin + by, box.size); };
  // The first of `ways` that leaves it whole in the window, within reach, off the HUD's words, and clear of the other
  // numbers; the first that fits, if none is clear. Stepped so off an earlier number, it may stand over a later one,
  // which was judged drawn where it stands before this one moved: this one is not drawn there (showWhereClear).
  mSteppedOntoAnother = false;
  const auto goFirstClear = [&](const engine::Rect& box, std::initializer_list<engine::Point> ways, bool mustBeClear) {
    const engine::Point* fitting = nullptr;
    bool clear = false;
    for (const engine::Point& by : ways) {
      const engine::Rect place = moved(box, by);
      if (place.minX() < 0 || place.maxX() > windowWidth) continue;
      if (place.minX() - middle > ownReach || middle - place.maxX() > ownReach) continue;
      if (meetsAny(mHudWords, grownBy(wayFrom(place), kBelowHudWords)) || meetsAny(mCounters, place)) continue;
      if (!fitting) fitting = &by;
      if (crowdsAny(others, place, gap)) continue;
      fitting = &by;
      clear = true;
      break;
    }
    if (!fitting || (mustBeClear && !clear)) return;
    mSteppedOntoAnother = mSteppedOntoAnother || !clear;
    mBatch->setPositionX(mBatch->getPositionX() + fitting->x / scale);
    setPositionY(getPositionY() + fitting->y / scale);
  };
  for (const RisingNumber& other : earlier) {
    const engine::Rect box = boxInWindow();
    if (!crowds(box, other, gap)) continue;
    const float room = roomBeside(box, other, gap);
    const engine::Point right{other.box.maxX() + room - box.minX(), 0};
    const engine::Point left{other.box.minX() - room - box.maxX(), 0};
    if (box.center().x >= other.box.center().x) {
      goFirstClear(box, {right, left}, false);
    } else {
      goFirstClear(box, {left, right}, false);
    }
  }
  for (const engine::Rect& name : namesThisFrame()) {
    const engine::Rect box = boxInWindow();
    if (box.intersection(name).size.isEmpty()) continue;
    // Aside, on the nearer side; or up, clear above it, under the HUD's words; or to the farther side: where that meets
    // no number.
    const engine::Rect clear = widenedBy(name, gap);
    const engine::Point right{clear.maxX() - box.minX(), 0};
    const engine::Point left{clear.minX() - box.maxX(), 0};
    const engine::Point up{0, name.maxY() + gap - box.minY()};
    if (box.center().x >= name.center().x) {
      goFirstClear(box, {right, up, left}, true);
    } else {
      goFirstClear(box, {left, up, right}, true);
    }
  }
}

void WordNumberEffect::keepInsideTheWindow() {
  // Over a fighter at the window's edge, the number beside the middle would be cut by the edge: it moves in whole.
  // Where its fighter passes out of the window's side, as the view glides, the edge would keep it farther from him than
  // its reach, over someone else or no one: it is not drawn there, and shows again as he comes back.
  const float scale = scaleInWindow();
  if (scale <= 0 || !mInWindow) return;
  engine::Rect box = boxInWindow();
  const float width = engine::winSize().width;
  if (box.minX() < 0) {
    mBatch->setPositionX(mBatch->getPositionX() - box.minX() / scale);
  } else if (box.maxX() > width) {
    mBatch->setPositionX(mBatch->getPositionX() - (box.maxX() - width) / scale);
  }
  box = boxInWindow();
  const float middle = getTransformToWorld().apply(engine::Point()).x;
  mOutOfReach = std::max(box.minX() - middle, middle - box.maxX()) > kOwnReach * mHeight * scale + kReachSlack;
}

void WordNumberEffect::gatherHudWords() {
  mHudWords = sHudWords ? sHudWords() : std::vector<engine::Rect>{};
  // Over a fighter high in the view, the rise would carry the number out of the window's top: it rises below it, as
  // below the HUD's words.
  constexpr float kFar = 1e6f;
  mHudWords.emplace_back(-kFar, engine::winSize().height, 2 * kFar, kFar);
  // From the highest down, so that a number lowered under one word is lowered again under a word below it.
  std::sort(mHudWords.begin(), mHudWords.end(),
            [](const engine::Rect& a, const engine::Rect& b) { return a.maxY() > b.maxY(); });
  // The counters come with their lines' reach beside them; a number keeps the gap under and over them too.
  mCounters = sHudCounters ? sHudCounters() : std::vector<engine::Rect>{};
  for (engine::Rect& counter : mCounters) counter = grownBy(counter, kBelowHudWords);
}

void WordNumberEffect::riseBelowTheHudWords() {
  keepBelowTheHudWords(0);
  // Its fighter, and the view, may move up while it rises: each frame it keeps the rest of its way clear.
  // Lowered under a HUD's word first, then aside from the others: a word that shows as it rises may bring it down onto
  // another number, from which it steps aside before the frame is drawn.
  schedule("belowHudWords", 0, [this, risen = 0.f](float seconds) mutable {
    gatherHudWords();  // a panel that shows as it rises, as the target's as a foe is struck, is kept clear of too
    keepBelowTheHudWords(risen += seconds);
    keepOffTheOthers(risen);
    keepInsideTheWindow();
    showWhereClear();
  });
}

void WordNumberEffect::keepBelowTheHudWords(float risen) {
  const float rest = kRise.y * std::max(0.f, 1 - risen / kRiseSeconds);
  for (const engine::Rect& word : mHudWords) {
    const engine::Transform toWindow = getTransformToWorld();
    const float scale = toWindow.apply(engine::Point(0, 1)).y - toWindow.apply(engine::Point()).y;
    if (scale <= 0) return;
    // The way that the number's images still sweep as they rise.
    const engine::Rect way =
        toWindow.apply(engine::Rect(mBatch->getPositionX() - mWidth / 2, -mHeight / 2, mWidth, mHeight + rest));
    // A number beside a word keeps off it by the gap too, as a number below it does.
    const engine::Rect near(word.minX() - kBelowHudWords, word.minY() - kBelowHudWords,
                            word.size.width + 2 * kBelowHudWords, word.size.height + 2 * kBelowHudWords);
    const float lower = way.maxY() - word.minY() + kBelowHudWords;
    if (!way.intersects(near) || lower <= 0) continue;
    setPositionY(getPositionY() - lower / scale);
    // A number lowered as it starts rises as fast as any other; one lowered on its way, as its fighter or the view
    // moves up or a panel shows, is held under the word for the rest of its rise.
    if (risen > 0) mLoweredOnTheWay += lower;
  }
  mHeld = mLoweredOnTheWay > kHeldAfter;
}

StaticNumberEffect::StaticNumberEffect(int value, EffectWordColor color)
    : mLength(layOutNumber(*this, value, imagePath(color, "Hit_"), Sign::Hidden, 0).width) {}

StaticWordEffect::StaticWordEffect(EffectWordColor color) {
  auto* word = make<Sprite>(imagePath(color, "Hit_") + "Hit.png");
  addChild(word);
  mLength = word->getContentSize().width;
}
