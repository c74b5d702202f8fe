// The town HUD's red dots, which the features light by name (Feature::redDot), and how they follow the sliding lists.

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "hooks/Feature.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/MainUITags.h"

using namespace engine;
using namespace townhud;

namespace {

/// The expand button's own dot, which stands for the icons folded under it.
constexpr std::string_view kExpandDot = "expand";

}  // namespace

void MainUI::paintRedDot(const std::string& name, bool lit) {
  const auto found = mRedDots.find(name);
  if (found == mRedDots.end()) return engine::reportFault("MainUI.layout has no red dot \"{}\"", name);
  Node& dot = *found->second;
  dot.stopAllActions();
  if (name == kExpandDot) return dot.setVisible(lit && mIconsFolded);

  int place = 0;
  for (const IconList* list : iconLists()) place = std::max(place, list->indexOf(dot.getParent()));
  if (place == 0) return dot.setVisible(lit);
  // Folded away under the expand button, an icon's dot would peek out beside it.
  if (!lit || mIconsFolded) return dot.setVisible(false);
  if (dot.isVisible()) return;
  dot.runAction(act::sequence({act::delay(kSlideSecondsPerPlace * static_cast<float>(place)), act::show()}));
}

void MainUI::setOpenImagesEffectState() {
  Feature::forEachRedDot([this](const std::string& name, bool lit) { paintRedDot(name, lit); });
}
