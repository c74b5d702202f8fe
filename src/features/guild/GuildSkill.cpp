/*
 * Shows the guild's skills as a paged grid of icons beside a description of the selected one, and
 * sends the request that raises it. The container works out a learn state for each icon from the
 * hero's learned ids, the balances and the guild's level; the screen reads that state to choose a
 * description panel and to enable the raise button. Icons therefore have to be evaluated before
 * the description is drawn. While the screen is open, events redraw the balances, one skill or
 * everything, and a finished touch snaps the grid to a page.
 */
#include "features/guild/GuildSkill.h"

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/Numbers.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/system/SeparateValues.h"
#include "config/world/SkillCfg.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ScrollView.h"
#include "features/guild/Guild.h"
#include "features/guild/GuildHallMgrs.h"
#include "features/guild/GuildPeopleMgrs.h"
#include "features/guild/GuildScreenEvents.h"
#include "graph/Kit.h"
#include "hooks/RoleEvents.h"
#include "protocol/messages/Guild.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"
#include "uilogic/widgets/PageSnap.h"

using namespace engine;
using namespace engine::act;

namespace {

// kLearned, kAtTop and kNotLearned are three panels under kDescRoot, of which one is shown at a
// time; each panel's own texts are numbered upwards from its tag.
enum Tag {
  kBalances = 12800,
  kContribution = 12801,
  kBattlePoints = 12802,
  kUpgradeNode = 1300,
  kUpgradeMenu = 1310,
  kUpgrade = 1311,
  kDescRoot = 2000,
  kLearned = 1700,
  kAtTop = 1800,
  kNotLearned = 1900,
  kPaging = 6000,
  kPageButtons = 2100,
  kDots = 2200,
  kSelection = 10000,
};
enum TextId {
  kTextFewBattlePoints = 11880,
  kTextFewContribution = 11881,
  kTextNeedsGuildLevel = 11898,
  kTextTopLevel = 12756,
};
// The order is part of the layout: the value is added to a panel's first row tag, so
// kNeedContribution is label 1905 on the panel of an unlearned skill and 1709 on that of a learned
// one.
enum NeedRow { kNeedGuildLevel, kNeedBattlePoints, kNeedContribution };
constexpr int kNotLearnedNeeds = 1903;  // the first of the three rows of needs of each panel
constexpr int kLearnedNeeds = 1707;

constexpr Point kPanelPlace{260, -84};
constexpr float kArrowRise = 15;
constexpr Color kShort{255, 0, 0};

const std::vector<int>& skillIds() { return GuildCfgMgr::getSkillIdVec(); }
int skillCount() { return static_cast<int>(skillIds().size()); }
// Icons count from 1 and the configured ids from 0, so icon 1 is skillIds()[0]. An icon out of
// range gives 0, which levelRow takes as no skill.
int idOf(int icon) { return icon >= 1 && icon <= skillCount() ? skillIds()[icon - 1] : 0; }
int contribution() { return World::mMainRole ? World::mMainRole->mGuildContribution : 0; }
int battlePoints() { return World::mMainRole ? World::mMainRole->getBattlePoint() : 0; }
// Without a guild the level is 0, so a skill that asks for level 1 or more counts as short.
int guildLevel() { return GuildRoomMgr::mCurrent ? GuildRoomMgr::mCurrent->guildLevel() : 0; }

/// What of a level's needs is not met, in the order in which the screen lists them.
bool isShort(const GuildSkillDef& need, NeedRow row) {
  // Holding exactly the amount is enough: 500 points meet a need of 500, and 499 do not.
  switch (row) {
    case kNeedGuildLevel: return guildLevel() < need.guild_lvl;
    case kNeedBattlePoints: return battlePoints() < need.need_battle_point;
    case kNeedContribution: return contribution() < need.need_gongxian;
  }
  return false;
}

bool isMet(const GuildSkillDef& need) {
  return !isShort(need, kNeedGuildLevel) && !isShort(need, kNeedBattlePoints) && !isShort(need, kNeedContribution);
}

std::string levelText(int level) {
  return SeparateValues::isGovernmentVersion() ? Utils::makeStr("等级%d", level) : Utils::makeStr("LV%d", level);
}

// A skill's levels are consecutive rows above its base id, so level 3 is row id + 3. Level 1
// doubles as the source of the name, the icon and the top level, as it is there before the skill
// is learned.
const SkillCfgDef* levelRow(int id, int level) { return id ? SkillCfg::getCfg(id + level) : nullptr; }

}  // namespace

ZORQ_SCREEN(GuildSkill, .layout = "GuildSkill.layout", .depth = 254, .mode = ScreenMode::Full);

void showGuildSkill() { uiMgr().show<GuildSkill>(); }

bool isGuildSkillOpen() { return uiMgr().find<GuildSkill>() != nullptr; }

// The grid

int GuildSkillContainer::getLvlByTemplate(int skillTemplate) {
  // A learned id packs template and level together: the quotient by SKILLID_MOD_FACTOR is the
  // template, the remainder the level. Base ids divide to the same template, which is why callers
  // pass id / SKILLID_MOD_FACTOR.
  if (!World::mMainRole) return 0;
  for (const int id : World::mMainRole->mGuildSkillList) {
    if (id / SKILLID_MOD_FACTOR == skillTemplate) return id % SKILLID_MOD_FACTOR;
  }
  return 0;
}

Point GuildSkillContainer::cellPosition(int index) {
  // Three columns 165 apart, three rows 130 apart, and 500 more for each page. Index 13 is the
  // fifth cell of the second page: x = 165 + 500 + 98 = 763, y = 335 - 130 = 205.
  return {static_cast<float>(index % 3 * 165 + index / kPerPage * 500 + 98),
          static_cast<float>(335 - index % kPerPage / 3 * 130)};
}

// Relies on the nesting that initScrollView builds: this container in the scroll view, and the
// scroll view directly in the GuildSkill. Another node between them would make the cast wrong.
GuildSkill& GuildSkillContainer::screen() const { return static_cast<GuildSkill&>(*getParent()->getParent()); }

void GuildSkillContainer::onEnter() {
  Layer::onEnter();
  // The cells are built on the first entry only; entering again keeps them, and a second build
  // would stack duplicates on top.
  if (std::exchange(mBuilt, true)) return;
  Sprite& selection = addSprite(*this, "SkillTrain_IconSelected.png", {98, 335});
  selection.setTag(kSelection);
  selection.setDepth(1);
  // Both lists get their full size before the loop, as createGuildNodes and setSkillIconStata
  // index into them by icon - 1.
  mStates.assign(skillCount(), SkillLearnState::CannotLearn);
  mCells.assign(skillCount(), {});
  for (int index = 0; index < skillCount(); ++index) {
    createGuildNodes(index + 1);
    setSkillIconStata(index + 1);
  }
}

void GuildSkillContainer::createGuildNodes(int icon) {
  const int id = idOf(icon);
  const SkillCfgDef* first = levelRow(id, 1);
  // A skill without a level 1 row gets no cell. Its place in the grid stays empty and its node
  // pointers stay null, which setSkillIconStata checks through `name`.
  if (!first) return;
  Node& cell = addNode(*this, cellPosition(icon - 1), icon);
  Sprite& frame = addSprite(cell, "SkillTrain_IconFrame.png");
  frame.setScale(0.9f);
  // The content size ignores the scale, so it is multiplied by the same 0.9 to place the texts and
  // the arrow against the frame as drawn.
  const Size size = frame.getContentSize() * 0.9f;
  GuildSkillProperty& parts = mCells[icon - 1];
  parts.name = &outline(addLabel(cell, first->Name, 22, {0, -size.height / 2 - 20}));
  parts.name->setMaxWidth(150);
  CItemButton* button = CItemButton::create(first->SkillIcon, "0", "Helvetica-Bold", 20);
  button->setTag(icon);
  button->addHandler(ControlEvent::DragInside, {this, &GuildSkillContainer::onIconDragInside});
  button->addHandler(ControlEvent::TouchUpInside, {this, &GuildSkillContainer::onIconTouchUpInside},
                     "onIconTouchUpInside");
  button->addHandler(ControlEvent::TouchUpOutside | ControlEvent::TouchCancel,
                     {this, &GuildSkillContainer::onIconTouchUpOutside});
  cell.addChild(button);
  parts.cover = &addSprite(cell, "SkillCoolDown.png");
  // One rest place serves all cells, since each of them uses the same frame image and scale.
  mArrowRest = {size.width * 0.3f, -size.height * 0.3f};
  parts.arrow = &addSprite(cell, "SkillTrain_studyable.png", mArrowRest);
  Label& level = outline(addLabel(cell, " ", 20, {0, -size.height / 2 + 20}));
  // Keeps the level readable above the cover and the arrow of the same cell.
  level.setDepth(10);
  parts.level = &level;
}

SkillLearnState GuildSkillContainer::stateOf(int icon) const {
  // Before onEnter has sized the list, every icon answers CannotLearn.
  return icon >= 1 && icon <= static_cast<int>(mStates.size()) ? mStates[icon - 1] : SkillLearnState::CannotLearn;
}

void GuildSkillContainer::setSkillIconStata(int icon) {
  if (icon < 1 || icon > static_cast<int>(mCells.size())) return;
  GuildSkillProperty& parts = mCells[icon - 1];
  const int id = idOf(icon);
  const SkillCfgDef* first = levelRow(id, 1);
  if (!first || !parts.name) return;
  const int level = getLvlByTemplate(id / SKILLID_MOD_FACTOR);
  const int top = first->getMaxLvl();
  // The needs are those of the level to come: for an unlearned skill level 1, for one at level 3
  // level 4. With no such row the skill is not raisable.
  const GuildSkillDef* next = GuildCfgMgr::getSkillDef(id, level + 1);
  const bool raisable = next && isMet(*next);
  parts.name->setString(first->Name);
  parts.level->setVisible(level > 0);
  if (level > 0) parts.level->setString(Utils::makeStr("%d", level));

  SkillLearnState& state = mStates[icon - 1];
  // Level 3 of 5 with the needs of level 4 met gives CanUpgrade, and with one of them short
  // CannotUpgrade. At the top level the balances no longer matter.
  if (level == 0) {
    state = raisable ? SkillLearnState::CanLearn : SkillLearnState::CannotLearn;
  } else if (level < top) {
    state = raisable ? SkillLearnState::CanUpgrade : SkillLearnState::CannotUpgrade;
  } else {
    state = SkillLearnState::AtMaximum;
  }
  setArrowSpriteShow(icon, state == SkillLearnState::CanLearn || state == SkillLearnState::CanUpgrade);
  // The cover marks a skill not yet learned and goes for good with the first level. The pointer is
  // cleared with it, as later refreshes pass here again.
  if (level > 0 && parts.cover) {
    parts.cover->removeFromParent();
    parts.cover = nullptr;
  }
}

void GuildSkillContainer::setArrowSpriteShow(int icon, bool shown) {
  Node* arrow = mCells[icon - 1].arrow;
  if (!arrow) return;
  // The bounce is made of relative moves. Stopping it halfway leaves the arrow up to 15 points too
  // high, so it goes back to its rest place before a new bounce starts from there.
  arrow->stopAllActions();
  arrow->setPosition(mArrowRest);
  if (shown) {
    arrow->runAction(forever(sequence({moveBy(0.3f, {0, kArrowRise}), moveBy(0.3f, {0, -kArrowRise})})));
  }
  arrow->setVisible(shown);
}

void GuildSkillContainer::selectIcon(int icon) {
  if (Node* selection = getChildByTag(kSelection)) selection->setPosition(cellPosition(icon - 1));
}

void GuildSkillContainer::onIconTouchUpInside(Node* button) {
  GuildSkill& skills = screen();
  // Every release on an icon settles the page first, as the press may have been the start of a
  // drag across the grid.
  skills.snap();
  // A drag that happens to end on an icon turns pages and must not change the selection. The flag
  // is cleared below in either case, or the next tap would be ignored.
  if (!mDragging) {
    const int icon = button->getTag();
    selectIcon(icon);
    skills.showSkillDescAndImageStata(icon);
    skills.select(icon);
  }
  mDragging = false;
  skills.updatePagePoint();
}

void GuildSkillContainer::onIconTouchUpOutside() {
  screen().snap();
  mDragging = false;
}

// The screen

GuildSkill::GuildSkill() {
  on("onSkillupgradeImageClicked", &GuildSkill::onSkillupgradeImageClicked);
  on("onMenuItemCloseClicked", [] { showGuildUI(); });
  on("onMenuItemDevoteClick", &GuildSkill::onMenuItemDevoteClick);
  on("onMenuItemPreClicked", [this] { turnTo(mPage - 1); });
  on("onMenuItemNextClicked", [this] { turnTo(mPage + 1); });
  takeAllTouches(1);
}

void GuildSkill::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  // The nodes and the grid are in place before the listeners are added, since these write into
  // labels and icons.
  Init();
  mHeard.on<BattlePointsChanged>([this](const BattlePointsChanged&) { showBatPoint(); });
  mHeard.on<GuildSkillsDue>([this](const GuildSkillsDue&) { refreshAll(); });
  mHeard.on<GuildContributionChanged>([this](const GuildContributionChanged& changed) {
    if (changed.battlePoints) showBatPoint();
    showDonation();
  });
  mHeard.on<GuildSkillRaised>([this](const GuildSkillRaised& raised) { refreshSkill(raised.baseSkillId); });
}

void GuildSkill::onExit() {
  // The listeners hold `this`, so they are dropped as soon as the screen leaves; onEnter adds them
  // again.
  mHeard.clear();
  UILayer::onExit();
}

void GuildSkill::Init() {
  // The rows of needs are drawn in their style's colour where the hero or the guild meets them.
  if (!mMetColour) mMetColour = label(kDescRoot, kNotLearned, kNotLearnedNeeds).getColor();
  // While the button is disabled, a tap on it runs this instead of the click handler.
  menuItem(kUpgradeNode, kUpgradeMenu, kUpgrade).setRefusal([this] { sayWhyNotRaised(); });
  showDonation();
  showBatPoint();
  initScrollView();
  // Comes after initScrollView, because it asks the container for the icon's state and falls back
  // to CannotLearn without one.
  showSkillDescAndImageStata(1);
  mSelectedIcon = 1;
  node(kPaging).setDepth(10);
  updatePagePoint();
}

void GuildSkill::initScrollView() {
  if (mScroll) return;
  // Rounds up: 9 skills make (9 + 8) / 9 = 1 page and 10 make 2. An empty list still counts as one
  // page.
  mPageCount = std::max((skillCount() + GuildSkillContainer::kPerPage - 1) / GuildSkillContainer::kPerPage, 1);
  const Size content{mPageCount * GuildSkillContainer::kPageWidth, GuildSkillContainer::kHeight};
  mContainer = make<GuildSkillContainer>();
  mContainer->setContentSize(content);
  mScroll = make<ScrollView>(Size(GuildSkillContainer::kPageWidth, GuildSkillContainer::kHeight), mContainer);
  mScroll->setContainerSize(content);
  mScroll->setDirection(ScrollDirection::Horizontal);
  mScroll->setRestOffset(mContainer->getPosition());
  mScroll->setPosition({World::getWidth() * 0.5f - 432, World::getHeight() * 0.884f - 470});
  addChild(mScroll);
  mScroll->setTouchEnabled(true);
}

void GuildSkill::snap() {
  // mPage is passed by address so that the page settled on comes back here; the dots are redrawn
  // afterwards from it.
  if (mScroll) PageSnap::adjustScrollView(mScroll, mPageCount, &mPage);
  updatePagePoint();
}

void GuildSkill::turnTo(int page) {
  // The previous button on the first page asks for page -1 and the next button on the last for
  // mPageCount; both end here without effect.
  if (!mScroll || page < 0 || page >= mPageCount) return;
  mPage = page;
  // The content moves left as pages advance: page 2 lies at -1000.
  const Point offset{-mPage * GuildSkillContainer::kPageWidth, 0};
  mScroll->setContentOffset(offset);
  mScroll->setRestOffset(offset);
  snap();
}

void GuildSkill::updatePagePoint() {
  // The dots are rebuilt from nothing on each call. They are 30 apart and centred on 0: three
  // pages give -30, 0 and 30.
  Node& dots = node(kPaging, kDots);
  dots.removeAllChildren();
  node(kPaging, kPageButtons).setVisible(mPageCount > 1);
  for (int page = 0; page < mPageCount; ++page) {
    Sprite& dot = addSprite(dots, page == mPage ? "Page-Selected.png" : "Page-Unselected.png",
                            {-(mPageCount - 1) * 15.0f + page * 30.0f, 0});
    dot.setDepth(1);
  }
}

void GuildSkill::setSkillIconStata(int icon) {
  if (mContainer) mContainer->setSkillIconStata(icon);
}

void GuildSkill::refreshAll() {
  // Every state is renewed before the description, which picks its panel and the button from the
  // selected icon's state.
  for (int icon = 1; icon <= skillCount(); ++icon) setSkillIconStata(icon);
  showSkillDescAndImageStata(mSelectedIcon);
}

void GuildSkill::refreshSkill(int baseSkillId) {
  for (int icon = 1; icon <= skillCount(); ++icon) {
    // The event carries the base id, without a level, so it is compared with the configured id
    // directly.
    if (idOf(icon) != baseSkillId) continue;
    setSkillIconStata(icon);
    if (icon == mSelectedIcon) showSkillDescAndImageStata(icon);
  }
}

void GuildSkill::showDonation() { label(kBalances, kContribution).setString(Utils::makeStr("%d", contribution())); }

void GuildSkill::showBatPoint() { label(kBalances, kBattlePoints).setString(UIMgr::setShowNum(battlePoints())); }

// Takes an icon number, despite the name, and returns the id of the level learned, which is the
// base id plus that level; 0 when nothing is learned.
int GuildSkill::getSkillIdByTemplate(int icon) const {
  const int id = idOf(icon);
  const int level = GuildSkillContainer::getLvlByTemplate(id / SKILLID_MOD_FACTOR);
  return level > 0 ? id + level : 0;
}

void GuildSkill::showSkillDescAndImageStata(int icon) {
  const SkillLearnState state = mContainer ? mContainer->stateOf(icon) : SkillLearnState::CannotLearn;
  const int id = idOf(icon);
  const int level = GuildSkillContainer::getLvlByTemplate(id / SKILLID_MOD_FACTOR);
  const SkillCfgDef* first = levelRow(id, 1);
  // Both states of an unlearned skill share this panel; whether it can be learned shows only in
  // the button and in the colours of the needs.
  int shown = kNotLearned;
  if (state == SkillLearnState::AtMaximum) shown = kAtTop;
  if (state == SkillLearnState::CanUpgrade || state == SkillLearnState::CannotUpgrade) shown = kLearned;
  for (const int panel : {kLearned, kAtTop, kNotLearned}) {
    placeOrPark(node(kDescRoot, panel), panel == shown, kPanelPlace);
  }
  MenuItem& upgrade = menuItem(kUpgradeNode, kUpgradeMenu, kUpgrade);
  const bool enabled = state == SkillLearnState::CanLearn || state == SkillLearnState::CanUpgrade;
  if (upgrade.isEnabled() != enabled) upgrade.setEnabled(enabled);
  // By now the panel and the button are set. Without a level 1 row there is nothing to write, and
  // the panel keeps its earlier texts.
  if (!first) return;

  const auto write = [this](int panel, int tag, const std::string& text) {
    label(kDescRoot, panel, tag).setString(text);
  };
  // A need that is not met is red, as on the hero's own skills.
  const auto writeNeeds = [this](int panel, int firstRow, const GuildSkillDef* need) {
    const auto row = [&](NeedRow which, const std::string& text) {
      Label& figure = label(kDescRoot, panel, firstRow + which);
      figure.setString(text);
      // The colour is written each time, not only for red, as the same label serves one skill
      // after another.
      figure.setColor(need && isShort(*need, which) ? kShort : mMetColour.value_or(figure.getColor()));
    };
    row(kNeedGuildLevel, need ? Utils::makeStr("%d", need->guild_lvl) : "");
    row(kNeedBattlePoints, need ? UIMgr::setShowNum(need->need_battle_point) : "");
    row(kNeedContribution, need ? UIMgr::setShowNum(need->need_gongxian) : "");
  };
  if (shown == kNotLearned) {
    write(kNotLearned, 1901, first->Name);
    write(kNotLearned, 1902, first->Desc);
    writeNeeds(kNotLearned, kNotLearnedNeeds, GuildCfgMgr::getSkillDef(id, 1));
  } else if (shown == kLearned) {
    // The panel compares two levels: the text of the one held, and the text and needs of the next.
    const SkillCfgDef* now = levelRow(id, level);
    const SkillCfgDef* next = levelRow(id, level + 1);
    const GuildSkillDef* need = GuildCfgMgr::getSkillDef(id, level + 1);
    write(kLearned, 1701, first->Name);
    write(kLearned, 1702, levelText(level));
    write(kLearned, 1703, now ? now->Desc : "");
    write(kLearned, 1706, next ? next->Desc : "");
    writeNeeds(kLearned, kLearnedNeeds, need);
  } else {
    const SkillCfgDef* now = levelRow(id, level);
    write(kAtTop, 1801, first->Name);
    // Shows the configured top level; the description falls back to that of level 1 if the row for
    // the learned level is not there.
    write(kAtTop, 1802, levelText(first->getMaxLvl()));
    write(kAtTop, 1803, now ? now->Desc : first->Desc);
  }
}

void GuildSkill::onSkillupgradeImageClicked() {
  const int id = idOf(mSelectedIcon);
  const int next = GuildSkillContainer::getLvlByTemplate(id / SKILLID_MOD_FACTOR) + 1;
  const GuildSkillDef* need = GuildCfgMgr::getSkillDef(id, next);
  if (!need) return;
  // The balances are compared again at the tap, because showBatPoint and showDonation rewrite the
  // figures without re-evaluating the states that enabled the button.
  if (battlePoints() < need->need_battle_point) return failTip(kTextFewBattlePoints);
  if (contribution() < need->need_gongxian) return failTip(kTextFewContribution);
  req_upgrade_guild_skill request;
  request.baseSkillId = id;
  Tcp::send(request);
  // Keeps a second tap from sending the request twice. The button stays grey until
  // showSkillDescAndImageStata evaluates it again, on a refresh or on the choice of an icon.
  menuItem(kUpgradeNode, kUpgradeMenu, kUpgrade).setEnabled(false);
}

void GuildSkill::sayWhyNotRaised() const {
  const int id = idOf(mSelectedIcon);
  const int level = GuildSkillContainer::getLvlByTemplate(id / SKILLID_MOD_FACTOR);
  const GuildSkillDef* need = GuildCfgMgr::getSkillDef(id, level + 1);
  // No row for the next level means the top is reached, provided something is learned; at level 0
  // there is nothing to say.
  if (!need) {
    if (level > 0) failTip(kTextTopLevel);
    return;
  }
  if (isShort(*need, kNeedGuildLevel)) return failTip(kTextNeedsGuildLevel, need->guild_lvl);
  if (isShort(*need, kNeedBattlePoints)) return failTip(kTextFewBattlePoints);
  if (isShort(*need, kNeedContribution)) return failTip(kTextFewContribution);
  // All is met: the request is on its way, and its answer says how it went.
}

void GuildSkill::onMenuItemDevoteClick() {
  // Opens no panel by itself: it asks for the guild's data and leaves the mPresentForSkills flag
  // on the shared player manager.
  GuildPlayerMgr::reqGuildDetail();
  GuildRoomMgr::reqGuildInfo();
  GuildPlayerMgr::mCurrent->mPresentForSkills = true;
}
