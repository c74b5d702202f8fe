// The notice that a fight's award went by mail, told inside the result panel that shows the award.

#include <algorithm>
#include <utility>

#include "common/MultiLanguageAdapter.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "features/copy/Copy.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/WritingTips.h"

using namespace engine;

namespace {

constexpr int kTextSentByMail = 66905;
/// The gilt of a result panel's frame, which the notice keeps inside.
constexpr float kFrameGilt = 12;
constexpr float kNoticeSeconds = WritingTips::kFailSeconds;  // as long as the tips layer shows it
constexpr const char* kNoticeGone = "mail notice gone";

}  // namespace

bool tellAwardMailedInside(Node& panel, const MailNoticeBand& band, TimerCallback gone) {
  WritingTips* tips = uiMgr().getWritingTips();
  if (!tips || !band.frame) return false;
  const Rect frame = band.frame->getWorldBoundingBox();
  float top = band.ceiling.value_or(frame.maxY() - kFrameGilt);
  for (const Node* words : band.above) {
    if (words && words->isVisible()) top = std::min(top, words->getWorldBoundingBox().minY());
  }
  float bottom = frame.minY() + kFrameGilt;
  for (const Node* button : band.below) {
    if (button && button->isVisible()) bottom = std::max(bottom, button->getWorldBoundingBox().maxY());
  }
  tips->showfail(localText(kTextSentByMail), {frame.center().x, (top + bottom) / 2}, color::kRed,
                 frame.size.width - 2 * kFrameGilt);
  panel.scheduleOnce(kNoticeGone, kNoticeSeconds, std::move(gone));
  return true;
}

bool mailNoticeStandsOver(const Node& panel) { return panel.isScheduled(kNoticeGone); }
