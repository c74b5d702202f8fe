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

}  // namespace

HitsShow* HitsShow::current() {
  const FightingUI* hud = FightingUI::current();
  return hud ? hud->getHitsShow() : nullptr;
}

void HitsShow::setHitsNum(int hits) {
  if (hits < 1) return;
  setVisible(true);
  removeAllChildren();

  const EffectWordColor color = hits >= kLongCombo ? EffectWordColor::Red : EffectWordColor::Yellow;
  auto* number = make<StaticNumberEffect>(hits, color);
  auto* word = make<StaticWordEffect>(color);
  number->setPosition(mLeftMiddle + Point(number->getLength() / 2, 0));
  word->setPosition(mLeftMiddle + Point(number->getLength() + kGap + word->getLength() / 2, 0));
  number->setScale(std::min(1 + static_cast<float>(hits) / 5, 2.0f));
  number->runAction(act::scaleTo(0.3f, 1));
  addChild(number);
  addChild(word);
}

engine::Rect HitsShow::wordsArea() const {
  const auto* number = make<StaticNumberEffect>(kTwoDigits, EffectWordColor::Yellow);
  const auto* word = make<StaticWordEffect>(EffectWordColor::Yellow);
  float height = 0;
  for (const Node* effect : {static_cast<const Node*>(number), static_cast<const Node*>(word)}) {
    for (const Node* image : effect->getChildren()) height = std::max(height, image->getContentSize().height);
  }
  const float width = number->getLength() + kGap + word->getLength();
  Rect area = getTransformToWorld().apply(Rect(mLeftMiddle.x, mLeftMiddle.y - height / 2, width, height));
  if (!isVisible()) return area;
  for (const Node* effect : getChildren()) {
    for (const Node* image : effect->getChildren()) area = area.united(image->getWorldBoundingBox());
  }
  return area;
}
