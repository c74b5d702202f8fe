/*
 * Draws the combo count and its word, and tells other code which part of the window they take up.
 * A new count rebuilds both pictures and measures the room the following count may need. The area
 * queries join that measured room with what is on show, so they give a usable place even before
 * the first hit or while the counter is hidden.
 */
#include "uilogic/hud/battle/HitsShow.h"

#include <algorithm>

#include "core/object/NumberEffects.h"
#include "engine/actions/Actions.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace engine;

namespace {

constexpr float kGap = 40;
constexpr int kLongCombo = 10;
constexpr int kTwoDigits = 88;
/// The scale at which a new count pops, at most, before it shrinks back to 1.
constexpr float kLargestPop = 2;

float tallest(const Node& effect) {
  float height = 0;
  for (const Node* image : effect.getChildren()) height = std::max(height, image->getContentSize().height);
  return height;
}

}  // namespace

// Measuring for a count of 0 gives the area queries a two-digit place from the start; mHits is
// declared before mNextCount, so it is already set here.
HitsShow::HitsShow() : mNextCount(measureNextCount(mHits)) {}

HitsShow::NextCount HitsShow::measureNextCount(int hits) {
  int widest = kTwoDigits;
  while (widest < hits + 1) widest = widest * 10 + 8;
  const auto* number = make<StaticNumberEffect>(widest, EffectWordColor::Yellow);
  const auto* word = make<StaticWordEffect>(EffectWordColor::Yellow);
  if (!number || !word) return {};
  return {number->getLength(), tallest(*number), word->getLength(), tallest(*word)};
}

HitsShow* HitsShow::current() {
  const FightingUI* hud = FightingUI::current();
  return hud ? hud->getHitsShow() : nullptr;
}

void HitsShow::setHitsNum(int hits) {
  // A count below 1 leaves the former one standing.
  if (hits < 1 || mFightOver) return;
  mHits = hits;
  mNextCount = measureNextCount(hits);
  setVisible(true);
  removeAllChildren();

  const EffectWordColor color = hits >= kLongCombo ? EffectWordColor::Red : EffectWordColor::Yellow;
  auto* number = make<StaticNumberEffect>(hits, color);
  auto* word = make<StaticWordEffect>(color);
  number->setPosition(mLeftMiddle + Point(number->getLength() / 2, 0));
  word->setPosition(mLeftMiddle + Point(number->getLength() + kGap + word->getLength() / 2, 0));
  // The pop grows with the count up to its cap: 1 hit starts at 1.2, 3 hits at 1.6, and 5 or more
  // at 2.
  number->setScale(std::min(1 + static_cast<float>(hits) / 5, kLargestPop));
  number->runAction(act::scaleTo(0.3f, 1));
  addChild(number);
  addChild(word);
}

void HitsShow::endFight() {
  mFightOver = true;
  setVisible(false);
}

engine::Rect HitsShow::wordsArea() const {
  // A count of two digits, or of as many as the next count has, at the height of its pop, which grows about its
  // middle; then the word beside it. A number that rises by it keeps clear of the count's next pop too.
  const NextCount& next = mNextCount;
  const float height = std::max(next.numberHeight * kLargestPop, next.wordHeight);
  // The number scales about its middle, so at double size it reaches half its length past either
  // end: a length of 60 starts 30 left of mLeftMiddle.
  const float left = mLeftMiddle.x + next.numberLength / 2 - next.numberLength * kLargestPop / 2;
  const float right = std::max(mLeftMiddle.x + next.numberLength / 2 + next.numberLength * kLargestPop / 2,
                               mLeftMiddle.x + next.numberLength + kGap + next.wordLength);
  Rect area = getTransformToWorld().apply(Rect(left, mLeftMiddle.y - height / 2, right - left, height));
  if (!isVisible()) return area;
  for (const Node* effect : getChildren()) {
    for (const Node* image : effect->getChildren()) area = area.united(image->getWorldBoundingBox());
  }
  return area;
}

engine::Rect HitsShow::lineArea() const {
  const NextCount& next = mNextCount;
  const float height = std::max(next.numberHeight, next.wordHeight);
  const Rect line = getTransformToWorld().apply(
      Rect(mLeftMiddle.x, mLeftMiddle.y - height / 2, next.numberLength + kGap + next.wordLength, height));
  if (!isVisible() || getChildren().empty()) return line;
  // An empty size marks that no picture has been joined yet; otherwise the union would stretch to
  // the origin.
  Rect across;
  for (const Node* effect : getChildren()) {
    for (const Node* image : effect->getChildren()) {
      const Rect box = image->getWorldBoundingBox();
      across = across.size.isEmpty() ? box : across.united(box);
    }
  }
  return {across.minX(), line.minY(), across.size.width, line.size.height};
}
