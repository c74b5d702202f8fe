#include "features/fun/MailNotice.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "core/Tips.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/NineSlice.h"
#include "engine/text/Label.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/WritingTips.h"

namespace {

constexpr int kTextSentByMail = 66905;
constexpr const char* kHeldNotices = "heldNotices";
/// How often a notice held for the town looks whether the lines rising there have gone, and for how long at most (a
/// new level's lines take about five seconds); and, as it stands there, whether the tips have ended it.
constexpr float kLook = 0.2f;
constexpr float kMostWaitForTheRises = 8;

/// Whether a tip rises on a layer of tips of the scene, as the town's lines that a new level raised do.
bool tipsRise(const engine::Node& scene) {
  return std::ranges::any_of(scene.getChildren(), [](const engine::Node* layer) {
    return dynamic_cast<const WritingTips*>(layer) && layer->isVisible() &&
           std::ranges::any_of(layer->getChildren(), [](const engine::Node* tip) {
             return dynamic_cast<const engine::Label*>(tip) && tip->isVisible() && tip->getActionCount() > 0;
           });
  });
}

/// A notice that a closing screen held: an activity points' tip, told in yellow, or the mail's, in red.
struct HeldNotice {
  std::string text;
  bool mailed = false;
};

/// The notices that closing screens held, told one after another on the layer of tips that was the game's as they
/// were held: one screen closed soon after another adds its own after those not yet read.
struct NoticesInTurn {
  engine::Weak<WritingTips> layer;
  std::deque<HeldNotice> waiting;
  float waited = 0;  ///< seconds that the first has waited for the lines that rise over the town
  /// The one told last over the town that no screen covers, while the tips show it, and that town.
  std::optional<HeldNotice> standing;
  engine::Weak<engine::Node> town;
};

/// At most this many notices wait to be told, each for its seconds: a server that sends notice upon notice would keep
/// the town's street under them for minutes. Legitimately two closes in quick succession leave three.
constexpr std::size_t kMostWaiting = 3;

/// Adds `notice` after those waiting. A run of the same words is read once; beyond the most, the oldest points' tip
/// goes, as a later one tells the points as they now stand, and only where none waits the oldest notice of the mail.
void addInTurn(std::deque<HeldNotice>& waiting, HeldNotice notice) {
  if (!waiting.empty() && waiting.back().text == notice.text) return;
  waiting.push_back(std::move(notice));
  if (waiting.size() <= kMostWaiting) return;
  auto oldest = std::ranges::find(waiting, false, &HeldNotice::mailed);
  oldest = waiting.erase(oldest == waiting.end() ? waiting.begin() : oldest);
  if (oldest != waiting.begin() && oldest != waiting.end() && std::prev(oldest)->text == oldest->text)
    waiting.erase(oldest);
}

NoticesInTurn& noticesInTurn() {
  static NoticesInTurn notices;
  return notices;
}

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

std::string prizeMailedText() { return localText(kTextSentByMail); }

void tellPrizeMailed(const engine::Rect& room) {
  if (WritingTips* tips = uiMgr().getWritingTips()) {
    tips->showfail(localText(kTextSentByMail), room.center(), engine::color::kRed, room.size.width);
  }
}

namespace {

/// Tells the first of the notices in turn, and the next after its seconds.
void tellInTurn() {
  NoticesInTurn& notices = noticesInTurn();
  WritingTips* layer = uiMgr().getWritingTips();
  if (!layer || layer != notices.layer.get()) {
    notices = {};
    return;
  }
  // Told over the town, they are the town's. A screen opened on it within the seconds of the one that stands there
  // ends that one: the tips, which look at the town each frame, end what was told over it, and it is told again,
  // afresh, once the screen has gone; until then they all wait. It ends with its town where the hero left it. One that
  // another fail tip took the place of has ended too, and the next waits for that tip's seconds.
  const bool overTheTown = WritingTips::townIsBare();
  const bool townCovered = notices.town && notices.town.get() == TownHud::current() && !overTheTown;
  if (notices.standing) {
    if (layer->failTipTakenFromTheTown(notices.standing->text)) {
      if (notices.town && notices.town.get() == TownHud::current())
        notices.waiting.push_front(*std::move(notices.standing));
      notices.standing.reset();
    } else if (layer->failTipIsDue()) {
      layer->scheduleOnce(kHeldNotices, kLook, [] { tellInTurn(); });
      return;
    } else {
      notices.standing.reset();
    }
  }
  if (notices.waiting.empty()) return;
  if (townCovered) {
    layer->scheduleOnce(kHeldNotices, kLook, [] { tellInTurn(); });
    return;
  }
  // The street of the town leaves a notice no clear way up between the HUD's buttons, the names and the hero, who
  // stands in the middle of it: it stands where it covers least of them, and the next waits for it. The lines that
  // rise over the town, as those of a level reached while the screen was open, go first: one that stood in their way
  // would be pushed down under them, onto what it spares.
  if (const engine::Scene* scene = engine::Director::get().getRunningScene();
      overTheTown && scene && tipsRise(*scene) && notices.waited < kMostWaitForTheRises) {
    notices.waited += kLook;
    layer->scheduleOnce(kHeldNotices, kLook, [] { tellInTurn(); });
    return;
  }
  notices.waited = 0;
  const HeldNotice notice = std::move(notices.waiting.front());
  notices.waiting.pop_front();
  if (const std::optional<engine::Rect> room = overTheTown ? layer->roomOverTheTown(notice.text) : std::nullopt) {
    layer->showfail(notice.text, room->center(), notice.mailed ? engine::color::kRed : engine::color::kYellow,
                    room->size.width);
  } else if (notice.mailed) {
    failTip(notice.text);
  } else {
    // Where no place stands it clear, the tip rises as success tips do, and the next need not wait for it.
    uiMgr().showPromptTips(notice.text, true, {}, false, true);
    return tellInTurn();
  }
  // The last, too, has its seconds before a notice held after it is told in its place.
  if (overTheTown) {
    notices.standing = notice;
    notices.town = TownHud::current();
    layer->scheduleOnce(kHeldNotices, kLook, [] { tellInTurn(); });
  } else {
    notices.town = nullptr;
    layer->scheduleOnce(kHeldNotices, WritingTips::kFailSeconds, [] { tellInTurn(); });
  }
}

}  // namespace

void tellPrizeMailed() {
  // Over the town, which no screen covers, the tips find the street's room for it themselves.
  failTip(localText(kTextSentByMail));
}

void tellHeldPrizeMailed(bool& held) {
  std::vector<std::string> noTips;
  tellHeldNotices(noTips, held);
}

void tellHeldNotices(std::vector<std::string>& tips, bool& mailed) {
  std::vector<std::string> held = std::exchange(tips, {});
  const bool mail = std::exchange(mailed, false);
  if (held.empty() && !mail) return;
  WritingTips* layer = uiMgr().getWritingTips();
  if (!layer) return;
  NoticesInTurn& notices = noticesInTurn();
  if (layer != notices.layer.get()) notices = {.layer = layer};
  for (std::string& tip : held) addInTurn(notices.waiting, {std::move(tip), false});
  if (mail) addInTurn(notices.waiting, {localText(kTextSentByMail), true});
  // A screen that closes is still in the scene as it leaves, and the town's HUD that it parked is not yet back: told
  // now, a notice would take the closing screen's panel for its room. The first is told on the next tick, over what is
  // shown once the screen has gone, unless those of a screen closed before are still being told.
  if (!layer->isScheduled(kHeldNotices)) layer->scheduleOnce(kHeldNotices, 0, [] { tellInTurn(); });
}
