#include "features/sweep/SweepUI.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "common/Rewards.h"
#include "common/Saturating.h"
#include "common/Utils.h"
#include "config/role/ItemCfg.h"
#include "config/world/SceneCfg.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "features/copy/Copy.h"
#include "features/printcopy/PrintCopy.h"
#include "features/quest/Quest.h"
#include "features/sweep/Sweep.h"
#include "features/sweep/SweepEvents.h"
#include "features/sweep/SweepMgr.h"
#include "protocol/messages/Copy.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;

namespace {

enum Tag {
  kPanel = 11,
  kCostOfOne = 110,
  kCopyName = 113,
  kMinLevel = 114,
  kQuestProgress = 115,
  kEnergy = 116,
  kResults = 117,
  kResultsPanel = 121,
  kNoRunsYet = 122,
  kMarker = 118,
  kQuestFrame = 119,
  kTwoRuns = 1101,
  kThreeRuns = 1201,
  kOption = 1000,
  kPrintState = 1002,
  kPrintOpen = 1003,
  kGuideAnchor = 1000,
  kSweepMenu = 1300,
  kSweepButton = 120,
};

enum TextId {
  kTextCost = 12854,
  kTextSweeping = 12853,
  kTextRun = 12855,
  kTextRunExtra = 68425,
  kTextRunPet = 12856,
  kTextRunItems = 12857,
  kTextRunItem = 12858,
  kTextPrintSwept = 12103,
  kTextPrintOpen = 68439,
  kTextPrintOneRun = 68955,
  kTextSweepGuide = 66652,
  kTextRunItemsMailed = 76480,
  kTextSomeRunsMailed = 76481,
};

enum QuestKind { kCopyQuest = 5, kSweepQuest = 13 };

constexpr int kDepth = 142;
/// Where the bubble starts, from the middle of the Sweep button: its arrow over the button's left half, and the bubble
/// as far over the options' side of the panel as that lets it.
constexpr Point kGuideRest{-60, 27};
constexpr float kOptionsTop = 180;  // where the layout hangs the options
constexpr float kMarkerY[] = {-60, -110, -160};
constexpr float kFirstRunY = 426;  // a margin under the awards panel's top
/// The step from one run's lines to the next; a run of more lines than that holds pushes the next lower, a gap under
/// its last line.
constexpr float kRunStep = 90;
constexpr float kRunGap = 10;
constexpr Size kRunArea{400, 100};
constexpr Size kRunAreaWithExtra{400, 200};
constexpr float kRunFontSize = 20;
/// From the awards' panel's foot to where a tip starts to rise: half a tip's plate, and a margin.
constexpr float kTipFromFoot = 48;

MainRole& role() { return *World::mMainRole; }

/// Where a panel's frame lies in the window: the frame is its picture, its lowest child. Nothing without one.
std::optional<Rect> frameOf(const Node& panel) {
  const std::vector<Node*> parts = panel.getChildren();
  const auto frame = std::min_element(parts.begin(), parts.end(),
                                      [](const Node* a, const Node* b) { return a->getDepth() < b->getDepth(); });
  if (frame == parts.end()) return std::nullopt;
  return (*frame)->getWorldBoundingBox();
}

/// The text with its spaces made no-break spaces, so that a line that goes on over its end breaks elsewhere.
std::string keptTogether(std::string text) {
  constexpr std::string_view kNoBreakSpace = "\u00a0";
  for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + kNoBreakSpace.size()))
    text.replace(at, 1, kNoBreakSpace);
  return text;
}

}  // namespace

ZORQ_SCREEN(SweepUI, .layout = "SweepUI.layout", .depth = kDepth, .mode = ScreenMode::Registered);

bool isSweepUIOpen() { return uiMgr().find<SweepUI>() != nullptr; }

void showSweepUI(int copyId, engine::Node* over) {
  if (uiMgr().find<SweepUI>()) return;
  if (SweepUI* dialog = uiMgr().show<SweepUI>()) {
    dialog->setData(copyId);
    dialog->standOver(over);
  }
}

SweepUI::SweepUI() {
  on("onSweepClicked", &SweepUI::onSweepClicked);
  on("onMenuItemCloseClicked", &SweepUI::onMenuItemCloseClicked);
  on("onSweep1Clicked", &SweepUI::onMenuFirstClicked);
  on("onSweep2Clicked", &SweepUI::onMenuSecondClicked);
  on("onSweep3Clicked", &SweepUI::onMenuThirdClicked);
  blockTouchesBehind();
  mProgressNeeded = kQuestRunsNeeded;
  mHeard.on<CopySwept>([this](const CopySwept& swept) {
    if (swept.sceneId != mCopyId) return;
    ackMsg(swept.count, *swept.awards, swept.mailed);
    if (swept.redraw) initSweepView();
  });
}

void SweepUI::onEnter() {
  UILayer::onEnter();
  checkIsShowSweepTip();
}

void SweepUI::onExit() {
  if (mOver) mOver->setVisible(true);
  UILayer::onExit();
}

void SweepUI::standOver(engine::Node* screen) {
  if (mOver) mOver->setVisible(true);
  mOver = screen;
  if (mOver) mOver->setVisible(false);
}

void SweepUI::checkIsShowSweepTip() {
  RoleQuestMgr& book = *role().mRoleQuestMgr;
  const int quest = book.mPathQuestId;
  if (quest != 0 && book.isQuestWorking(quest) == kCopyQuest) book.questFindCopy(quest);
  showSweepTipsNode(book.mIsSweepTip);
}

void SweepUI::showSweepTipsNode(bool show) {
  Node& anchor = node(kPanel, kGuideAnchor);
  anchor.removeAllChildren();
  if (!show) return;
  // Above the Sweep button, in the room below the options, where it hides none of the figures of the runs; the panel
  // keeps it inside its frame.
  const NewPromptUI::Bounds bounds{menuItem(kPanel, kSweepMenu, kSweepButton).getWorldBoundingBox(),
                                   frameOf(node(kPanel))};
  NewPromptUI::create()->showNewConfirmDialog(localText(kTextSweepGuide), NewPromptUI::kAbove, &anchor, {}, kGuideRest,
                                              bounds);
}

void SweepUI::setData(int copyId) {
  mCopyId = copyId;
  RoleQuestMgr& book = *role().mRoleQuestMgr;
  const int quest = book.mPathQuestId;
  const int kind = quest != 0 ? book.isQuestWorking(quest) : 0;
  if ((kind == kCopyQuest || kind == kSweepQuest) && book.questFindCopy(quest) == copyId) {
    mHasQuest = true;
    book.getDoingQuestProgress(quest, mProgressDone, mProgressNeeded);
  }
  setCopyData(copyId);
  setRoleData();
  initSweepView();
}

void SweepUI::setCopyData(int copyId) {
  const SceneCfgDef* copy = SceneCfg::getCfg(copyId);
  if (!copy) return;
  mEnergyCost = copy->energyConsumption;
  for (int runs = 1; runs <= 3; ++runs) {
    label(kPanel, kCostOfOne + runs - 1).setString(localText(kTextCost, mEnergyCost * runs));
  }
  label(kPanel, kCopyName).setString(copy->name);
  label(kPanel, kMinLevel).setString(Utils::makeStr("%d", copy->getMinLevel()));
}

void SweepUI::setRoleData() {
  mEnergy = role().getFat();
  label(kPanel, kEnergy).setString(Utils::makeStr("%d/%d", mEnergy, role().getMaxFat()));
  setPorTimeVisible(mHasQuest);
  if (mHasQuest) label(kPanel, kQuestProgress).setString(Utils::makeStr("%d/%d", mProgressDone, mProgressNeeded));
}

void SweepUI::setPorTimeVisible(bool visible) {
  node(kPanel, kQuestFrame).setVisible(visible);
  node(kPanel, kQuestProgress).setVisible(visible);
}

void SweepUI::initSweepView() {
  const SceneCfgDef* copy = SceneCfg::getCfg(mCopyId);
  if (!copy || copy->getSceneType() != SceneType::BlueprintCopy) return;
  for (const Tag runs : {kTwoRuns, kThreeRuns}) {
    MenuItem& option = menuItem(kPanel, runs, kOption);
    option.setEnabled(false);
    // Grey, and a tap says why: one run clears a print copy, which is reset before the next.
    option.setRefusal([](MenuItem*) { failTip(kTextPrintOneRun); });
  }
  const bool cleared = MakeprintMgr::mCurrent->isHasCompleteCopy(mCopyId);
  label(kPanel, kPrintState).setString(localText(cleared ? kTextPrintSwept : kTextPrintOpen));
  node(kPanel, kPrintOpen).setVisible(!cleared);
}

// An option only chooses how many runs the Sweep button asks for: sweeping at once as well spent the energy twice for
// a player who then pressed Sweep.
void SweepUI::chooseOption(int times) {
  node(kPanel, kMarker).setPositionY(kOptionsTop + kMarkerY[times - 1]);
  mTimes = times;
  role().mRoleQuestMgr->mIsSweepTip = false;
  checkIsShowSweepTip();
}

void SweepUI::onMenuFirstClicked() {
  const SceneCfgDef* copy = SceneCfg::getCfg(mCopyId);
  if (!copy) return;
  if (copy->getSceneType() == SceneType::BlueprintCopy && MakeprintMgr::mCurrent->isHasCompleteCopy(mCopyId)) {
    // A cleared print copy is reset before it is swept again.
    node(kPanel, kMarker).setPositionY(kOptionsTop + kMarkerY[0]);
    mTimes = 1;
    printcopy::offerReset(SceneType::BlueprintCopy, mCopyId);
    role().mRoleQuestMgr->mIsSweepTip = false;
    return checkIsShowSweepTip();
  }
  chooseOption(1);
}

void SweepUI::onSweepClicked() {
  if (mSweepHeld) return;
  Label& results = label(kPanel, kResults);
  results.setString(" ");
  results.removeAllChildren();
  setRoleData();
  // Every run is paid for: with too little for all of them the server would refuse what was announced as under way.
  if (mEnergy < mEnergyCost * std::max(mTimes, 1)) {
    uiMgr().showAddEnergyDialog();
    return;
  }
  SweepMgr::mCurrent->reqHangUp(mCopyId, 0, mTimes);
  mSweepHeld = true;
  scheduleOnce("sweepHeld", kSweepHeldSeconds, [this] { mSweepHeld = false; });
  uiMgr().showPromptTips(localText(kTextSweeping), true, tipPlace());
}

Point SweepUI::tipPlace() {
  const Rect panel = frameOf(node(kPanel, kResultsPanel)).value_or(node(kPanel, kResultsPanel).getWorldBoundingBox());
  return {panel.center().x, panel.minY() + kTipFromFoot};
}

void SweepUI::ackMsg(int times, const std::vector<obj_copyaward>& awards, int mailed) {
  mProgressDone = std::min(mProgressDone + times, mProgressNeeded);
  setRoleData();
  if (!SceneCfg::getCfg(mCopyId)) return;
  Label& results = label(kPanel, kResults);
  node(kPanel, kNoRunsYet).setVisible(false);
  struct Run {
    std::string text;  ///< its figures
    std::vector<ItemGroup> items;
    Size area;  ///< at the least: an extra figure takes a taller one
  };
  std::vector<Run> runs;
  for (int run = 1; run <= times && run <= std::ssize(awards); ++run) {
    const obj_copyaward& award = awards[run - 1];
    // The answer's own figures, and what its reward text adds to them.
    auto [items, fromText] = rewardContentsOf(award.awardText);
    const int gold = saturatedSum(award.gold, fromText.gold);
    const int exp = saturatedSum(award.exp, fromText.exp);
    const int battlePoints = saturatedSum(award.battlePoint, fromText.batpoint);
    const int petExp = saturatedSum(award.petExp, fromText.petexp);
    std::string text = localText(kTextRun, run, gold, battlePoints, exp);
    if (award.copyFigure > 0) text = localText(kTextRunExtra, text, award.copyFigure);
    if (role().getPet()) text = localText(kTextRunPet, text, petExp);
    runs.push_back({std::move(text), std::move(items), award.copyFigure > 0 ? kRunAreaWithExtra : kRunArea});
  }
  // The server tells of each run whose items it mailed, but not which: where every run with items was, each line says
  // so; where only some were, one line under the runs tells how many.
  const auto withItems = std::count_if(runs.begin(), runs.end(), [](const Run& run) { return !run.items.empty(); });
  const bool everyRunMailed = mailed > 0 && mailed >= withItems;
  float top = kFirstRunY;
  const auto addLine = [&](const std::string& text, Size area) {
    Label& line = addLabel(results, text, kRunFontSize, {0, top});
    line.setAnchorPoint({0, 1});
    line.setAlign(Align::Left);
    line.setDimensions({area.width, 0});
    const float height = line.getContentSize().height;
    line.setDimensions({area.width, std::max(area.height, height)});
    top -= std::max(kRunStep, height + kRunGap);
  };
  for (Run& run : runs) {
    if (!run.items.empty()) {
      run.text = localText(everyRunMailed ? kTextRunItemsMailed : kTextRunItems, run.text);
      const char* separator = " ";
      for (const ItemGroup& item : run.items) {
        const ItemCfgDef* row = ItemCfg::getCfg(item.itemId);
        // An item's name and count stand on one line; the line breaks between two items.
        run.text += separator + keptTogether(localText(kTextRunItem, row ? row->ReadStr("name") : "", item.count));
        separator = ", ";
      }
    }
    addLine(run.text, run.area);
  }
  if (mailed > 0 && !everyRunMailed) addLine(localText(kTextSomeRunsMailed, mailed), kRunArea);
}

void SweepUI::onMenuItemCloseClicked() {
  close(true);
  if (isCopyChooserOpen()) {
    closeCopyChooser();
    uiMgr().moveTownHud({});
    // Equipment that dropped while the chooser was open is pointed out now (the tip asks for the several-drops game).
    if (MainUI* hud = MainUI::current()) {
      hud->showNewEquipTips(MainUI::mHasNewDropEquip && !MainUI::mNewDropEquipIds.empty());
    }
  }
}
