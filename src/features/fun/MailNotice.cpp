#include "features/fun/MailNotice.h"

#include <utility>

#include "common/MultiLanguageAdapter.h"
#include "core/Tips.h"
#include "engine/base/Color.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/WritingTips.h"

namespace {

constexpr int kTextSentByMail = 66905;
constexpr const char* kHeldNotice = "heldPrizeMailed";

}  // namespace

const engine::NineSlice* windowFrameOf(const engine::Node& screen) {
  const engine::NineSlice* widest = nullptr;
  for (const engine::Node* child : screen.getChildren()) {
    const auto* frame = dynamic_cast<const engine::NineSlice*>(child);
    // A shade as wide as the window lies behind the window, not around it.
    if (frame && frame->getContentSize().width >= engine::winSize().width) frame = nullptr;
    if (!frame) frame = windowFrameOf(*child);
    if (frame && (!widest || frame->getContentSize().width > widest->getContentSize().width)) widest = frame;
  }
  return widest;
}

void tellPrizeMailed(const engine::Rect& room) {
  if (WritingTips* tips = uiMgr().getWritingTips()) {
    tips->showfail(localText(kTextSentByMail), room.center(), engine::color::kRed, room.size.width);
  }
}

void tellPrizeMailed() {
  // Over the town, which no screen covers, the tips find it room in the street between the HUD's buttons and the names
  // over heads.
  failTip(localText(kTextSentByMail));
}

void tellHeldPrizeMailed(bool& held) {
  if (!std::exchange(held, false)) return;
  // A screen that closes is still in the scene as it leaves, and the town's HUD that it parked is not yet back: told
  // now, the notice would take the closing screen's panel for its room and stand over the town in that panel's narrow
  // lines, blind to the HUD. It is told on the next tick, over what is shown once the screen has gone.
  if (WritingTips* tips = uiMgr().getWritingTips()) tips->scheduleOnce(kHeldNotice, 0, [] { tellPrizeMailed(); });
}
