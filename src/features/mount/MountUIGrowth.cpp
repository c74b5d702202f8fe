// The growth and stage pages of the mount screen, and the property lines that its pages share.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/MountsCfg.h"
#include "config/system/SeparateValues.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/mount/MountMgr.h"
#include "features/mount/MountUI.h"
#include "features/mount/MountUIParts.h"
#include "graph/Graph.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;
using namespace mountui;

namespace {

enum TextId {
  kTextHp = 11009,
  kTextAttack = 11007,
  kTextDefence = 11008,
  kTextHit = 11010,
  kTextDodge = 11011,
  kTextCritical = 12808,
  kTextBeatCri = 68376,
  kTextCriHurt = 68377,
  kTextTenacity = 68378,
  kTextHolyHurt = 68379,
  kTextHolyDef = 68380,
  kTextNoMedicine = 66066,
  kTextTopLevel = 68438,
  kTextStageCap = 68395,
  kTextStageName = 66157,
  kTextNeedsLevel = 68394,
  kTextTopStage = 68434,
};

// The growth page offers the items of this type as medicines.
constexpr int kExpMedicineType = 31;
// The layout's medicine slots carry the tags 100 to 500 in steps of 100, so this limit keeps
// createUpGradeBtns within them.
constexpr int kShownMedicines = 5;
constexpr int kLinesShown = 4;
// Used in two ways: as a depth that lifts a label over its neighbours, and on the stage page as
// the tag under which the material's icon is found and removed again.
constexpr int kAboveAll = 10000;
constexpr int kOverMaterial = 10;  // the count, above the material's icon
constexpr int kStageModelTag = 98;
constexpr int kNextStageModelTag = 99;
constexpr float kStageModelScale = 0.6f;
constexpr Point kIconPlace{5, -351};

// MountMgr::mCurrent has to be set before any page method runs, since nearly all of them read the
// mount through this reference.
MountMgr& mounts() { return *MountMgr::mCurrent; }
// Without a main role every count is 0, so the pages show materials as used up instead of reading
// a missing bag.
int bagCount(int itemId) { return World::mMainRole ? World::mMainRole->mBackBag->GetItemNum(itemId) : 0; }

struct Line {
  // Taking the amount by its own type and casting it lets int, float and double values stand side
  // by side in one braced list, where a plain double member would reject an int variable as
  // narrowing.
  template <typename Value>
  Line(int text, Value amount) : textId(text), value(static_cast<double>(amount)) {}
  int textId;
  double value;
};

/// "text+value" for each value above 0, truncated.
std::vector<std::string> linesOf(std::initializer_list<Line> values) {
  std::vector<std::string> lines;
  for (const Line& line : values) {
    // The value is cut before it is tested, so 12.7 gives "+12" while 0.9 becomes 0 and yields no
    // line at all.
    const int value = static_cast<int>(line.value);
    if (value > 0) lines.push_back(Utils::makeStr("%s+%d", localText(line.textId), value));
  }
  return lines;
}

}  // namespace

namespace mountui {

// The separator goes in only once something has been written, so {"a", "b"} with ", " gives "a,
// b", a single line stays bare and an empty list gives an empty string.
std::string join(const std::vector<std::string>& lines, const std::string& separator) {
  std::string joined;
  for (const std::string& line : lines) joined += (joined.empty() ? "" : separator) + line;
  return joined;
}

// The three rates are multiplied before linesOf truncates them: a hit of 0.25 becomes 2.5 and
// shows as 2, where truncating first would lose it. The order of the list is the order on screen
// and matches getAddProperty.
std::vector<std::string> appearanceLines(const ItemCfgDef& item) {
  return linesOf({{kTextHp, item.ReadInt("hp")},
                  {kTextAttack, item.ReadInt("atk")},
                  {kTextDefence, item.ReadInt("def")},
                  {kTextHit, item.ReadFloat("hit") * 10.0},
                  {kTextDodge, item.ReadFloat("dodge") * 10.0},
                  {kTextCritical, item.ReadFloat("cri") * 10.0},
                  {kTextBeatCri, item.ReadInt("beatCri")},
                  {kTextCriHurt, item.ReadInt("criHurt")},
                  {kTextTenacity, item.ReadInt("tenacity")},
                  {kTextHolyHurt, item.ReadInt("holyHurt")},
                  {kTextHolyDef, item.ReadInt("holyDef")}});
}

}  // namespace mountui

// Can return up to eleven lines, but fillLines has room for four. The order therefore decides what
// is seen: with hp, attack, defence, hit and dodge all above 0, dodge is the one left out.
std::vector<std::string> MountUI::getAddProperty(const BattleProp& props) {
  return linesOf({{kTextHp, static_cast<double>(props.getMaxHp())},
                  {kTextAttack, props.getAtk()},
                  {kTextDefence, props.getDef()},
                  {kTextHit, props.getHit() * 10.0},
                  {kTextDodge, props.getDodge() * 10.0},
                  {kTextCritical, props.getCri() * 10.0},
                  {kTextBeatCri, props.getBeatCri()},
                  {kTextCriHurt, props.getCriHurt()},
                  {kTextTenacity, props.getTenacity()},
                  {kTextHolyHurt, props.getHolyHurt()},
                  {kTextHolyDef, props.getHolyDef()}});
}

// Four labels of a group, tagged first to first + 3; lines beyond them are dropped.
void MountUI::fillLines(const std::vector<int>& path, int first, const std::vector<std::string>& lines) {
  // All four labels are written even when there are fewer lines, which wipes what an earlier call
  // left. With two lines and first 21, labels 21 and 22 get text and 23 and 24 a blank. A node
  // missing anywhere on the path only skips the label.
  for (int k = 0; k < kLinesShown; ++k) {
    Node* group = this;
    for (const int tag : path) group = group ? group->getChildByTag(tag) : nullptr;
    auto* line = group ? dynamic_cast<Label*>(group->getChildByTag(first + k)) : nullptr;
    if (line) line->setString(k < std::ssize(lines) ? lines[k] : " ");
  }
}

// Growth

void MountUI::createMountsLvlProgress() {
  // The bar is made once and kept; later changes go through refreshExpMatCount, which sets its
  // percentage.
  if (mExpBar) return;
  Sprite& picture = sprite(kGrowthPage, 1300, 100);
  mExpBar = make<ProgressBar>(picture.getImageName());
  mExpBar->setMidpoint({0, 0.5f});
  mExpBar->setBarChangeRate({1, 0});
  mExpBar->setPercentage(0);
  mExpBar->setAnchorPoint(picture.getAnchorPoint());
  mExpBar->setScaleX(1.639f);
  mExpBar->setPosition(picture.getPosition());
  picture.getParent()->addChild(mExpBar, 1, 400);
  // The layout's picture serves as a template for image, anchor and position, and is hidden once
  // the bar stands in its place.
  picture.setVisible(false);
}

// Fills mMedicines, which refreshExpMatCount and onEatMatOnceDownClicked go through, so it has to
// run before either has anything to work on. Each call adds new buttons without removing earlier
// ones, so it belongs to the building of the screen and not to its refresh.
void MountUI::createUpGradeBtns() {
  mMedicines = ItemCfg::getItemsByType(kExpMedicineType);
  // Sorting comes before the cut, so the five lowest ids stay and slot 100 holds the lowest of
  // them.
  std::ranges::sort(mMedicines);
  if (std::ssize(mMedicines) > kShownMedicines) mMedicines.resize(kShownMedicines);
  for (int k = 1; k <= std::ssize(mMedicines); ++k) {
    const int slotTag = 100 * k;
    const ItemCfgDef* item = ItemCfg::getCfg(mMedicines[k - 1]);
    Node& slot = node(kGrowthPage, 1400, slotTag);
    // An id without a config row hides its slot but keeps its place in mMedicines, so the later
    // slots still match their index.
    slot.setVisible(item != nullptr);
    if (!item) continue;
    const std::string icon = item->ReadStr("icon") + ".png";
    auto* button = make<MenuItem>(icon, icon, icon);
    button->setHandler([this](MenuItem* sender) { onEatExpMatClicked(sender); }, "onEatExpMatClicked");
    auto* menu = make<Menu>();
    menu->setPosition({});
    // The button's tag is the item id, and onEatExpMatClicked reads it back to learn which
    // medicine was pressed.
    menu->addChild(button, 0, mMedicines[k - 1]);
    button->setPosition(kIconPlace);
    node(kGrowthPage, 1400, slotTag, 20).addChild(menu);
    Label& name = label(kGrowthPage, 1400, slotTag, 13);
    name.setString(item->ReadStr("name"));
    name.setColor(item->ReadInt("qua") == 0 ? color::kWhite : UIMgr::getColorfromInI(item->ReadInt("qua")));
    label(kGrowthPage, 1400, slotTag, 14).setString("+ " + item->ReadStr("exp"));
    label(kGrowthPage, 1400, slotTag, 11).setDepth(kAboveAll);
  }
}

void MountUI::showMountsGrowthUI() {
  const obj_mounts_info& mount = mounts().mount();
  fillLines({kGrowthPage, 1200}, 11, getAddProperty(MountsLvlCfg::getAccumulatedPropsAddByLvl(mount.mountLvl)));
  // Labels 21 to 24 show the totals of the next level. At the last level an empty list is passed,
  // which blanks them.
  fillLines({kGrowthPage, 1200}, 21,
            mount.mountLvl < MountsLvlCfg::maxLvl
                ? getAddProperty(MountsLvlCfg::getAccumulatedPropsAddByLvl(mount.mountLvl + 1))
                : std::vector<std::string>{});
  const MountsStageDef* stage = MountsStageCfg::getMountsStageInfo(mount.mountStage);
  const bool oneKey = stage && stage->onceEatBtnOpen == 1;
  node(kGrowthPage, 1600).setVisible(oneKey);
  changeOnceDownBtnStatus(oneKey);
  // This has to come after the button's state is set from the stage, because at the last level it
  // switches the button off again.
  refreshExpMatCount();
}

void MountUI::refreshExpMatCount() {
  const obj_mounts_info& mount = mounts().mount();
  const char* format = SeparateValues::isGovernmentVersion() ? "等级 %d" : "Lv %d";
  label(kGrowthPage, 1300, 20).setString(Utils::makeStr(format, mount.mountLvl));
  label(kGrowthPage, 1300, 30).setString(Utils::makeStr(format, mount.mountLvl + 1));
  // The experience needed stands in the row of the level to be reached: at level 7 with 150
  // points, and 600 in row 8, the bar shows 25 percent.
  const int need = MountsLvlCfg::getExpByLvl(mount.mountLvl + 1);
  // A level without a next row has nothing to fill: the bar stands full.
  if (mExpBar) mExpBar->setPercentage(need > 0 ? static_cast<float>(mount.mountExp) / need * 100.f : 100.f);
  Label& exp = label(kGrowthPage, 1300, 40);
  exp.setString(Utils::makeStr("%d/%d", mount.mountExp, need));
  exp.setDepth(kAboveAll);
  for (int k = 1; k <= std::ssize(mMedicines); ++k) {
    const int count = bagCount(mMedicines[k - 1]);
    Label& shown = label(kGrowthPage, 1400, 100 * k, 11);
    shown.setString(Utils::makeStr("%d", count));
    shown.setColor(count > 0 ? color::kGreen : color::kRed);
  }
  // Runs last to overwrite the "have/need" text and the next level's caption written above. It
  // only switches the button off; showMountsGrowthUI is what switches it on.
  if (mount.mountLvl >= MountsLvlCfg::maxLvl) {
    exp.setString(localText(kTextTopLevel));
    changeOnceDownBtnStatus(false);
    label(kGrowthPage, 1300, 30).setString(" ");
  }
}

void MountUI::changeOnceDownBtnStatus(bool enabled) { menuItem(kGrowthPage, 1600, 10, 1).setEnabled(enabled); }

void MountUI::onEatExpMatClicked(Node* sender) {
  const int medicine = sender->getTag();
  const obj_mounts_info& mount = mounts().mount();
  if (bagCount(medicine) == 0) return failTip(kTextNoMedicine);
  // Tested before the stage's cap, so a mount at the last level gets the tip about the level and
  // not the one about its stage.
  if (mount.mountLvl == MountsLvlCfg::maxLvl) return failTip(kTextTopLevel);
  const MountsStageDef* stage = MountsStageCfg::getMountsStageInfo(mount.mountStage);
  if (!stage) return;
  // The cap itself is excluded: with a maxLvl of 20, a mount at 19 may still eat and one at 20
  // gets the tip. Only a request for one medicine is sent; neither the mount nor the bag is
  // changed here.
  if (mount.mountLvl < stage->maxLvl) return mounts().reqMountsEatExpMedicine(medicine, 1);
  failTip(kTextStageCap);
}

// Needs at least one medicine of any shown kind, and the request names none. There is no separate
// tip for the last level, where refreshExpMatCount keeps the button disabled.
void MountUI::onEatMatOnceDownClicked() {
  if (std::ranges::none_of(mMedicines, [](int medicine) { return bagCount(medicine) > 0; })) {
    return failTip(kTextNoMedicine);
  }
  const obj_mounts_info& mount = mounts().mount();
  const MountsStageDef* stage = MountsStageCfg::getMountsStageInfo(mount.mountStage);
  if (!stage) return;
  if (mount.mountLvl < stage->maxLvl) return mounts().reqMountsEatExpMedicineOnceDown();
  failTip(kTextStageCap);
}

// The stage

void MountUI::showMountsStageUI() {
  Node& holder = node(kStagePage, 300, 100);
  holder.removeChildByTag(kStageModelTag);
  holder.removeChildByTag(kNextStageModelTag);
  // The pointers are cleared together with the children, because showStage builds a model only
  // where its pointer is null. A leftover pointer would leave the holder without a model.
  mStageModel = nullptr;
  mNextStageModel = nullptr;
  const obj_mounts_info& mount = mounts().mount();
  const int stage = mount.mountStage;
  // Writes one stage's title and puts its model into the holder, storing it through the reference.
  // Without a config row it changes nothing.
  const auto showStage = [&](int shown, int titleTag, Point at, int tag, Graph*& model) {
    const MountsDef* row = MountsCfg::getMountsInfoByStage(shown);
    if (!row) return;
    Label& title = label(kStagePage, 300, titleTag);
    title.setString(localText(kTextStageName, shown) + "-" + row->name);
    title.setVisible(true);
    if (model) return;
    model = showMountModel(row->resid);
    model->setScale(kStageModelScale);
    model->setPosition(at);
    holder.addChild(model, 0, tag);
  };
  showStage(stage, 1, {210, 225}, kStageModelTag, mStageModel);
  if (stage < MountsStageCfg::maxStage) showStage(stage + 1, 2, {645, 225}, kNextStageModelTag, mNextStageModel);
  fillLines({kStagePage, 400}, 11, getAddProperty(MountsStageCfg::getAccumulatedPropsAddByStage(stage)));
  // At the top stage this still asks for the stage above it; the loop below then hides the four
  // labels, whatever they hold.
  fillLines({kStagePage, 400}, 21, getAddProperty(MountsStageCfg::getAccumulatedPropsAddByStage(stage + 1)));
  for (int k = 0; k < 4; ++k) label(kStagePage, 400, 21 + k).setVisible(stage < MountsStageCfg::maxStage);

  MenuItem& stageUp = menuItem(kStagePage, 500, 20, 1);
  Label& hint = label(kStagePage, 500, 10);
  Node& material = node(kStagePage, 500, 30);
  material.removeChildByTag(kAboveAll);
  // Material and amount come from the row of the stage to be reached, while the level needed comes
  // from the row of the present one: going from stage 3 to 4 reads the material from row 4 and
  // maxLvl from row 3.
  if (const MountsStageDef* next = MountsStageCfg::getMountsStageInfo(stage + 1)) {
    const int have = bagCount(next->stageUpMaterialsid);
    const int need = next->needMaterials;
    if (const ItemCfgDef* item = ItemCfg::getCfg(next->stageUpMaterialsid)) {
      CItemButton* icon = CItemButton::createBySprite(item->ReadStr("icon") + ".png", "0", kUiFont, 20);
      icon->setPosition(kIconPlace);
      // The description is open only while the icon is held: pressing brings it in, and dragging
      // or letting go sends it away.
      icon->addHandler(ControlEvent::TouchDown, [this] { onOpenDecOfStageMaterialClicked(); });
      icon->addHandler(ControlEvent::DragInside | ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside,
                       [this] { onCloseDecOfStageMaterialClicked(); });
      material.addChild(icon, 0, kAboveAll);
      Label& count = label(kStagePage, 500, 30, 20);
      count.setString(Utils::makeStr("%d/%d", have, need));
      count.setColor(have < need ? color::kRed : color::kGreen);
      outline(count);
      count.setDepth(kOverMaterial);
      Label& name = label(kStagePage, 900, 1000);
      name.setString(item->ReadStr("name"));
      name.setColor(UIMgr::getColorfromInI(item->ReadInt("qua")));
      label(kStagePage, 900, 2000).setString(item->shownDesc());
    }
    if (const MountsStageDef* current = MountsStageCfg::getMountsStageInfo(stage)) {
      // The button needs enough material and a level exactly at the stage's cap. With a cap of 30,
      // level 28 shows the hint naming 30; level 30 with 3 of 5 materials disables the button
      // without a hint, and the red count tells why.
      if (have < need || mount.mountLvl != current->maxLvl) {
        stageUp.setEnabled(false);
        hint.setVisible(mount.mountLvl < current->maxLvl);
        if (mount.mountLvl < current->maxLvl) hint.setString(localText(kTextNeedsLevel, current->maxLvl));
      } else {
        stageUp.setEnabled(true);
        hint.setVisible(false);
      }
    }
  }
  // Placed after the material block so that the top stage has the last word on the button, the
  // hint and the second title.
  if (stage >= MountsStageCfg::maxStage) {
    label(kStagePage, 300, 2).setVisible(false);
    stageUp.setEnabled(false);
    hint.setString(localText(kTextTopStage));
    hint.setVisible(true);
  }
}

// The description is never hidden, only moved: x -50 brings it into view and 50000 puts it far
// outside.
void MountUI::onOpenDecOfStageMaterialClicked() { node(kStagePage, 900).setPositionX(-50); }
void MountUI::onCloseDecOfStageMaterialClicked() { node(kStagePage, 900).setPositionX(50000); }

// The conditions are carried by the button's enabled state, so showMountsStageUI has to run again
// when the bag or the level changes.
void MountUI::onStageUpClicked() { mounts().reqMountsStageUp(); }
