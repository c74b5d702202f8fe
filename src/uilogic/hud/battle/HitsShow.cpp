#include "uilogic/hud/battle/HitsShow.h"

#include <algorithm>

#include "core/object/NumberEffects.h"
#include "engine/actions/Actions.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace engine;

namespace {

constexpr float kGap = 40;
constexpr int kLongCombo = 10;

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
