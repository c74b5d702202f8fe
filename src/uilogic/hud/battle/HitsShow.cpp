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

}  // namespace

HitsShow* HitsShow::current() {
  const FightingUI* hud = FightingUI::current();
  return hud ? hud->getHitsShow() : nullptr;
}

void HitsShow::setHitsNum(int hits) {
  if (hits < 1) return;
  mHits = hits;
  setVisible(true);
  removeAllChildren();

  const EffectWordColor color = hits >= kLongCombo ? EffectWordColor::Red : EffectWordColor::Yellow;
  auto* number = make<StaticNumberEffect>(hits, color);
  auto* word = make<StaticWordEffect>(color);
  number->setPosition(mLeftMiddle + Point(number->getLength() / 2, 0));
  word->setPosition(mLeftMiddle + Point(number->getLength() + kGap + word->getLength() / 2, 0));
  number->setScale(std::min(1 + static_cast<float>(hits) / 5, kLargestPop));
  number->runAction(act::scaleTo(0.3f, 1));
  addChild(number);
  addChild(word);
}

engine::Rect HitsShow::wordsArea() const {
  // A count of two digits, or of as many as the next count has, at the height of its pop, which grows about its
  // middle; then the word beside it. A number that rises by it keeps clear of the count's next pop too.
  int widest = kTwoDigits;
  while (widest < mHits + 1) widest = widest * 10 + 8;
  const auto* number = make<StaticNumberEffect>(widest, EffectWordColor::Yellow);
  const auto* word = make<StaticWordEffect>(EffectWordColor::Yellow);
  const float length = number->getLength();
  const auto tallest = [](const Node& effect) {
    float height = 0;
    for (const Node* image : effect.getChildren()) height = std::max(height, image->getContentSize().height);
    return height;
  };
  const float height = std::max(tallest(*number) * kLargestPop, tallest(*word));
  const float left = mLeftMiddle.x + length / 2 - length * kLargestPop / 2;
  const float right = std::max(mLeftMiddle.x + length / 2 + length * kLargestPop / 2,
                               mLeftMiddle.x + length + kGap + word->getLength());
  Rect area = getTransformToWorld().apply(Rect(left, mLeftMiddle.y - height / 2, right - left, height));
  if (!isVisible()) return area;
  for (const Node* effect : getChildren()) {
    for (const Node* image : effect->getChildren()) area = area.united(image->getWorldBoundingBox());
  }
  return area;
}
