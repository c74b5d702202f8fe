// The character sheet and the guild's god.

#include <tuple>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/role/RoleBattleForceCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/system/SeparateValues.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/SpriteFrame.h"
#include "engine/widgets/Control.h"
#include "features/bag/Bag.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagUI.h"
#include "hooks/Events.h"
#include "uilogic/UIMgr.h"

using namespace engine;

namespace {

// Fills the hero's character sheet from World::mMainRole, shows the text of the guild's god, and
// runs the list of battle force parts with its tip. Labels and nodes are found by paths of numeric
// tags. Facts about the guild and the battle force are asked for by publishing an event that
// carries pointers to locals, so the answers must be in place when publish returns.
// createContainerContent fills the cells of two lists: the parts gathered here and the bonuses
// that the title page prepares. Pop-ups are moved out of sight rather than destroyed.
enum Tag {
  kSheet = 1800,
  kEquipPage = 1700,
  kCurrencies = 1600,
  kGuildGod = 7000,
  kBattleForcePlace = 2345679,
  kBattleForceTip = 145690,
  kStrengthening = 31000,
};
constexpr engine::Color kPartColor{192, 153, 98};
// A part's name starts at kPartNameX and ends 5 short of its value's frame, which the value lies within.
constexpr float kPartNameX = -100;
constexpr float kPartNameWidth = 80;
constexpr engine::Size kPartFrame{90, 35};
// Works out to -100 + 80 + 5 + 45 = 30. The frame is centred there, so it spans -15 to 75, while
// the name ends at -20.
constexpr float kPartValueX = kPartNameX + kPartNameWidth + 5 + kPartFrame.width / 2;
constexpr float kPartValueWidth = 80;
enum TextId { kTextNoGuild = 11069, kTextNoGuildDesc = 11070, kTextLevel = 11085, kTextLevelGovernment = 11086 };

// A whole of 0 or less gives 0 instead of a division by zero. The result is not capped: 30 of 120
// gives 25, but 150 of 100 gives 150.
float percent(double part, double whole) { return whole > 0 ? static_cast<float>(part / whole * 100) : 0; }
std::string decimal(std::int64_t value) { return std::to_string(value); }

// The hero's template is its role type; the saved record's copy of it never comes to the client.
std::string jobName(const MainRole& role) {
  const RoleTpltCfg* type = RoleTpltCfg::getCfg(role.getTpltID());
  return type ? type->job_name : std::string();
}

}  // namespace

void BagUI::setAllpropertyValue() {
  if (!World::mMainRole) return;
  const MainRole& role = *World::mMainRole;
  // Unpacks a tuple of tags into the arguments of label, so one helper serves paths of different
  // depth: {kSheet, 1802} has two tags, {kEquipPage, 1720, 1721} has three.
  const auto write = [this](auto path, const std::string& text) {
    std::apply([&](auto... tags) { label(tags...).setString(text); }, path);
  };
  write(std::tuple{kSheet, 17011}, role.getName());
  write(std::tuple{kSheet, 17811}, decimal(role.getServerInstID()));
  write(std::tuple{kEquipPage, 1701}, role.getName());
  write(std::tuple{kEquipPage, 1781}, decimal(role.getServerInstID()));
  write(std::tuple{kEquipPage, 1706}, jobName(role));
  write(std::tuple{kSheet, 1802}, decimal(role.getLvl()));
  write(std::tuple{kEquipPage, 1702},
        localText(SeparateValues::isGovernmentVersion() ? kTextLevelGovernment : kTextLevel, role.getLvl()));
  std::optional<std::string> recorded;
  // The answer arrives through the pointer to recorded. If nothing fills it, the name kept on the
  // role is used instead.
  events::publish(OwnGuildAsked{.guildId = role.mGuildID, .name = &recorded});
  const std::string& guildName = recorded ? *recorded : role.mGuildName;
  // A guild id of 0 means no guild, and then the label is blanked even if a guild name is still
  // held.
  write(std::tuple{kSheet, 1704}, role.mGuildID != 0 ? guildName : std::string());
  write(std::tuple{kSheet, 1703}, decimal(role.mBagValue));
  if (mLifeBar) mLifeBar->setPercentage(percent(role.getHp(), role.getMaxHp()));
  write(std::tuple{kSheet, 1820}, Utils::makeStr("%d/%d", role.getFat(), role.getMaxFat()));
  if (mEnergyBar) mEnergyBar->setPercentage(percent(role.getFat(), role.getMaxFat()));
  write(std::tuple{kSheet, 1821},
        Utils::makeStr("%s/%s", UIMgr::setShowNum(role.getExp()), UIMgr::setShowNum(role.getMaxExp())));
  if (mExpBar)
    mExpBar->setPercentage(percent(static_cast<double>(role.getExp()), static_cast<double>(role.getMaxExp())));
  // setLifeValue writes this same label as current and maximum, so the later of the two calls
  // decides what it reads.
  write(std::tuple{kSheet, 1818}, decimal(role.getMaxHp()));
  // The BaseProp:: prefix picks the getters of the base class, even where a derived class has its
  // own of the same name.
  write(std::tuple{kSheet, 1809}, decimal(role.BaseProp::getStre()));
  write(std::tuple{kSheet, 1810}, decimal(role.BaseProp::getInte()));
  write(std::tuple{kSheet, 1811}, decimal(role.BaseProp::getPhys()));
  write(std::tuple{kSheet, 1812}, decimal(role.BaseProp::getCapa()));
  write(std::tuple{kSheet, 1813}, decimal(role.getAtk()));
  write(std::tuple{kSheet, 1814}, decimal(role.getDef()));
  // Hit, dodge and crit are shown at ten times their value with the fraction cut, so 0.25 reads as
  // 2. bonusesOf on the title page scales these three the same way, which keeps the two pages
  // comparable.
  write(std::tuple{kSheet, 1815}, decimal(static_cast<int>(role.getHit() * 10)));
  write(std::tuple{kSheet, 1816}, decimal(static_cast<int>(role.getDodge() * 10)));
  write(std::tuple{kSheet, 1817}, decimal(static_cast<int>(role.getCri() * 10)));
  write(std::tuple{kSheet, 1891}, decimal(role.getCriHurt()));
  write(std::tuple{kSheet, 1892}, decimal(role.getHolyHurt()));
  write(std::tuple{kSheet, 1893}, decimal(role.getTenacity()));
  write(std::tuple{kSheet, 1894}, decimal(role.getHolyDef()));
  write(std::tuple{kSheet, 1895}, decimal(role.getBeatCri()));
  write(std::tuple{kCurrencies, 1601}, decimal(role.getRmb()));
  write(std::tuple{kCurrencies, 1602}, UIMgr::setShowNum(role.getGold()));
  write(std::tuple{kEquipPage, 1720, 1721}, decimal(role.getBattleForce()));
  // Level, job and battle force also appear under other tags above, so a change in how one is
  // shown has to be made in both places.
  write(std::tuple{kSheet, 19801}, decimal(role.getLvl()));
  write(std::tuple{kSheet, 19802}, jobName(role));
  write(std::tuple{kSheet, 19803}, decimal(role.getBattleForce()));
}

void BagUI::setLifeValue() {
  if (!World::mMainRole) return;
  const MainRole& role = *World::mMainRole;
  // The casts make the arguments match %lld whatever integer type the getters return.
  label(kSheet, 1818)
      .setString(
          Utils::makeStr("%lld/%lld", static_cast<long long>(role.getHp()), static_cast<long long>(role.getMaxHp())));
  if (mLifeBar) mLifeBar->setPercentage(percent(role.getHp(), role.getMaxHp()));
}

void BagUI::setmagicValue() {
  if (!World::mMainRole) return;
  label(kSheet, 1819).setString(Utils::makeStr("%d/%d", World::mMainRole->getMp(), World::mMainRole->getMaxMp()));
}

// The hero must be loaded before this is called. Without a guild the two stock texts are written
// and the function ends at the later check.
void BagUI::initGuildGad() {
  if (World::mMainRole->mGuildID == 0) {
    label(kGuildGod, 7001).setString(localText(kTextNoGuild));
    label(kGuildGod, 7002).setString(localText(kTextNoGuildDesc));
  }
  std::optional<int> hallLevel;
  events::publish(OwnGuildAsked{.guildId = World::mMainRole->mGuildID, .level = &hallLevel});
  const GuildGadDef* god =
      hallLevel ? GuildCfgMgr::getGadDef(*hallLevel, World::mMainRole->getGuildMemberRank()) : nullptr;
  // A guild whose hall level is not answered, or which has no row for that level and the member's
  // rank, leaves the labels as they were.
  if (World::mMainRole->mGuildID == 0 || !god) return;
  label(kGuildGod, 7001).setString(god->name);
  std::string desc;
  // Pieces are parted by "|", and each gets its own line break, the last one too: "a|b" becomes
  // two lines, both ended.
  for (const std::string& piece : StrSpilt(god->desc, "|")) desc += piece + "\r\n";
  label(kGuildGod, 7002).setString(desc);
  // The slot keeps its present picture when the god's icon has no frame.
  if (SpriteFrame::exists(god->icon + ".png")) sprite(1700, 1710, 17101).setImage(god->icon + ".png");
}

void BagUI::showGuildGadDesc() {
  node(kGuildGod).setPosition(World::getWidth() * 0.5f, World::getHeight() * 0.5f + 35);
}

void BagUI::hideDesc() { park(node(kGuildGod)); }

// Works as a toggle. The equipment and grid tips close on either press, so they do not share the
// screen with the god's text.
void BagUI::onMenuItemGuildGadClick() {
  setEquipDescTipsHide();
  grid().onTipsHide();
  // Another hide leaves the flag set, so that the next press only clears it.
  if (mGuildGadShown) {
    hideDesc();
  } else {
    showGuildGadDesc();
  }
  mGuildGadShown = !mGuildGadShown;
}

// The parts of the battle force, eight to a page.

void BagUI::createBattleForceScrollView() {
  mBattleForceParts.clear();
  std::vector<std::pair<int, int>> parts;
  // The parts must be in before the view is created, because their number is passed to it and its
  // cells index into mBattleForceParts.
  events::publish(OwnBattleForceAsked{&parts});
  for (const auto& [index, value] : parts) mBattleForceParts.push_back({index, value});
  mBattleForceView = HorizontalScrollView::create(&node(kBattleForcePlace, 1), {820, 100}, {160, 45},
                                                  static_cast<int>(mBattleForceParts.size()), 4, 2,
                                                  "Activity_Arrow.png", "Activity_Arrow.png", 8);
  mBattleForceView->setArrowScale(0.65f);
  mBattleForceView->setDelegate(this);
  addChild(mBattleForceView);
}

// Position zero is the list's shown place. Visibility, touch and position change together, so that
// a hidden list does not stay in the way of the page that replaces it.
void BagUI::setBattleForceScrollViewShow(bool show) {
  if (!mBattleForceView) return;
  mBattleForceView->setVisible(show);
  mBattleForceView->setScrollViewTouchEnableSwitch(show);
  mBattleForceView->setPosition(show ? Point() : Point(5000, 5000));
}

// One tip node serves the whole list. A press gives it a text and a place; release, a drag or a
// release outside sends it to 5000, 5000 with an empty text.
void BagUI::setBattleForceTips(const std::string& text, Point at) {
  Node& tip = node(kBattleForceTip);
  under(tip).label(1).setString(text);
  tip.setPosition(at);
  tip.setDepth(10000);
}

void BagUI::createContainerContent(ScrollViewBase* view, Node* cell, int index) {
  // The view pointer tells which list is asking, so the member must be set before the delegate is,
  // as both creators do. An index past the data leaves the cell empty.
  if (view == mBattleForceView && index < std::ssize(mBattleForceParts)) {
    const BattleForceInfo& part = mBattleForceParts[index];
    const RoleBattleForceCfgDef* row = RoleBattleForceCfg::getRoleBattleForceCfgDefBy_index(part.index);
    // A long name is set smaller, clear of the value's frame.
    addLabel(*cell, row ? row->battleName : std::string(), 22, {kPartNameX, 0}, kPartColor, {0, 0.5f})
        .setMaxWidth(kPartNameWidth);
    auto* frame = make<NineSlice>("GuildLableBG.png", kPartFrame);
    frame->setAnchorPoint(anchor::kCenter);
    frame->setPosition(kPartValueX, 0);
    cell->addChild(frame);
    addLabel(*cell, Utils::makeStr("%d", part.value), 22, {kPartValueX, 0}, color::kGreen).setMaxWidth(kPartValueWidth);
  } else if (view == mTitleValueView && index < std::ssize(mTitleValueNames)) {
    // The name ends at x 5 and the value starts at 25, so names of different length line up
    // against the gap between them.
    addLabel(*cell, mTitleValueNames[index], 22, {5, 0}, color::kWhite, {1, 0.5f});
    addLabel(*cell, mTitleValueTexts[index], 22, {25, 0}, color::kWhite, {0, 0.5f});
  }
}

void BagUI::onPointAndTouchDownClickCallBack(ScrollViewBase* view, int index, Node* button) {
  if (view != mBattleForceView || index >= std::ssize(mBattleForceParts) || !button) return;
  const RoleBattleForceCfgDef* row =
      RoleBattleForceCfg::getRoleBattleForceCfgDefBy_index(mBattleForceParts[index].index);
  // The remainder by 4 is the place within a row. The two left places open the tip to the right,
  // the two right ones to the left: part 5 gives 1 and +200, part 6 gives 2 and -200.
  const Point at = button->getWorldPosition() + Point(index % 4 <= 1 ? 200.f : -200.f, 90);
  setBattleForceTips(row ? row->desc : std::string(), at);
}

void BagUI::onPointAndClickCallBack(ScrollViewBase* view, int, Node*) {
  if (view == mBattleForceView) setBattleForceTips("", {5000, 5000});
}

void BagUI::onPointAndDragInsideClickCallBack(ScrollViewBase* view, Node*) {
  if (view == mBattleForceView) setBattleForceTips("", {5000, 5000});
}

void BagUI::onPointAndTouchUpOutsideClickCallBack(ScrollViewBase* view, Node*) {
  if (view == mBattleForceView) setBattleForceTips("", {5000, 5000});
}

// The explanation of strengthening shows while the finger is down.
void BagUI::onControlStrDescClicked(Control*, ControlEvent event) {
  if (event == ControlEvent::TouchDown) showStrDescNode();
  // A release outside the control counts too, otherwise the explanation would stay after the
  // finger slid off.
  if (event == ControlEvent::TouchUpInside || event == ControlEvent::TouchUpOutside) hideStrDescNode();
}

void BagUI::showStrDescNode() {
  namespace act = engine::act;
  Node& explanation = node(kStrengthening, 8000);
  explanation.setPosition(-160, -380);
  explanation.setScale(0.5f);
  // A quick tap can leave the last scaling unfinished. It is stopped here, so that the new one
  // runs alone from 0.5 to 1.
  explanation.stopAllActions();
  explanation.runAction(act::scaleTo(0.2f, 1));
}

void BagUI::hideStrDescNode() { park(node(kStrengthening, 8000)); }
