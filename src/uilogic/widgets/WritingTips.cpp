#include "uilogic/widgets/WritingTips.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "config/system/SeparateValues.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/SpriteFrame.h"
#include "graph/Kit.h"
#include "uilogic/Huds.h"
#include "uilogic/UIMgr.h"
#include "uilogic/dialogs/NewConfirmDialog.h"
#include "uilogic/widgets/LineBreaks.h"
#include "uilogic/widgets/WritingTipsPlacing.h"

using namespace engine;
using namespace writingtips;

namespace {

constexpr float kFontSize = WritingTips::kFontSize;
constexpr Point kRise{0, 120};
constexpr int kFailDepth = 10;
constexpr const char* kFailPlate = "ui_tooltip.png";
/// The widest that a rising tip's line is: inside the panel of a dialog, 640 wide, with the plate's padding.
constexpr float kWidestTip = 520;
constexpr const char* kNextLine = "nextLine";
constexpr const char* kFailHide = "hide";
/// While the fail tip is due: a card that announces what a level opened covers the middle of the window, where the
/// tip stands, so the tip waits behind it.
constexpr const char* kCardWatch = "failTipCardWatch";
/// The listed lines, such as the figures that a level raised, rise from below the middle of the window and end below
/// it too: the middle is where the hero stands in a town, and the names and title over his head and those around him
/// stay readable. They start above the title tips, which stand a fifth of the way up.
constexpr float kLinesStartBelowCentre = 110;
/// Long enough that a line has risen by the height of its plate when the next comes, which then hides none of it.
constexpr float kLineGapSeconds = 0.85f;
/// How large a line of the town is, where the street has room for no line of the full size.
constexpr float kSmallerLine = 0.7f;
/// How long a line of the town waits for a place where it covers nothing, at most.
constexpr float kMostWaitForRoomSeconds = 5;
/// How often a line that waits for a card of the level looks again whether it has been put away.
constexpr float kLineWaitSeconds = 0.2f;

constexpr const char* kCoverWatch = "coverWatch";
constexpr const char* kScreenWatch = "screenWatch";
/// How often a tip that waits for room in the window looks again.
constexpr float kTipWaitSeconds = 0.05f;
constexpr const char* kWaitingTips = "waitingTips";

/// Whether the town is out of sight: a screen of the player's stands over it (the HUD parked, or painted over), or the
/// hero has left it for a copy, whose HUD and countdown the town's lines would float over.
bool townIsAway() {
  const TownHud* town = TownHud::current();
  return !town || isParked(*town) || uiMgr().hides(*town);
}

Point orCenter(Point point) { return std::abs(point.x) < 1e-7f ? screenCenter() : point; }

Label& addTip(Node& parent, const std::string& text, Point position, Color color) {
  return outline(addLabel(parent, text, kFontSize, position, color));
}

/// Sizes the plate behind the tip's letters to them, as they are set now.
void fitThePlate(Label& label) {
  const Size letters = label.getContentSize();
  for (Node* child : label.getChildren()) {
    if (auto* plate = dynamic_cast<NineSlice*>(child)) {
      plate->setContentSize({letters.width + 2 * kFailPadding.width, letters.height + 2 * kFailPadding.height});
      plate->setPosition(letters.center());
    }
  }
}

/// Sets the tip's letters on one line, or wrapped at `width`.
void setTheLines(Label& label, float width) {
  label.setDimensions({width, 0});
  if (width > 0) {
    label.setAlign(engine::Align::Center);
    breakTheLinesWell(label);
  }
  fitThePlate(label);
}

/// A tip that rises and goes takes its plate along, behind its letters. Without the theme's sheet, as in a bare test
/// of the rules, it goes without.
Label& addPlatedTip(Node& parent, const std::string& text, Point position, Color color) {
  Label& label = addTip(parent, text, position, color);
  if (SpriteFrame::exists(kFailPlate)) addSlice(label, kFailPlate, {}).setDepth(-1);
  // A long tip takes a second line rather than spill past the dialog that it rises over.
  setTheLines(label, label.getContentSize().width > kWidestTip ? kWidestTip : 0);
  return label;
}

}  // namespace

bool writingtips::townIsBare() { return !townIsAway() && !uiMgr().covers(*TownHud::current()); }

bool WritingTips::townIsBare() { return writingtips::townIsBare(); }

bool WritingTips::failTipIsDue() const { return mFailLabel && (mFailHeld || isScheduled(kFailHide)); }

void WritingTips::showWritingTips(const std::string& text, bool isSuccess, Point point, bool showAtOnce,
                                  bool startSchedule) {
  if (!isSuccess) {
    showfail(text, point, color::kRed);
  } else if (showAtOnce) {
    showsucceed(text, point);
  } else {
    handleShowSucceedTips(text, point, startSchedule);
  }
}

void WritingTips::showfail(const std::string& text, Point point, Color color, float width, float type) {
  mFailBeside.clear();
  mFailFight.clear();
  // A red tip tells why a tap did nothing.
  tellTheFailTip(text, {orCenter(point), width, type, color == color::kRed}, color);
}

void WritingTips::showfailBeside(const std::string& text, const std::vector<Rect>& lesson, Color color) {
  mFailBeside = lesson;
  mFailFight.clear();
  tellTheFailTip(text, {screenCenter(), 0, kFontSize, true}, color);
}

void WritingTips::tellTheFailTip(const std::string& text, const FailAsked& asked, Color color) {
  if (!mFailLabel) {
    // Without the theme's sheet, as in a bare test of the rules, the tip goes without its plate.
    mFailBackdrop = SpriteFrame::exists(kFailPlate) ? &addSlice(*this, kFailPlate, {}) : &addNode(*this);
    mFailBackdrop->setDepth(kFailDepth);
    mFailLabel = &addTip(*this, {}, {}, color);
    mFailLabel->setDepth(kFailDepth);
    mFailLabel->setMaxWidth(winSize().width - 2 * kFailPadding.width);
  }
  mFailRequest = asked;
  layTheFailTip(text, asked);
  mFailLabel->setColor(color);
  mFailLabel->setVisible(true);
  mFailHeld = false;
  mFailTakenFromTheTown = false;
  mFailOverTheTown = townIsBare();
  mFailsTown = mFailOverTheTown ? TownHud::current() : nullptr;
  standTheFailTip();
  schedule(kCardWatch, 0, [this] { holdTheFailTipBehindACard(); });
  holdTheFailTipBehindACard();
}

void WritingTips::layTheFailTip(const std::string& text, const FailAsked& asked) {
  // A tip asked inside a panel takes as many lines as that width needs; else it keeps to one line in the window, or
  // to as many as the room inside the panel under it takes.
  mFailLabel->setDimensions({});
  mFailLabel->setAlign(engine::Align::Left);
  mFailLabel->setFontSize(asked.type);
  mFailLabel->setString(text);
  float width = asked.width;
  Point at = asked.point;
  if (!mFailFight.empty()) std::tie(at, width) = placeOverTheFight(text);
  float letters = width - 2 * kFailPadding.width;
  std::optional<Stand> stand;
  if (width <= 0) stand = standInsideItsPanel(*mFailLabel, at, asked.refusal);
  if (width <= 0 && !stand && townIsBare()) stand = standOverTheTown(*mFailLabel, at);
  if (width <= 0 && !mFailBeside.empty()) {
    if (std::optional<Stand> off = standOffTheLesson(*mFailLabel, at, stand)) stand = off;
  }
  if (stand) {
    letters = stand->letters;
    mFailLabel->setFontSize(stand->type);
  }
  mFailForWantOfRoom = stand && !stand->spares;
  if (letters > 0 && mFailLabel->getContentSize().width > letters) {
    mFailLabel->setAlign(engine::Align::Center);
    mFailLabel->setDimensions({letters, 0});
    breakTheLinesWell(*mFailLabel);
  }
  const Size box = mFailLabel->getBoundingBox().size;
  mFailBackdrop->setContentSize({box.width + 2 * kFailPadding.width, box.height + 2 * kFailPadding.height});
  mFailAsked = stand ? stand->at : at;
}

void WritingTips::standTheFailTip() {
  mFailLabel->setVisible(true);
  placeTheFailTip();
  mFailBackdrop->setVisible(true);
  scheduleOnce(kFailHide, kFailSeconds, [this] {
    mFailLabel->setVisible(false);
    mFailBackdrop->setVisible(false);
    mFailBeside.clear();
    mFailFight.clear();
    unschedule(kCardWatch);
  });
}

void WritingTips::holdTheFailTipBehindACard() {
  const bool card = uiMgr().find<NewConfirmDialog>() != nullptr;
  if (!card && mFailOverTheTown && (!townIsBare() || mFailsTown.get() != TownHud::current())) {
    // Told over the town, it told of the town: a screen opened on it, or the hero's leaving it, ends it. (A notice
    // that a closing screen held waits for that screen's close and is told again: tellHeldNotices.)
    takeBackTheFailTip(mFailLabel->getString());
    mFailTakenFromTheTown = true;
    return;
  }
  if (!card && !mFailOverTheTown && !mFailHeld && townIsBare()) carryTheFailTipIntoTheTown();
  if (card && !mFailHeld) {
    mFailHeld = true;
    unschedule(kFailHide);
    mFailLabel->setVisible(false);
    mFailBackdrop->setVisible(false);
  } else if (!card && mFailHeld) {
    mFailHeld = false;
    standTheFailTip();
  }
}

void WritingTips::takeBackTheFailTip(const std::string& text) {
  if (!mFailLabel || mFailLabel->getString() != text) return;
  unschedule(kFailHide);
  unschedule(kCardWatch);
  mFailHeld = false;
  mFailLabel->setVisible(false);
  mFailBackdrop->setVisible(false);
  mFailBeside.clear();
  mFailFight.clear();
}

void WritingTips::showsucceed(const std::string& text, Point point) {
  mWaitingTips.push_back({text, point});
  riseWaitingTips();
}

void WritingTips::takeBack(const std::string& text) {
  const auto reads = [&text](const SucceedTipsData& tip) { return tip.text == text; };
  std::erase_if(mWaitingTips, reads);
  std::erase_if(mSucceedTips, reads);
  const std::vector<Node*> children = getChildren();
  for (Node* child : children) {
    const auto* tip = dynamic_cast<const Label*>(child);
    if (tip && tip != mFailLabel && tip->getString() == text) child->removeFromParent();
  }
}

void WritingTips::riseWaitingTips() {
  while (!mWaitingTips.empty()) {
    const Point asked = orCenter(mWaitingTips.front().point);
    Label& tip = addPlatedTip(*this, mWaitingTips.front().text, asked, color::kYellow);
    // Below the tips that rise through its place still: all rise alike, so that each keeps its distance to the next.
    Point from = asked;
    const std::vector<Rect> rising = risingPlates(&tip);
    for (bool moved = true; moved;) {
      moved = false;
      const Rect start = plateAt(tip, from);
      for (const Rect& plate : rising) {
        if (!overlaps(start, plate)) continue;
        from.y -= start.maxY() - plate.minY() + kTipsGap;
        moved = true;
        break;
      }
    }
    // Where that start would carry it over the words or icons of the screen beneath, it starts at the nearest place
    // whose way up is clear of them and of the other tips.
    Point rise = kRise;
    if (const std::optional<Way> clear = placeInAShapeThatFits(tip, from, rising)) {
      from = clear->from;
      rise = clear->rise;
    }
    // Where the stack would reach out of the window, the tip waits until the ones above have risen on.
    if (plateAt(tip, from).minY() < kEdgeMargin && from != asked) {
      tip.removeFromParent();
      if (!isScheduled(kWaitingTips)) {
        scheduleOnce(kWaitingTips, kTipWaitSeconds, [this] { riseWaitingTips(); });
      }
      return;
    }
    tip.setPosition(from);
    riseFrom(tip, from, rise);
    mWaitingTips.pop_front();
  }
  if (mFailLabel && mFailLabel->isVisible()) placeTheFailTip();
}

std::optional<WritingTips::Way> WritingTips::placeInAShapeThatFits(Label& tip, Point from,
                                                                   const std::vector<Rect>& rising) {
  const std::optional<Way> asMade = clearWay(tip, from, kRise, rising);
  const Size lines = tip.getDimensions();
  // A long tip set in more lines for a dialog's width that finds no clear way over a full screen often finds one on a
  // single line across the screen's frame, as between a strip of items and the buttons under it. Over a dialog it
  // keeps its lines, inside the dialog's width.
  if (asMade && !asMade->clear && lines.width > 0 && !asksOverADialog(from)) {
    setTheLines(tip, 0);
    if (plateAt(tip, from).size.width <= winSize().width - 2 * kEdgeMargin) {
      const std::optional<Way> fits = clearWay(tip, from, kRise, rising);
      if (!fits) return Way{from, kRise};
      if (fits->clear) return fits;
    }
    setTheLines(tip, lines.width);
  }
  if (asMade && !asMade->clear) coversLeast(tip, asMade->words);
  return asMade;
}

void WritingTips::placeTheFailTip() {
  const auto plateNow = [this] {
    return mFailBackdrop->getContentSize().width > 0 ? mFailBackdrop->getContentSize()
                                                     : mFailLabel->getBoundingBox().size;
  };
  const std::vector<Rect> rising = risingPlates(nullptr);
  const auto meetsARisingTip = [&](Point at) {
    const Rect room({at.x - plateNow().width / 2, at.y - plateNow().height / 2}, plateNow());
    return std::ranges::any_of(rising, [&room](const Rect& other) { return overlaps(room, other); });
  };
  // A tip whose place was searched for is laid again by the same rule, which now counts the tips that rise there: a
  // push below them would set it on whatever lies there, as the last line of the chat.
  const bool searched = mFailRequest.width <= 0 || !mFailFight.empty();
  if (searched && meetsARisingTip(mFailAsked)) layTheFailTip(mFailLabel->getString(), mFailRequest);
  // Else, or where that rule finds no other place, below the success tips that rise through its place still, which
  // move on up and away from it, but inside the window.
  const Size plate = plateNow();
  Point at = mFailAsked;
  for (bool moved = true; moved;) {
    moved = false;
    const Rect room({at.x - plate.width / 2, at.y - plate.height / 2}, plate);
    for (const Rect& other : rising) {
      if (!overlaps(room, other)) continue;
      at.y -= room.maxY() - other.minY() + kTipsGap;
      moved = true;
      break;
    }
  }
  at.y = std::max(at.y, kEdgeMargin + plate.height / 2);
  mFailLabel->setPosition(at);
  mFailBackdrop->setPosition(at);
}

std::vector<Rect> WritingTips::risingPlates(const Node* except) const {
  std::vector<Rect> plates;
  const auto addRisingOf = [&](const WritingTips& layer) {
    const Point shift = convertToLocal(layer.convertToWorld({}));
    for (const Node* child : layer.getChildren()) {
      if (child == except || child == layer.mFailLabel || child == layer.mFailBackdrop || child->getActionCount() == 0)
        continue;
      Rect plate = plateAt(*child, child->getPosition());
      plate.origin += shift;
      plates.push_back(plate);
    }
  };
  addRisingOf(*this);
  // The town's lines rise on a layer of their own beside this one, and the tips keep apart from them as well.
  if (const Node* scene = getParent()) {
    for (const Node* node : scene->getChildren()) {
      const auto* other = dynamic_cast<const WritingTips*>(node);
      if (other && other != this && other->isVisible()) addRisingOf(*other);
    }
  }
  return plates;
}

void WritingTips::showSameColorLabelTips(const std::vector<std::string>& texts, const std::vector<Color>& colors,
                                         Point point) {
  Node& row = addNode(*this);
  float width = 0;
  float height = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    Label& label = addTip(row, texts[i], {width, 0}, i < colors.size() ? colors[i] : color::kYellow);
    label.setAnchorPoint(anchor::kLeft);
    width += label.getContentSize().width;
    height = std::max(height, label.getContentSize().height);
  }
  // The row's parts rise on one plate, as a single tip does on its own.
  if (SpriteFrame::exists(kFailPlate)) {
    addSlice(row, kFailPlate, {width + 2 * kFailPadding.width, height + 2 * kFailPadding.height}, {width / 2, 0})
        .setDepth(-1);
  }
  row.setPosition(point.x - width / 2, point.y);
  Point rise = kRise;
  if (const std::optional<Way> clear = placeTip(row, row.getPosition(), kRise, risingPlates(&row))) {
    row.setPosition(clear->from);
    rise = clear->rise;
  }
  riseFrom(row, row.getPosition(), rise);
}

void WritingTips::showWritingTips(const std::vector<std::string>& texts, float delay, const std::vector<Color>& colors,
                                  bool forTheTown) {
  for (Node* child : getChildren()) {
    if (child != mFailLabel && child != mFailBackdrop) removeChild(child);
  }
  // Each line's label is made as its turn comes, so that a long list holds the labels of a few lines at a time.
  mLines.clear();
  for (size_t i = 0; i < texts.size(); ++i)
    mLines.push_back({texts[i], colors.size() == texts.size() ? colors[i] : color::kYellow});
  unschedule(kNextLine);
  mWaitedForRoom = 0;
  if (mLines.empty()) return;
  scheduleOnce(kNextLine, delay, [this] { riseNextLine(); });
  // Lines asked over the town, and the figures that a level raised, are the town's: a screen that opens over them
  // hides them until it goes, and they rise where they cover nothing of it. Other lines asked over a screen, such as
  // what a worship gave, are that screen's, and rise where they always do.
  mTownsLines = forTheTown || (!townIsAway() && !uiMgr().hasOpenFullScreen());
  setVisible(true);
  if (mTownsLines) {
    schedule(kCoverWatch, 0, [this] { followTheTownsCover(); });
  } else {
    unschedule(kCoverWatch);
    if (TownHud::current()) schedule(kScreenWatch, 0, [this] { followTheScreensClose(); });
  }
}

void WritingTips::followTheScreensClose() {
  if (mTownsLines || !TownHud::current()) return unschedule(kScreenWatch);
  if (!townIsBare()) return;
  unschedule(kScreenWatch);
  // The screen that the lines were told over has closed on the town: those still rising start again, with those to
  // come, as the town's, where they cover nothing of it, rather than on over the hero where the screen had room.
  std::deque<Line> again;
  const std::vector<Node*> children = getChildren();
  for (Node* child : children) {
    auto* line = dynamic_cast<Label*>(child);
    if (!line || child == mFailLabel || child == mFailBackdrop || child->getActionCount() == 0) continue;
    again.push_back({line->getString(), line->getColor()});
    removeChild(child);
  }
  if (again.empty() && mLines.empty()) return;
  mLines.insert(mLines.begin(), again.begin(), again.end());
  mTownsLines = true;
  schedule(kCoverWatch, 0, [this] { followTheTownsCover(); });
  unschedule(kNextLine);
  riseNextLine();
}

bool WritingTips::riseOnOverTheTown(Rising& rising) {
  rising.overAScreen = false;
  auto* line = dynamic_cast<Label*>(rising.tip.get());
  if (!line) return false;
  const float risen =
      rising.rise.y > 0 ? std::clamp((line->getPosition().y - rising.from.y) / rising.rise.y, 0.f, 1.f) : 1;
  line->stopAllActions();
  line->setPosition(screenCenter() - Point(0, kLinesStartBelowCentre));
  Place place = placeOfTheTownsLine(*line);
  if (!place.clear) {
    line->setScale(kSmallerLine);
    if (const Place smaller = placeOfTheTownsLine(*line); smaller.clear) {
      place = smaller;
    } else {
      line->setScale(1);
    }
  }
  if (!place.clear || risen >= 1) {
    line->removeFromParent();
    return false;
  }
  rising.from = place.from;
  rising.rise = kLinesRise * (1 - risen);
  line->setPosition(place.from);
  line->runAction(
      act::sequence({act::moveTo(kRiseSeconds * (1 - risen), place.from + rising.rise), act::removeSelf()}));
  return true;
}

void WritingTips::followTheTownsCover() {
  const bool covered = townIsAway();
  if (!covered && mLines.empty() && getChildren().empty()) return unschedule(kCoverWatch);
  if (covered == !isVisible()) return;
  // The lines that have risen so far stop where they are, out of sight, and go on where they stopped.
  setVisible(!covered);
  for (Node* child : getChildren()) {
    if (child == mFailLabel || child == mFailBackdrop) continue;
    if (covered) {
      child->pause();
    } else {
      child->resume();
    }
  }
}

void WritingTips::riseNextLine() {
  if (mLines.empty()) return;
  // A card that announces what a level opened waits for a tap over the middle of the window, and a screen that covers
  // the town waits for the town to show again: the town's lines rise once they have gone, rather than over their texts.
  if (uiMgr().find<NewConfirmDialog>() || (mTownsLines && townIsAway())) {
    scheduleOnce(kNextLine, kLineWaitSeconds, [this] { riseNextLine(); });
    return;
  }
  const Point below = screenCenter() - Point(0, kLinesStartBelowCentre);
  Label& line = addPlatedTip(*this, mLines.front().text, below, mLines.front().color);
  Point from = below;
  Point rise = kLinesRise;
  if (mTownsLines) {
    Place place = placeOfTheTownsLine(line);
    // Where the street has no room for the whole line but over faces, texts or buttons, as round the hero in the middle
    // of a narrow window, a smaller line often finds some.
    if (!place.clear) {
      line.setScale(kSmallerLine);
      if (const Place smaller = placeOfTheTownsLine(line); smaller.clear) {
        place = smaller;
      } else {
        line.setScale(1);
      }
    }
    // A town too crowded for the line, as with a title's card in the middle of a narrow window, often clears in a few
    // seconds: the line waits for it, so long, and then takes the place where it covers least; but it waits as long
    // as every place would cover a face.
    if (!place.found || (!place.clear && mWaitedForRoom < kMostWaitForRoomSeconds)) {
      line.removeFromParent();
      mWaitedForRoom += kLineWaitSeconds;
      scheduleOnce(kNextLine, kLineWaitSeconds, [this] { riseNextLine(); });
      return;
    }
    from = place.from;
    if (!place.clear) {
      coversLeast(line, meetsWhatIsKept(plateAt(line, from).united(plateAt(line, from + rise)),
                                        shownBeneath(*this, false, false, true)));
    }
  } else {
    // Clear of the tips that rise still, this layer's and the other layers' alike: a success tip told at the same
    // moment rises on a layer of its own.
    if (const std::optional<Way> clear = placeTip(line, from, kLinesRise, risingPlates(&line))) {
      from = clear->from;
      rise = clear->rise;
    }
  }
  mWaitedForRoom = 0;
  line.setPosition(from);
  if (mTownsLines) {
    line.runAction(act::sequence({act::moveTo(kRiseSeconds, from + rise), act::removeSelf()}));
  } else {
    riseFrom(line, from, rise);
  }
  mLines.pop_front();
  if (!mLines.empty()) scheduleOnce(kNextLine, kLineGapSeconds, [this] { riseNextLine(); });
}

void WritingTips::handleShowSucceedTips(const std::string& text, Point point, bool startSchedule) {
  mSucceedTips.push_back({text, point});
  if (startSchedule) {
    starCheckShowSucceedTipsSchedule();
  } else if (mSucceedTips.size() == 1) {
    checkShowSucceedTips();
    stopCheckShowSucceedTipsSchedule();
    starCheckShowSucceedTipsSchedule();
  }
}

void WritingTips::starCheckShowSucceedTipsSchedule() {
  schedule(&WritingTips::checkShowSucceedTips, SeparateValues::sTipsIntervalTime);
}

void WritingTips::stopCheckShowSucceedTipsSchedule() { unschedule(&WritingTips::checkShowSucceedTips); }

void WritingTips::checkShowSucceedTips() {
  if (mSucceedTips.empty()) {
    stopCheckShowSucceedTipsSchedule();
    return;
  }
  showsucceed(mSucceedTips.front().text, mSucceedTips.front().point);
  mSucceedTips.pop_front();
}
