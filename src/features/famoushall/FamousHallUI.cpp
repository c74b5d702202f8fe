#include "features/famoushall/FamousHallUI.h"

#include <algorithm>

#include "common/MultiLanguageAdapter.h"
#include "config/pve/FamousCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/role/WeaponEnchantCfg.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/widgets/MenuItem.h"
#include "features/famoushall/FamousDungeMgr.h"
#include "features/famoushall/FamousHall.h"
#include "features/famoushall/FamousHallEvents.h"
#include "graph/Graph.h"
#include "protocol/ErrorCode.h"
#include "uilogic/Kit.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/WritingTips.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  kPanel = 10002,
    kHeaderName = 1003, kState = 1004, kStartMenu = 1001, kStartItem = 1002, kWaveName = 1402, kNotFought = 1403,
  kRules = 10004,
  // In a wave's cell
  kCellName = 1001, kPassedMark = 1002, kSelectionMark = 1003, kCellExtra = 3001,
};
// clang-format on

enum Text {
  kTextHallClimbed = 66691,
  kTextHallOpen = 66692,
  kTextWaveLocked = 67706,
  kTextWaveWon = 67707,
  kTextNoWaveOpen = 67988,
};

constexpr int kDepth = 256;
constexpr Size kListSize{170, 475};
constexpr float kNameFontSize = 22;
constexpr float kWaveNameFontSize = 20;  // the longest wave's name at its full size inside its cell
constexpr float kNameWidth = 150;        // inside the selection's gold line, 5 in from the cell's sides
// A passed wave's tick sits in the cell's upper right corner, over its name's line, so that every wave's name keeps
// the same room and type; the names stand a little under the cell's middle to leave it room.
constexpr engine::Point kPassedMarkPlace{158, 48};
constexpr engine::Point kWaveNamePlace{85, 27};
/// The selection's frame stands a little in from the cell's top and foot, so that the rules between the cells above and
/// under it read as rules and not as the frame's own edge.
constexpr engine::Size kSelectionSize{FamousWave::kCellSize.width, FamousWave::kCellSize.height - 6};
constexpr float kFigureNameHeight = 210;
constexpr Point kOwnJobPlace{20.5f, -420};
constexpr Point kSidePlaceA{-70.5f, -356};
constexpr Point kSidePlaceB{256.5f, -356};
constexpr Point kSidePlaceC{166.5f, -420};
constexpr int kPositions = 4;
constexpr Point kRulesParked{5000, 5000};

FamousDungeMgr& hall() { return *FamousDungeMgr::mCurrent; }
const FamousDataCfgDef& settings() { return FamousDataCfg::mData; }

std::string dungeonName(int wave) {
  const FamousDungeCfgDef* row = hall().getFamousDungeCfgDef(wave);
  return row ? row->dunge_name : std::string();
}

}  // namespace

ZORQ_SCREEN(FamousHallUI, .layout = "FamousHall.layout", .depth = kDepth, .mode = ScreenMode::Full);

void showFamousHallUI(int) {
  if (FamousHallUI* open = uiMgr().find<FamousHallUI>()) {
    open->initContent();
    return;
  }
  uiMgr().show<FamousHallUI>();
}

// The list of waves

FamousWave* FamousWave::create() { return make<FamousWave>(); }

int FamousWave::waveAt(int index) {
  const int start = hall().getStartWave();
  const int last = start + settings().pass_layers - 1;
  const int overshoot = last > settings().famesHall_layers ? last - settings().famesHall_layers : 0;
  return start + index - overshoot;
}

void FamousWave::initData() {
  if (mTableView) return;
  const FamousDungeMgr& waves = hall();
  const int listed = settings().pass_layers;
  mTableView = make<TableView>(this, kListSize);
  mTableView->setDirection(ScrollDirection::Vertical);
  mTableView->setDelegate(this);
  mTableView->setTouchPriority(kModalPriority - 1);  // above the screen's mask
  if (static_cast<float>(listed) * kCellSize.height < kListSize.height) mTableView->setBounceable(false);
  mTableView->setAnchorPoint({0, 0});
  mTableView->setPosition({World::getWidth() * 0.5f - 435, World::getHeight() * 0.885f - 516.5f});
  addChild(mTableView);
  mTableView->reloadData();
  const int start = waves.getStartWave();
  const int cur = waves.getCurWave();
  setCellSeleted(waves.getTopWave() >= start + listed - 1 ? waves.getTopWave() : (cur == 0 ? 1 : cur));
}

void FamousWave::reloadData() {
  if (mTableView) mTableView->reloadData();
}

void FamousWave::setCellSeleted(int wave, bool) {
  if (wave == mSelectedWave) return;
  for (const int tag : {wave, mSelectedWave}) {
    for (int index = 0; mTableView && index < mTableView->getCellCount(); ++index) {
      TableViewCell* cell = mTableView->cellAtIndex(index);
      if (!cell || cell->getTag() != tag) continue;
      if (Node* mark = cell->getChildByTag(kSelectionMark)) mark->setVisible(tag == wave);
    }
  }
  mSelectedWave = wave;
  sendWaveSel();
}

void FamousWave::sendWaveSel() {
  if (mOwner) mOwner->recvWaveSel();
}

int FamousWave::numberOfCellsInTableView(TableView*) { return std::max(settings().pass_layers, 0); }

TableViewCell* FamousWave::tableCellAtIndex(TableView* table, int index) {
  const int wave = waveAt(index);
  TableViewCell* cell = table->dequeueCell();
  const Point centre{kCellSize.width / 2, kCellSize.height / 2};
  if (!cell) {
    cell = make<TableViewCell>();
    addSlice(*cell, "StarUp_Selected.png", kSelectionSize, centre, kSelectionMark);
    Label& name = addLabel(*cell, dungeonName(wave), kWaveNameFontSize, kWaveNamePlace);
    name.setTag(kCellName);
    name.setMaxWidth(kNameWidth);
    addSprite(*cell, "FamousHall_success.png", kPassedMarkPlace).setTag(kPassedMark);
    addSprite(*cell, "Attri_CutoffLine.png", {85, 0}).setScaleX(0.5f);
  } else {
    if (Node* extra = cell->getChildByTag(kCellExtra)) extra->setVisible(false);
    if (auto* name = cell->getChildByTag<Label>(kCellName)) name->setString(dungeonName(wave));
  }
  cell->getChildByTag(kSelectionMark)->setVisible(wave == mSelectedWave);
  const bool passed = wave < hall().getCurWave();
  cell->getChildByTag(kPassedMark)->setVisible(passed);
  cell->setTag(wave);
  return cell;
}

void FamousWave::tableCellTouched(TableView*, TableViewCell* cell) {
  if (cell && cell->getTag() != 0) setCellSeleted(cell->getTag());
}

// The screen

FamousHallUI::FamousHallUI() {
  on("onMenuItemCloseClicked", &FamousHallUI::onMenuItemCloseClicked);
  on("onMenuItemPVPGotoClicked", &FamousHallUI::onMenuItemPVPGotoClicked);
  on("onMenuItemGameRuleClicked", &FamousHallUI::onMenuItemGameRuleClicked);
  on("onMenuItemCloseRuleClicked", &FamousHallUI::onMenuItemCloseRuleClicked);
  MaskingButton::createMaskingButton(this, screenCenter(), 0, kModalPriority);
  closesPopUps({"onMenuItemCloseRuleClicked"});
}

FamousHallUI::~FamousHallUI() = default;

bool isFamousHallUIOpen() { return uiMgr().find<FamousHallUI>() != nullptr; }

void closeFamousHallUI() {
  if (FamousHallUI* open = uiMgr().find<FamousHallUI>()) uiMgr().removeLayer(open, false);
}

void FamousHallUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud(kParkingPlace);
  initContent();
}

bool FamousHallUI::initContent() {
  clearAllData();
  const FamousDungeMgr& waves = hall();
  const int cur = waves.getCurWave();
  const int top = waves.getTopWave();
  const int start = waves.getStartWave();
  const FamousDataCfgDef& hallSettings = settings();
  const bool windowOpen = top < start + hallSettings.pass_layers - 1;
  const int header = windowOpen || hallSettings.famesHall_layers - top >= hallSettings.add_layers ? cur : start;
  label(kPanel, kState)
      .setString(localText(windowOpen && cur <= hallSettings.famesHall_layers ? kTextHallOpen : kTextHallClimbed));
  if (hall().getFamousDungeCfgDef(header)) label(kPanel, kHeaderName).setString(dungeonName(header));
  // The list chooses its first wave, whose name stands in the header's place where the header names another.
  mWaveList = FamousWave::create();
  mWaveList->setOwner(this);
  addChild(mWaveList);
  mWaveList->initData();
  node(kRules).setDepth(1);
  return true;
}

void FamousHallUI::recvWaveSel() {
  const int wave = mWaveList ? mWaveList->selectedWave() : 0;
  if (wave < 1) return;
  clearRole();
  const ObjJob ownJob = World::mMainRole->getJob();
  Node& panel = node(kPanel);
  Node** sides[] = {&mSideHolderA, &mSideHolderB, &mSideHolderC};
  const Point sidePlaces[] = {kSidePlaceA, kSidePlaceB, kSidePlaceC};
  for (int position = 0; position < kPositions; ++position) {
    const FamousData* figure = hall().getFamousData(position, wave);
    if (!figure) continue;
    const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(figure->roleTpltId);
    Node* holder = nullptr;
    if (tplt && tplt->job == ownJob) {
      if (mOwnJobHolder) mOwnJobHolder->removeFromParent();  // a later one of the same job takes the front
      mOwnJobHolder = holder = &addNode(panel, kOwnJobPlace);
    } else {
      for (std::size_t side = 0; side < std::size(sides) && !holder; ++side) {
        if (!*sides[side]) *sides[side] = holder = &addNode(panel, sidePlaces[side]);
      }
    }
    if (holder) createRole(*holder, *figure);  // with all three sides taken, the figure is not shown
  }
  const int current = hall().getCurWave();
  menuItem(kPanel, kStartMenu, kStartItem).setEnabled(wave == current);
  // Fight is grey for any other wave; the stage says why: one above is not open yet, one below is won, and while the
  // server names no current wave, none is open.
  Label& why = label(kPanel, kNotFought);
  why.setVisible(wave != current);
  why.setString(localText(current < 1 ? kTextNoWaveOpen : wave > current ? kTextWaveLocked : kTextWaveWon));
  // One hall is named at a time, the chosen one, over what is asked: by the header where the header names that wave,
  // else by its own label in the header's place, and the header's name of another wave gives way.
  Label& name = label(kPanel, kWaveName);
  name.setString(dungeonName(wave));
  Label& header = label(kPanel, kHeaderName);
  const bool headerNamesIt = name.getString() == header.getString();
  name.setVisible(!headerNamesIt);
  header.setVisible(headerNamesIt);
}

void FamousHallUI::createRole(Node& holder, const FamousData& figure) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(figure.roleTpltId);
  const ObjJob job = tplt ? tplt->job : ObjJob::Warrior;
  Graph* model = Graph::create(figure.roleTpltId, ObjType::Role, 0);
  model->loadAnimate();
  model->createRoleSkeletonDataCopy(0);  // a copy of its own, as two figures may share a template
  model->runAnimation("stand", true, false);
  if (figure.weaponId > 0) model->changeCloth(BodyPart::Weapon, figure.weaponId, job);
  model->setPosition({0, 0});
  holder.addChild(model);
  if (const int glow = WeaponEnchantCfg::getResourcesId(figure.enchantId, figure.enchantLvl, job)) {
    model->stopWeaponEnchant();
    model->startWeaponEnchant(glow);
  }
  const int wings = WingsInforCfg::getResIDByWingsidAndDyeinid(figure.wingsId, figure.wingsDyeId);
  if (tplt && wings) model->startShowWingsEffect(wings, job, tplt->sex);
  if (const int glow = WingsStageCfg::getWingsRefinementResID(figure.wingsRefine))
    model->showWingsRefinementEffect(glow);
  outline(addLabel(holder, figure.name, kNameFontSize, {0, kFigureNameHeight}));
}

void FamousHallUI::clearRole() {
  for (Node** holder : {&mSideHolderA, &mOwnJobHolder, &mSideHolderB, &mSideHolderC}) {
    if (*holder) (*holder)->removeFromParent();
    *holder = nullptr;
  }
}

void FamousHallUI::clearAllData() {
  clearRole();
  if (mWaveList) mWaveList->removeFromParent();
  mWaveList = nullptr;
}

void FamousHallUI::onMenuItemCloseClicked() {
  uiMgr().removeLayer(this, true);
  uiMgr().moveTownHud({});
}

void FamousHallUI::onMenuItemPVPGotoClicked() {
  if (World::roleBagIsEmpty()) return hall().reqEnterFamousDunge(0);
  // The bag's refusal, told in the window's middle, lies over the wave's faces there.
  sayOverFight(errorText(ErrorCode::BagFull));
}

void FamousHallUI::sayOverFight(const std::string& why) {
  WritingTips* tips = uiMgr().getWritingTips();
  if (!tips) return;
  constexpr float kAboveFight = 8;
  constexpr float kStageRoom = 620 - 2 * 16;  // the stage's panel, off its border
  constexpr float kFullType = WritingTips::kFontSize;
  constexpr float kSmallestType = 0.7f * kFullType;
  constexpr float kSpare = 0.97f;  // letters narrow a little less than their type does
  const Rect fight = menuItem(kPanel, kStartMenu, kStartItem).getWorldBoundingBox();
  float heads = World::getHeight();
  for (Node* holder : node(kPanel).getChildren()) {
    for (Node* child : holder->getChildren()) {
      const auto* figure = dynamic_cast<const Graph*>(child);
      const Rect head = figure ? figure->getHeadArea() : Rect{};
      if (!head.size.isEmpty()) heads = std::min(heads, head.minY());
    }
  }
  Label& measure = outline(addLabel(*this, why, kFullType));
  const Size letters = measure.getContentSize();
  measure.removeFromParent();
  const auto padding = WritingTips::kFailPadding;
  const float height = heads - fight.maxY() - 2 * kAboveFight - 2 * padding.height;
  const float type = std::clamp(
      kFullType * kSpare * std::min((kStageRoom - 2 * padding.width) / letters.width, height / letters.height),
      kSmallestType, kFullType);
  const float plate = letters.height * type / kFullType + 2 * padding.height;
  tips->showfail(why, {fight.center().x, fight.maxY() + kAboveFight + plate / 2}, color::kRed, kStageRoom, type);
}

void FamousHallUI::onMenuItemGameRuleClicked() { node(kRules).setPosition(screenCenter()); }

void FamousHallUI::onMenuItemCloseRuleClicked() { node(kRules).setPosition(kRulesParked); }
