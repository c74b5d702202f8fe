#include "core/object/NumberEffects.h"

#include <algorithm>

#include "config/RowStore.h"
#include "config/world/ResCfg.h"
#include "core/object/SceneManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/Sprite.h"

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
    number->setPositionX(wordWidth / 2);
    holder->addChild(number);
  }
  if (word) {
    word->setPositionX(-numberWidth / 2);
    holder->addChild(word);
  }
  mWidth = wordWidth + numberWidth;
  setVisible(false);
}

void WordNumberEffect::startEffect() {
  mStartOrder = ++sStarts;
  standBesideTheLast();
  keepInsideTheWindow();
  riseBelowTheHudWords();
  setVisible(true);
  rise();
  mStarted = true;
}

void WordNumberEffect::standBesideTheLast() {
  // The numbers over one object start at least a tick of its queue apart, and rise by less than their height in it:
  // two in a row stand on either side of the middle, and the one before the last has risen clear of the next. The
  // last is the one started last, which need not stand lowest: one may have been lowered under the HUD's words.
  const WordNumberEffect* last = nullptr;
  if (const Node* parent = getParent()) {
    for (Node* child : parent->getChildren()) {
      const auto* other = dynamic_cast<const WordNumberEffect*>(child);
      if (other && other != this && other->mStarted && (!last || other->mStartOrder > last->mStartOrder)) last = other;
    }
  }
  mSide = last && last->mSide < 0 ? 1 : -1;
  setPositionX(getPositionX() + mSide * (mWidth / 2 + kBesideGap));
}

void WordNumberEffect::keepInsideTheWindow() {
  // Over a fighter at the window's edge, the number beside the middle would be cut by the edge: it moves in whole.
  const engine::Transform toWindow = getTransformToWorld();
  const float scale = toWindow.apply(engine::Point(1, 0)).x - toWindow.apply(engine::Point()).x;
  if (scale <= 0) return;
  const engine::Rect box = toWindow.apply(engine::Rect(-mWidth / 2, -mHeight / 2, mWidth, mHeight));
  const float width = engine::winSize().width;
  if (box.minX() < 0) {
    setPositionX(getPositionX() - box.minX() / scale);
  } else if (box.maxX() > width) {
    setPositionX(getPositionX() - (box.maxX() - width) / scale);
  }
}

void WordNumberEffect::riseBelowTheHudWords() {
  if (sHudWords) mHudWords = sHudWords();
  // Over a fighter high in the view, the rise would carry the number out of the window's top: it rises below it, as
  // below the HUD's words.
  constexpr float kFar = 1e6f;
  mHudWords.emplace_back(-kFar, engine::winSize().height, 2 * kFar, kFar);
  // From the highest down, so that a number lowered under one word is lowered again under a word below it.
  std::sort(mHudWords.begin(), mHudWords.end(),
            [](const engine::Rect& a, const engine::Rect& b) { return a.maxY() > b.maxY(); });
  keepBelowTheHudWords(0);
  // Its fighter, and the view, may move up while it rises: each frame it keeps the rest of its way clear.
  schedule("belowHudWords", 0, [this, risen = 0.f](float seconds) mutable { keepBelowTheHudWords(risen += seconds); });
}

void WordNumberEffect::keepBelowTheHudWords(float risen) {
  const float rest = kRise.y * std::max(0.f, 1 - risen / kRiseSeconds);
  for (const engine::Rect& word : mHudWords) {
    const engine::Transform toWindow = getTransformToWorld();
    const float scale = toWindow.apply(engine::Point(0, 1)).y - toWindow.apply(engine::Point()).y;
    if (scale <= 0) return;
    // The way that the number's images still sweep as they rise.
    const engine::Rect way = toWindow.apply(engine::Rect(-mWidth / 2, -mHeight / 2, mWidth, mHeight + rest));
    // A number beside a word keeps off it by the gap too, as a number below it does.
    const engine::Rect near(word.minX() - kBelowHudWords, word.minY() - kBelowHudWords,
                            word.size.width + 2 * kBelowHudWords, word.size.height + 2 * kBelowHudWords);
    if (way.intersects(near)) setPositionY(getPositionY() - (way.maxY() - word.minY() + kBelowHudWords) / scale);
  }
}

StaticNumberEffect::StaticNumberEffect(int value, EffectWordColor color)
    : mLength(layOutNumber(*this, value, imagePath(color, "Hit_"), Sign::Hidden, 0).width) {}

StaticWordEffect::StaticWordEffect(EffectWordColor color) {
  auto* word = make<Sprite>(imagePath(color, "Hit_") + "Hit.png");
  addChild(word);
  mLength = word->getContentSize().width;
}
