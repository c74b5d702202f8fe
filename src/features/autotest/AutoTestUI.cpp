#include "features/autotest/AutoTestUI.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <sstream>

#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/world/SceneCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "protocol/messages/Copy.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"

ZORQ_SCREEN(AutoTestUI, .layout = "AutoTest.layout", .depth = 150, .mode = ScreenMode::Full);

using namespace engine;

namespace {

enum Tag {
  kDialog = 10000,
  kCopyPanel = 10100,
  kGrowthPanel = 10200,
  kReportPanel = 10300,
  kReportView = 10310,
  kCyclePanel = 10400,
  kCycleIdPlace = 10411,
  kCycleCountPlace = 10412,
  kCycleBox = 10420,
};

enum CopyKind { kOrdinary = 0, kElite = 1, kMutantElite = 2, kDailyDungeon = 5 };

enum TextId {
  kTextNoCopies = 71701,
  kTextAllTested = 71702,
  kTextEntered = 71703,
  kTextIdNotANumber = 71704,
  kTextCountNotANumber = 71705,
  kTextCountNotAbove0 = 71706,
  kTextNoSuchCopy = 71707,
  kTextIsTown = 71708,
  kTextUnsupported = 71709,
  kTextRecord = 71710,
  kTextKindNames = 71711,  // ordinary, elite, mutant elite, daily dungeons, unknown
  kTextEntryHead = 71716,
  kTextEntryRewards = 71717,
  kTextEntryItems = 71718,
};

constexpr Size kReportSize{840, 460};
constexpr float kReportFontSize = 20;
constexpr Color kOddEntry{255, 255, 0};
constexpr Color kEvenEntry{0, 255, 255};

MainRole& role() { return *World::mMainRole; }

std::string sceneName(int sceneId) {
  const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
  return scene ? scene->name : std::string();
}

std::vector<int> scenesOfType(SceneType type) {
  std::vector<int> scenes;
  SceneCfg::findSceneForType(type, scenes);
  return scenes;
}

/// The kind that a copy cycle runs for a scene of `type`; -1 for one it cannot run.
int cycleKindOf(SceneType type) {
  switch (type) {
    case SceneType::NormalCopy: return kOrdinary;
    case SceneType::EliteCopy: return kElite;
    case SceneType::BlueprintCopy: return kMutantElite;
    default: return -1;
  }
}

/// Sends the entry of `kind` into `copyId`; false when nothing was sent.
bool enter(int kind, int copyId) {
  switch (kind) {
    case kOrdinary: {
      if (!Utils::lockTcpMsg(RequestLock::EnterGeneralCopy)) return false;
      req_enter_general_copy request;
      request.sceneId = copyId;
      Tcp::send(request);
      break;
    }
    case kElite: {
      req_enter_elitecopy request;
      request.sceneId = copyId;
      Tcp::send(request);
      break;
    }
    case kMutantElite: {
      req_begin_printcopy request;
      request.sceneId = copyId;
      Tcp::send(request);
      break;
    }
    default: return false;
  }
  coreSide().setLastTownId(role().getSceneID());
  return true;
}

}  // namespace

AutoTestUI::AutoTestUI() {
  on("onMenuItemCloseClicked", &AutoTestUI::onMenuItemCloseClicked);
  on("onMenuItemTestReadyClicked", &AutoTestUI::onMenuItemTestReadyClicked);
  on("onMenuItemAntoFightingClicked", &AutoTestUI::onMenuItemAntoFightingClicked);
  on("onMenuItemAwardAccountClicked", &AutoTestUI::onMenuItemAwardAccountClicked);
  on("onMenuItemCopyCycleClicked", &AutoTestUI::onMenuItemCopyCycleClicked);
  on("onMenuItemCopyCycleConfirmClicked", &AutoTestUI::onMenuItemCopyCycleConfirmClicked);
  on("onMenuItemCopyCycleCancelmClicked", &AutoTestUI::onMenuItemCopyCycleCancelmClicked);
  on("onMenuItemStCopyClicked", [] { walkKind(kOrdinary); });
  on("onMenuItemStEliteCopyClicked", [] { walkKind(kElite); });
  on("onMenuItemEnDrawingCopyClicked", [] { walkKind(kMutantElite); });
  on("onMenuItemPetCollectClicked", [] {});
  blockTouchesBehind();
}

void AutoTestUI::onEnter() {
  UILayer::onEnter();
  uiMgr().moveTownHud({});
}

// The switch

bool AutoTestUI::getIsOpenAutoTestTool() {
  // The holder is made at the first question, and also by the switch's handler, whichever comes first.
  if (!mAutoTestInstance) mAutoTestInstance = new AutoTestUI();
  return isAutoTestGMBack && mAutoTestInstance->getOpenAutoTest() == 1;
}

void AutoTestUI::clearData() {
  const int before = mLastRoleId;
  mLastRoleId = role().getServerInstID();
  if (before == 0) return;
  mSelectedCopyId = 0;
  awardLogs.clear();
  mIsCopyCycle = false;
  isAutoTest = false;
}

// The copy walk

std::string AutoTestUI::getCopyOperateTyeName(int kind) {
  switch (kind) {
    case kOrdinary: return localText(kTextKindNames);
    case kElite: return localText(kTextKindNames + 1);
    case kMutantElite: return localText(kTextKindNames + 2);
    case kDailyDungeon: return localText(kTextKindNames + 3);
    default: return localText(kTextKindNames + 4);
  }
}

std::vector<int> AutoTestUI::getOpenScene(const std::vector<int>& scenes) {
  std::vector<int> open;
  for (const int sceneId : scenes) {
    const SceneCfgDef* scene = SceneCfg::getCfg(sceneId);
    if (!scene || scene->getMinLevel() > role().getLvl()) continue;
    if (scene->getSceneType() == SceneType::NormalCopy && scene->preCopy > role().getLastFinishCopy()) break;
    open.push_back(sceneId);
  }
  return open;
}

void AutoTestUI::walkKind(int kind) {
  mCopyOperateType = kind;
  mSelectedCopyId = 0;
  goNextCopy();
}

void AutoTestUI::goNextCopy() {
  if (mIsCopyCycle) {
    const int left = getIntFromString(mInputCopyCycleNum);
    if (left <= 0) return;
    mInputCopyCycleNum = getStringFromInt(left - 1);
  }

  switch (mCopyOperateType) {
    case kOrdinary: mCurrCopyTargetScenes = getOpenScene(mStCopyTargetScenes); break;
    case kElite:
      mELiteCopyTargetScenes = scenesOfType(SceneType::EliteCopy);
      mCurrCopyTargetScenes = getOpenScene(mELiteCopyTargetScenes);
      break;
    case kMutantElite:
      mEnDrawingCopyTargetScenes = scenesOfType(SceneType::BlueprintCopy);
      mCurrCopyTargetScenes = getOpenScene(mEnDrawingCopyTargetScenes);
      break;
    default: break;
  }

  // Another hero starts the walk from the first copy.
  if (mLastRoleId != 0 && mLastRoleId != role().getServerInstID()) mSelectedCopyId = 0;
  mLastRoleId = role().getServerInstID();

  const std::vector<int>& copies = mCurrCopyTargetScenes;
  if (copies.empty()) return failTip(kTextNoCopies);
  auto at = std::find(copies.begin(), copies.end(), mSelectedCopyId);
  if (at != copies.end() && std::next(at) == copies.end()) return failTip(kTextAllTested);
  int position = at == copies.end() ? mSelectedCopyId : *std::next(at);
  if (position <= 0) position = copies.front();
  if (mIsCopyCycle) position = getIntFromString(mInputCopyid);

  if (!enter(mCopyOperateType, position)) return;
  mSelectedCopyId = position;
  mEntered = {.cityId = role().getSceneID(),
              .cityName = sceneName(role().getSceneID()),
              .copyId = position,
              .copyName = sceneName(position)};
  Log::info("test tool: cityId={}, cityName={}, copyId={}, copyName={}, lastCopyId={}", mEntered.cityId,
            mEntered.cityName, mEntered.copyId, mEntered.copyName, mEntered.lastCopyId);
  successTip(kTextEntered, mEntered.copyName, mEntered.copyId);
}

// The report

void AutoTestUI::addAward(const std::vector<ItemGroup>& items, int exp, int gold, int batPoint, int /*consVal*/,
                          int petExp) {
  std::string entry = localText(kTextEntryHead, getCopyOperateTyeName(mCopyOperateType), mEntered.cityName,
                                mEntered.cityId, mEntered.copyName, mEntered.copyId);
  entry += "\n" + localText(kTextEntryRewards, exp, petExp, gold, batPoint);
  entry += "\n" + localText(kTextEntryItems);
  for (const ItemGroup& item : items) {
    Log::info("test tool: ItemId = {}, name={}, count={}", item.itemId, getItemNameByTag(item.itemId), item.count);
    entry += fmt::format(" {}({})*{}", getItemNameByTag(item.itemId), item.itemId, item.count);
  }
  awardLogs.push_back(std::move(entry));
}

void AutoTestUI::onMenuItemAwardAccountClicked() {
  node(kDialog, kCopyPanel).setVisible(false);
  node(kDialog, kGrowthPanel).setVisible(false);
  node(kDialog, kReportPanel).setVisible(true);
  removeChildByTag(kReportView);

  auto* container = make<Layer>();
  auto* view = make<ScrollView>(kReportSize, container);
  view->setTag(kReportView);
  view->setPosition({winSize().width * 0.5f - 430 + 10, winSize().height - 640 + 50});
  view->setDirection(ScrollDirection::Vertical);
  view->setTouchEnabled(true);
  addChild(view);

  float y = 0;
  for (int index = static_cast<int>(awardLogs.size()) - 1; index >= 0; --index) {
    auto* line = make<Label>(localText(kTextRecord, index + 1, awardLogs[index]), "Arial", kReportFontSize,
                             Size(kReportSize.width - 20, 0));
    line->setAnchorPoint(anchor::kBottomLeft);
    line->setPosition({0, y});
    line->setColor(index % 2 == 1 ? kOddEntry : kEvenEntry);
    container->addChild(line);
    y = static_cast<float>(static_cast<int>(y + line->getContentSize().height + 2));
  }
  view->setContainerSize({kReportSize.width, y});
  view->setContentOffset({0, kReportSize.height + 20 - y - 20});
}

// Conversions

int AutoTestUI::getIntFromString(const std::string& text) {
  std::istringstream stream(text);
  int value = 0;
  return stream >> value ? value : 0;
}

std::string AutoTestUI::trim(const std::string& text) {
  std::string trimmed = text;
  std::erase(trimmed, ' ');
  return trimmed;
}

bool AutoTestUI::isNum(const std::string& text) {
  const std::string trimmed = trim(text);
  return std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string AutoTestUI::getItemNameByTag(int itemId) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? item->ReadStr("name") : std::string();
}

// The panels

void AutoTestUI::onMenuItemCloseClicked() {
  close(true);
  isAutoTest = false;
  uiMgr().moveTownHud({});
}

void AutoTestUI::onMenuItemTestReadyClicked() { removeChildByTag(kReportView); }

void AutoTestUI::onMenuItemAntoFightingClicked() {
  node(kDialog, kCopyPanel).setPosition(node(kDialog, kGrowthPanel).getPosition());
  node(kDialog, kCopyPanel).setVisible(true);
  node(kDialog, kGrowthPanel).setVisible(false);
  node(kDialog, kReportPanel).setVisible(false);
  removeChildByTag(kReportView);
}

void AutoTestUI::removeCycleBoxes() {
  Node& panel = node(kDialog, kCyclePanel);
  while (panel.getChildByTag(kCycleBox)) panel.removeChildByTag(kCycleBox);
  mCopyIdEditBox = nullptr;
  mCycleNumEditBox = nullptr;
}

void AutoTestUI::onMenuItemCopyCycleClicked() {
  mInputCopyCycleNum = "3";
  mInputCopyid = "-1";
  removeCycleBoxes();
  Node& panel = node(kDialog, kCyclePanel);
  const auto box = [&](int place) {
    const Point at = node(kDialog, kCyclePanel, place).getPosition();
    EditBox* made = UIMgr::createCEditBox("EditAccount", this, at.x, at.y, 250, 52);
    made->setTag(kCycleBox);
    made->setInputMode(InputMode::Numeric);
    panel.addChild(made);
    return made;
  };
  mCopyIdEditBox = box(kCycleIdPlace);
  mCycleNumEditBox = box(kCycleCountPlace);
  mCycleNumEditBox->setText("3");
  panel.setVisible(true);
}

void AutoTestUI::editBoxTextChanged(EditBox* box, const std::string& text) {
  (box == mCopyIdEditBox ? mInputCopyid : mInputCopyCycleNum) = text;
}

void AutoTestUI::onMenuItemCopyCycleConfirmClicked() {
  if (!isNum(mInputCopyid)) return failTip(kTextIdNotANumber);
  if (!isNum(mInputCopyCycleNum)) return failTip(kTextCountNotANumber);
  if (getIntFromString(mInputCopyCycleNum) < 1) return failTip(kTextCountNotAbove0);
  const SceneCfgDef* scene = SceneCfg::getCfg(getIntFromString(mInputCopyid));
  if (!scene) return failTip(kTextNoSuchCopy, mInputCopyid);
  if (scene->getSceneType() == SceneType::Town) return failTip(kTextIsTown, mInputCopyid, scene->name);
  const int kind = cycleKindOf(scene->getSceneType());
  if (kind < 0) return failTip(kTextUnsupported, mInputCopyid);
  mIsCopyCycle = true;
  mCopyOperateType = kind;
  goNextCopy();
  removeCycleBoxes();
}

void AutoTestUI::onMenuItemCopyCycleCancelmClicked() {
  removeCycleBoxes();
  node(kDialog, kCyclePanel).setVisible(false);
}

void UIMgr::showAutoTestUI() { show<AutoTestUI>(); }
