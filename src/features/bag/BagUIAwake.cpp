// The awakening page: what the next level takes and gives, and the effect on the bag's model of the hero.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleAwakeCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SkillCfg.h"
#include "core/Tips.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "features/bag/BagUI.h"
#include "graph/Graph.h"
#include "graph/Kit.h"
#include "protocol/messages/Growth.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// Tags are the steps of a path down the node tree: node(kPage, kCost, kName) goes from parent to
// child. That is why kCost and kAwakeButton can both be 1000, as they sit under different parents.
// Repeated slots and lines count up from a first tag, so the frame of the third needed item is
// 2001 + 2 = 2003.
enum Tag {
  kPage = 12000,
  kCost = 1000,
  kName = 1001,
  kLevelNeeded = 1002,
  kAwakeMenu = 7000,
  kAwakeButton = 1000,
  kLastLevel = 8050,
  kGains = 2000,
  kSkills = 3000,
  kSkillTip = 4000,
  kTabBar = 1200,
  kCanAwakeTip = 1222,
  kSkillButton = 60000,
  kEffect = 20000,
};
enum TextId { kTextAwakeAtLevel = 68990, kTextMaterialsShort = 68018 };
constexpr int kItemSlots = 3;
constexpr int kPropertyLines = 6;
constexpr int kSkillSlots = 6;
// A skill id is read as family * 1000 + level, so 21007 is level 7 of family 21. The helpers below
// split ids by this factor, so it has to agree with the ids in the skill table.
constexpr int kSkillFactor = 1000;
constexpr int kItemIcon = 1;         // in a slot's frame
constexpr float kIconShare = 0.85f;  // of the frame that the icon takes

// Dereferences without a test, so the hero must exist. roleAwakeCanUp checks World::mMainRole
// before it comes here; the other functions of the page leave that to their caller.
MainRole& role() { return *World::mMainRole; }

/// What the grey awaken button answers: the level first, as the page shows it first.
void sayWhyTheRoleCannotAwake() {
  RoleAwakeAddtionInfo next;
  // Without a row for the next level the hero is at the last one, and nothing is said.
  if (!RoleAwakeCfg::getRoleAwakeInfo(role().getJob(), role().getRoleAwakeLvl() + 1, next)) return;
  if (role().getLvl() < next.lvl) return failTip(kTextAwakeAtLevel, next.lvl);
  failTip(kTextMaterialsShort);
}

// Carries the level reached in the old skill over to the new one. An old id that ends in 000 has
// no level to carry, and the new id comes back as it is.
int coverNewSkillIdByOldSkillId(int oldId, int newId) {
  const int level = oldId % kSkillFactor;
  return level <= 0 ? newId : newId + level;
}

// Finds the hero's own id of the same family, which holds the level learned: for 11000 a hero who
// has 11007 gets 11007. If the family is not learned, the id passed in is returned, so the caller
// still has something to look up.
int getServerSkillIdByNativeSkillId(int id) {
  for (const int learned : role().mSkillList) {
    if (learned / kSkillFactor == id / kSkillFactor) return learned;
  }
  return id;
}

// Returns the display name and scales value in place, so the caller must pass a copy it can lose.
// Rates are multiplied by 10: "cri" with 1.5 becomes 15, while "atk" with 15 stays 15. An unknown
// key gives an empty name and leaves value alone.
std::string propCoversion(const std::string& key, float& value) {
  struct Name {
    const char* key;
    int text;
    bool isRate;
  };
  static constexpr Name kNames[] = {{"atk", 68119, false}, {"hp", 11075, false},   {"def", 11074, false},
                                    {"hit", 11076, true},  {"dodge", 11077, true}, {"cri", 11078, true}};
  for (const Name& name : kNames) {
    if (key != name.key) continue;
    if (name.isRate) value *= 10;
    return localText(name.text);
  }
  return {};
}

/// The item's icon in a slot's frame, fitted inside it; the icon of the level before goes.
void showItemIcon(Node& frame, int itemId) {
  frame.removeChildByTag(kItemIcon);
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  Sprite& icon = addSprite(frame, item ? item->ReadStr("icon") + ".png" : CItemButton::iconOf(itemId),
                           frame.getContentSize().center());
  icon.setTag(kItemIcon);
  const Size room = frame.getContentSize() * kIconShare;
  const Size size = icon.getContentSize();
  // The test keeps an image without a size from dividing by zero. In a frame of 100 by 100 the
  // room is 85 by 85, so an icon of 170 by 85 is scaled by min(1, 0.5, 1) = 0.5. The 1 in the list
  // stops a small icon from being enlarged.
  if (size.width > 0 && size.height > 0)
    icon.setScale(std::min({1.f, room.width / size.width, room.height / size.height}));
}

// An id that ends in 000 names a family without a level, so its first level is looked up instead:
// 21000 reads the row of 21001. Returns null when there is no such row.
const SkillCfgDef* skillOf(int id) {
  bool found = false;
  const SkillCfgDef* skill = SkillCfg::getCfg(id % kSkillFactor != 0 ? id : id + 1, found);
  return found ? skill : nullptr;
}

}  // namespace

// True when the next level exists, the bag holds enough of each needed item and the hero's level
// is high enough. The null test must stay first, because role() dereferences the pointer. At the
// last level the answer is false.
bool BagUI::roleAwakeCanUp() const {
  RoleAwakeAddtionInfo next;
  if (!World::mMainRole || !RoleAwakeCfg::getRoleAwakeInfo(role().getJob(), role().getRoleAwakeLvl() + 1, next)) {
    return false;
  }
  for (const ItemCell& item : next.needItems) {
    if (role().mBackBag->GetItemNum(item.itemId) < item.count) return false;
  }
  return role().getLvl() >= next.lvl;
}

void BagUI::onMenuItemRoleAwakeUpClicked() {
  // The conditions come before the lock, so that a click that cannot succeed does not take a lock
  // for a request that is not sent.
  if (!roleAwakeCanUp() || !Utils::lockTcpMsg(RequestLock::AwakeLevelUp)) return;
  Tcp::send(req_role_awake_lvlup());
}

void BagUI::setRoleAwakeShow(bool show) {
  placeOrPark(node(kPage), show, {World::getWidth() / 2, World::getHeight() * 0.88f});
}

// The tip hangs on the tab bar and not on the page, so parking the page does not hide it.
void BagUI::showRoleAwakeCanUpTips(bool show) { node(kTabBar, kCanAwakeTip).setVisible(show); }

// Fills the page for the hero's present level and can run again after a level is gained. It first
// hides the optional parts, then shows what the level has, so a slot used by the level before does
// not linger. With a next level the page shows its cost and gains; at the last level it shows the
// sums and the skills from the whole table instead.
void BagUI::initRoleAwakeLayout() {
  node(kPage, kCost, kLastLevel).setVisible(false);
  for (int slot = 0; slot < kItemSlots; ++slot) {
    for (const int tag : {2001, 3001, 4001, 5001, 6001}) node(kPage, kCost, tag + slot).setVisible(false);
  }
  for (int line = 0; line < kPropertyLines; ++line) node(kPage, kGains, 1001 + line).setVisible(false);
  for (int slot = 0; slot < kSkillSlots; ++slot) node(kPage, kGains, kSkills, 1001 + slot).setVisible(false);

  const ObjJob job = role().getJob();
  RoleAwakeAddtionInfo next;
  std::vector<AwakeSkillReplace> skills;
  std::vector<std::pair<std::string, float>> gains;
  const bool isLast = !RoleAwakeCfg::getRoleAwakeInfo(job, role().getRoleAwakeLvl() + 1, next);
  const auto shares = [this](const RoleAwakeAddtionInfo& level) {
    label(kPage, kGains, 2001).setString(Utils::makeStr("%0.0f%%", level.fashionCollectAdd * 100));
    label(kPage, kGains, 2002).setString(Utils::makeStr("%0.0f%%", level.weaponEnchantsAdd * 100));
  };
  if (!isLast) {
    Label& name = label(kPage, kCost, kName);
    name.setVisible(true);
    name.setString(next.names);
    Label& level = label(kPage, kCost, kLevelNeeded);
    level.setVisible(true);
    level.setString(std::to_string(next.lvl));
    level.setColor(role().getLvl() >= next.lvl ? color::kGreen : color::kRed);
    for (int slot = 0; slot < std::min<int>(kItemSlots, std::ssize(next.needItems)); ++slot) {
      const ItemCell& needed = next.needItems[slot];
      Node& frame = node(kPage, kCost, 2001 + slot);
      frame.setVisible(true);
      showItemIcon(frame, needed.itemId);
      if (const ItemCfgDef* item = ItemCfg::getCfg(needed.itemId)) {
        Label& itemName = label(kPage, kCost, 3001 + slot);
        itemName.setVisible(true);
        itemName.setString(item->ReadStr("name"));
        const int held = role().mBackBag->GetItemNum(needed.itemId);
        Label& count = label(kPage, kCost, 4001 + slot);
        count.setVisible(true);
        // The held number is capped at the need: 12 held of 5 needed reads 5/5 in green, 3 held
        // reads 3/5 in red.
        count.setString(Utils::makeStr("%d/%d", std::min(held, needed.count), needed.count));
        count.setColor(held < needed.count ? color::kRed : color::kGreen);
      }
      node(kPage, kCost, 5001 + slot).setVisible(true);
      Label& text = label(kPage, kCost, 6001 + slot);
      text.setVisible(true);
      text.setString(needed.text);
    }
    for (const AwakePropAddtion& gain : next.propAddtions) gains.emplace_back(gain.propName, gain.propValue);
    skills = next.skillReplaces;
    shares(next);
  } else {
    node(kPage, kCost, kLastLevel).setVisible(true);
    for (const int tag : {9000, int{kLevelNeeded}, 2000, int{kAwakeMenu}, 8000})
      node(kPage, kCost, tag).setVisible(false);
    // The map sorts by key, so at the last level the lines come in the order of the key names and
    // not in that of the table.
    std::map<std::string, AwakePropAddtion> sums;
    RoleAwakeCfg::getAllAwakePropAddtion(job, sums);
    for (const auto& [key, gain] : sums) gains.emplace_back(key, gain.propValue);
    node(kPage, kGains, kSkills).setDepth(10);
    RoleAwakeCfg::getAllAwakeSkillReplace(job, skills);
    // There is no next row here, so the name and the two percentages come from the level the hero
    // already has.
    if (RoleAwakeAddtionInfo current; RoleAwakeCfg::getRoleAwakeInfo(job, role().getRoleAwakeLvl(), current)) {
      label(kPage, kCost, kName).setString(current.names);
      shares(current);
    }
  }
  for (int line = 0; line < std::min<int>(kPropertyLines, std::ssize(gains)); ++line) {
    // A copy, because propCoversion may multiply it. The format then rounds to a whole number.
    float value = gains[line].second;
    const std::string name = propCoversion(gains[line].first, value);
    Label& text = label(kPage, kGains, 1001 + line);
    text.setVisible(true);
    text.setString(Utils::makeStr("%s+%0.0f", name, value));
  }

  // The touch buttons are children added by code, so the old ones must go first, or a second
  // layout would stack new ones on them under the same tags.
  deleteIntroductionSkillBtn();
  const int count = static_cast<int>(skills.size());
  if (count > 1) createIntroductionSkillBtn(std::min(count, kSkillSlots));
  for (int index = 0; index < std::min(count, kSkillSlots); ++index) {
    Node& slot = node(kPage, kGains, kSkills, 1001 + index);
    slot.setVisible(true);
    const AwakeSkillReplace& replace = skills[index];
    // At the last level the hero's list is searched for the new skill itself. Before that, the
    // level of the old skill is carried over: with 11000 replaced by 21000 and 11007 learned, the
    // page shows 21007.
    const int id =
        isLast ? getServerSkillIdByNativeSkillId(replace.newSkillId)
               : coverNewSkillIdByOldSkillId(getServerSkillIdByNativeSkillId(replace.oldSkillId), replace.newSkillId);
    const SkillCfgDef* skill = skillOf(id);
    if (!skill) continue;
    under(slot).sprite(1002).setImage(skill->SkillIcon);
    for (const int tag : {1003, 1004, 1005}) under(slot).node(tag).setVisible(count == 1 || index != 0);
    // A single skill has its texts written into its own slot. With several, the touch buttons open
    // the shared tip, which introductionSkill fills with the same three texts.
    if (count == 1) {
      under(slot).label(1003).setString(skill->Name);
      under(slot).label(1004).setString(skill->Desc);
      under(slot).label(1005).setString(replace.desc);
    } else if (index == 0) {
      for (const int tag : {1003, 1004, 1005}) under(slot).node(tag).setVisible(false);
    }
  }
  park(node(kPage, kGains, kSkills, kSkillTip));
  if (!roleAwakeCanUp()) {
    MenuItem& awake = menuItem(kPage, kCost, kAwakeMenu, kAwakeButton);
    awake.setEnabled(false);
    awake.setRefusal([](MenuItem*) { sayWhyTheRoleCannotAwake(); });
  }
}

// Lays a touch button over each of the first count slots. Expects the earlier buttons to be gone;
// initRoleAwakeLayout deletes them just before.
void BagUI::createIntroductionSkillBtn(int count) {
  for (int index = 0; index < count; ++index) {
    CItemButton* button = CItemButton::create("Transparent.png", "0", kUiFont, 20, color::kWhite);
    button->setTouchPriority(kModalPriority);
    button->setScale(1.1f);
    button->setPosition(node(kPage, kGains, kSkills, 1001 + index).getPosition());
    button->addHandler(ControlEvent::TouchDown, {this, &BagUI::onIntroducTouchDownClicked});
    button->addHandler(ControlEvent::TouchUpInside, {this, &BagUI::onIntroducTouchUpInsideClicked});
    button->addHandler(ControlEvent::TouchUpOutside, {this, &BagUI::onIntroducTouchUpOutsideClicked});
    button->addHandler(ControlEvent::DragInside, {this, &BagUI::onIntroducDragInsideClicked});
    // The tag carries the index of the skill: introductionSkill subtracts kSkillButton to get it
    // back.
    node(kPage, kGains).addChild(button, 0, kSkillButton + index);
  }
}

void BagUI::deleteIntroductionSkillBtn() {
  for (int index = 0; index < kSkillSlots; ++index) node(kPage, kGains).removeChildByTag(kSkillButton + index);
}

void BagUI::introductionSkill(Node* button, bool show) {
  Node& tip = node(kPage, kGains, kSkills, kSkillTip);
  tip.setVisible(true);
  if (!show || !button) return park(tip);
  const int index = button->getTag() - kSkillButton;
  std::vector<AwakeSkillReplace> skills;
  // The list must be chosen as initRoleAwakeLayout chooses it, since the button's index counts
  // into that list.
  if (RoleAwakeAddtionInfo next; RoleAwakeCfg::getRoleAwakeInfo(role().getJob(), role().getRoleAwakeLvl() + 1, next)) {
    skills = next.skillReplaces;
  } else {
    RoleAwakeCfg::getAllAwakeSkillReplace(role().getJob(), skills);
  }
  // An index outside the list gives an empty entry instead of a read past the end.
  const AwakeSkillReplace replace = index >= 0 && index < std::ssize(skills) ? skills[index] : AwakeSkillReplace{};
  if (const SkillCfgDef* skill = skillOf(getServerSkillIdByNativeSkillId(replace.newSkillId))) {
    under(tip).label(1001).setString(skill->Name);
    under(tip).label(1002).setString(skill->Desc);
    under(tip).label(1003).setString(replace.desc);
  }
  // The tip and the slots share the parent kSkills, so the slot's position can be used
  // unconverted.
  if (Node* slot = find(kPage, kGains, kSkills, 1001 + index)) {
    tip.setDepth(10);
    tip.setPosition(slot->getPosition());
  }
}

void BagUI::showRoleModelAwakeEffect() {
  Graph* model = mRoleModel;
  RoleAwakeAddtionInfo current;
  // Leaving here or at the missing resource keeps the effect that is already on the model.
  if (!model || !RoleAwakeCfg::getRoleAwakeInfo(role().getJob(), role().getRoleAwakeLvl(), current)) return;
  const ResCfg* resource = ResCfg::getCfg(current.resid);
  if (!resource) return;
  // Removing by tag first keeps repeated calls from piling up effects on the model.
  model->removeChildByTag(kEffect);
  Graph* effect = Graph::create(current.resid, ObjType::UIEffect);
  effect->loadAnimate();
  model->addChild(effect, -1, kEffect);
  effect->runAnimation(resource->getAnimationName(), true, false);
}

void BagUI::showMainRoleModel(BodyPart part) {
  changeBodyFashion(part);
  // Runs after changeBodyFashion, so the effect goes to the model that mRoleModel holds once the
  // fashion has changed.
  showRoleModelAwakeEffect();
}
