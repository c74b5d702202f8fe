/*
 * Shows an inspected character on three tabbed pages: attributes with worn equipment, battle force
 * by its parts, and the pet. The data stays in CheckPlayerMgr and RoleBattleFoceMgr and is read
 * afresh at each draw; the screen itself keeps widgets, slot positions and a few flags. A tab
 * whose data has been drawn just switches pages, otherwise it sends a request, and the arrival
 * event draws the page and brings it forward. Pages and tips are moved out of view instead of
 * being destroyed, so their nodes can be looked up by tag at any time. The HUD of the town is
 * parked on entry and placed again on exit.
 */
#include "features/inspect/CheckPlayer.h"

#include <map>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/String.h"
#include "config/guild/GuildCfgMgr.h"
#include "config/pet/PetCfg.h"
#include "config/role/ConstellationCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/RoleAwakeCfg.h"
#include "config/role/RoleBattleForceCfg.h"
#include "config/role/RoleTpltCfg.h"
#include "config/role/WeaponEnchantCfg.h"
#include "config/role/WingsCfg.h"
#include "config/role/WingsRefinementCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/MonsterCfg.h"
#include "config/world/ResCfg.h"
#include "config/world/SkillCfg.h"
#include "core/World.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "features/bag/Bag.h"
#include "features/inspect/CheckPlayerMgr.h"
#include "features/inspect/Inspect.h"
#include "features/inspect/InspectEvents.h"
#include "features/inspect/RoleBattleFoceMgr.h"
#include "features/pet/Pet.h"
#include "features/wardrobe/Wardrobe.h"
#include "graph/Graph.h"
#include "hooks/Events.h"
#include "hooks/InspectionScreenEvents.h"
#include "uilogic/Kit.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/CItemButton.h"

using namespace engine;

namespace {

// clang-format off
enum Tag {
  // Indentation follows the nesting of the layout, and a tag has a meaning only along its path:
  // 1900 is the equipment tip under kEquipArea but the star group under kPetPanel, and 2000 is
  // kGod at the top but the attribute sum in the pet panel. Look nodes up with the whole path. The
  // slots themselves carry the bare tags 1 to 10 under kEquipArea, which is why the selection mark
  // starts at 11.
  kTitle = 1100, kTitleName = 1101,
  kTabs = 1200, kTabMenu = 1210, kAttributesTab = 1211, kPetTab = 1212, kBattleForceTab = 1213,
  kPerson = 1700,
    kPersonName = 1701, kPersonLevel = 1702, kModelHolder = 1705, kJob = 1706, kForce = 1720, kForceValue = 1721,
    kPlayerId = 1794, kEquipArea = 1710,
      kSelectedSlot = 11, kFashionBonus = 1400, kFashionBonusText = 1402, kFashionTip = 1500, kFashionName = 1501,
      kFashionJob = 1502, kFashionDesc = 1503, kFashionTipBack = 1511, kEquipTip = 1900, kEquipTipBack = 1990,
      kBaptize = 3000, kGodIcon = 17101, kSlotMenu = 30000,
  kAttributesPanel = 1800, kLastOnline = 1801, kGuildName = 1802, kConstellation = 1803,
  kBattleForcePage = 9800,
  kGridPlace = 2345679, kGridParent = 1,
  kForceTip = 145690, kForceTipText = 1,
  kGod = 2000, kGodName = 2001, kGodText = 2002,
  kPetPanel = 1300,
    kPetModel = 1390, kPetNameGroup = 1350, kPetName = 1351, kPetLevel = 1352, kPetQuality = 1301,
    kPetGrowth = 1302, kPetMaxLevel = 1303, kPetForce = 3000, kPetForceValue = 3001, kPetGrowthImage = 1450,
    kStar = 1900, kStarPlace = 1911, kStarNumber = 1912, kStarCaption = 1920, kPetMerge = 1321, kAttributeSum = 2000,
    kSkillTip = 1800, kSkillName = 1801, kSkillDesc = 1802, kFirstSkillFrame = 1315, kFirstSkillLevel = 1318,
    kFirstSkillButton = 10001, kStarOutline = 1913,
  kModelEffect = 20000,
};
// Ids of localized texts. Those for days, weeks, months, constellation and merge level are given
// arguments, so their texts have to keep matching placeholders.
enum Text {
  kTextJobPrefix = 11401, kTextNone = 11402, kTextConstellation = 11404, kTextOnline = 11405,
  kTextToday = 11406, kTextDays = 11407, kTextWeeks = 11408, kTextMonths = 11409, kTextNoPet = 11410,
  kTextNoGuild = 11411, kTextNoGuildGod = 11412, kTextMerge = 66157,
};
// clang-format on

constexpr int kDepth = 327;
constexpr int kTabPriority = -129;
constexpr int kSlots = 10;
// Compared with the part of an item, not with a slot number; that it equals kSlots has no bearing
// on the code.
constexpr int kFashionPart = 10;
// Counted from 0, as the equipment list is. On the screen the same slot has the tag 5.
constexpr int kWeaponSlot = 4;
// The job taken for a look whose item yields none.
constexpr int kDefaultLookJob = 6;
constexpr int kSkills = 3;
constexpr int kSkillPriority = -128;
// The pet's force is shown as this share of the computed one, with the fraction cut off: 1000 is
// shown as 600.
constexpr float kPetForceShare = 0.6f;
constexpr Point kTipsAway{30000, 30000};
constexpr Point kSlotAway{4000, 4000};
constexpr Point kGridAway{5000, 5000};
const Color kPartNameColor{192, 153, 98};
/// The sources' figures are red: a light one, which reads on the dark plate behind them.
const Color kPartValueColor{240, 84, 72};

// Looked up at each use and not kept, so a draw after an arrival event sees the new data.
CheckPlayerMgr& viewed() { return CheckPlayerMgr::current(); }
const ack_get_role_data& person() { return viewed().person(); }

bool oneEquipMode() { return BagTools::isOneEquipMode(); }

std::string number(int value) { return strFormat("%d", value); }
// Rates are shown times ten and cut, not rounded: 12.34 becomes 123.
std::string tenths(float value) { return number(static_cast<int>(value * 10)); }

/// The fighting attributes of a character or a pet, whose records name them alike.
template <class Record>
BattleProp battlePropsOf(const Record& role) {
  // Fills just what calcObjBattleForce is given here. As a template it takes both the role record
  // and the pet record, so a field renamed in one of them breaks the build for that one.
  BattleProp props;
  props.setMaxHp(role.maxHp);
  props.setAtk(role.attack);
  props.setDef(role.defence);
  props.setHit(role.hit);
  props.setDodge(role.dodge);
  props.setCri(role.crit);
  props.setBeatCri(role.critResist);
  props.setCriHurt(role.critDamage);
  props.setTenacity(role.tenacity);
  props.setHolyHurt(role.holyDamage);
  props.setHolyDef(role.holyDefence);
  return props;
}

// An item without a row gives an empty text, so callers can put the result straight into a label.
std::string itemText(int itemId, const char* key) {
  const ItemCfgDef* item = ItemCfg::getCfg(itemId);
  return item ? item->ReadStr(key) : std::string();
}

// An unknown template falls back to row 1. The result can still be null if that row is missing
// too, so callers check it.
const RoleTpltCfg* templateOf(int templateId) {
  const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(templateId);
  return tplt ? tplt : RoleTpltCfg::getCfg(1);
}

}  // namespace

ZORQ_SCREEN(CheckPlayer, .layout = "CheckPlayer.layout", .depth = kDepth, .mode = ScreenMode::Registered);

// The flag is set on the screen from here because onEnter picks the first page by it. The data of
// that page must already be with the manager, since onEnter draws it without a request.
void showCheckPlayerUI(bool person) {
  uiMgr().show<CheckPlayer>([person](CheckPlayer& screen) { screen.mOpenedForPerson = person; });
}

CheckPlayer::CheckPlayer() {
  on("onMenuItemCloseClicked", &CheckPlayer::onMenuItemCloseClicked);
  on("onMenuItemPersonAttributeClicked", &CheckPlayer::onMenuItemPersonAttributeClicked);
  on("onMenuItemPersonBattleForceClicked", &CheckPlayer::onMenuItemPersonBattleForceClicked);
  on("onMenuItemPetAttributeClicked", &CheckPlayer::onMenuItemPetAttributeClicked);
  // One handler serves the three close buttons: it puts away every tip and the god panel,
  // whichever is open, and doing so twice does no harm.
  for (const char* hide :
       {"onMenuItemEquipTipsCloseClicked", "onMenuItemFashionCloseClicked", "onMenuItemGadCloseClicked"}) {
    on(hide, [this] { hideTipsAndGod(); });
  }
  on("onMenuItemGuildGadClick", &CheckPlayer::onMenuItemGuildGadClick);
  on("onMenuItemFashionDescClicked", &CheckPlayer::onMenuItemFashionDescClicked);
  takeAllTouches(1);
  closesPopUps({"onMenuItemEquipTipsCloseClicked", "onMenuItemFashionCloseClicked", "onMenuItemGadCloseClicked"});
}

// Listening starts before the first draw. Each arrival event redraws its page in full and switches
// to it, which is also how an answer to a tab's request gets onto the screen.
void CheckPlayer::onEnter() {
  UILayer::onEnter();
  mHeard.on<InspectedPersonArrived>([this](const InspectedPersonArrived&) { showPersonInfor(); });
  mHeard.on<InspectedPetArrived>([this](const InspectedPetArrived&) { showPetInfor(); });
  child<Menu>(kTabs, kTabMenu).setTouchPriority(kTabPriority);
  if (mOpenedForPerson) {
    showPersonInfor();
  } else {
    showPetInfor();
  }
  uiMgr().moveTownHud(kParkingPlace);
}

// Listeners go first, so that a late answer does not draw on a screen that is leaving. Whether the
// HUD stays parked is asked by an event that carries a pointer to a local: a listener has to write
// its answer before publish returns. With no answer the flag stays false and the HUD goes back to
// its origin.
void CheckPlayer::onExit() {
  mHeard.clear();
  bool parked = false;
  events::publish(HudParkedUnderInspectionAsked{&parked});
  uiMgr().moveTownHud(parked ? kParkingPlace : Point{0, 0});
  UILayer::onExit();
}

// A touch that gets this far, past the buttons, dismisses whatever tip is open and is claimed by
// the screen.
bool CheckPlayer::onTouchBegan(const Touch&) {
  hideTipsAndGod();
  return true;
}

// onExit places the HUD as well, and the later move decides where it stands, so the question
// whether to hide it is put after close().
void CheckPlayer::onMenuItemCloseClicked() {
  close();
  bool hidden = false;
  events::publish(HudHiddenUnderInspectionAsked{&hidden});
  if (hidden) uiMgr().moveTownHud({5000, 5000});
}

// Pages

void CheckPlayer::setPersonImageIsEnable(CheckTitleType page) {
  // The tab of the shown page is disabled, so it cannot be pressed again. This call is what makes
  // a page visible: the draw methods fill the panels wherever they stand.
  menuItem(kTabs, kTabMenu, kAttributesTab).setEnabled(page != kAttributes);
  menuItem(kTabs, kTabMenu, kPetTab).setEnabled(page != kPet);
  menuItem(kTabs, kTabMenu, kBattleForceTab).setEnabled(page != kBattleForce);
  const float w = World::getWidth();
  const float h = World::getHeight();
  // The attributes page is made of two panels, the person with the equipment and the figures,
  // which have to move together.
  placeOrPark(node(kPerson), page == kAttributes, {w / 2, 0.92f * h});
  placeOrPark(node(kAttributesPanel), page == kAttributes, {w / 2, 0.92f * h});
  placeOrPark(node(kBattleForcePage), page == kBattleForce, {w / 2, 0.883f * h});
  placeOrPark(node(kPetPanel), page == kPet, {w / 2, 0.883f * h});
  // The grid is a child of the screen and not of the battle force page, so it does not move with
  // that page. It is hidden, made deaf to touches and moved away on its own, or it would go on
  // taking touches over the other pages. It is null until the person has been drawn, as when the
  // screen opens on the pet.
  if (mBattleForceView) {
    const bool shown = page == kBattleForce;
    mBattleForceView->setVisible(shown);
    mBattleForceView->setScrollViewTouchEnableSwitch(shown);
    mBattleForceView->setPosition(shown ? Point{} : kGridAway);
  }
}

// The choice is stored before anything else: if the person has not been drawn yet, the answer
// arrives later in showPersonInfor, which reads this flag to know which of its two pages to open.
void CheckPlayer::onMenuItemPersonAttributeClicked() {
  mChosenPersonPage = true;
  if (mPersonShown) return setPersonImageIsEnable(kAttributes);
  viewed().reqPersonAttribute(viewed().ownerId(), false, viewed().ownerValue());
}

// Both person pages come from the same record, so the request is the same as for the attributes;
// only the stored choice differs.
void CheckPlayer::onMenuItemPersonBattleForceClicked() {
  mChosenPersonPage = false;
  if (mPersonShown) return setPersonImageIsEnable(kBattleForce);
  viewed().reqPersonAttribute(viewed().ownerId(), false, viewed().ownerValue());
}

// The pet is requested by ids from the person's record. A petId of 0 means there is no pet: a
// message is shown and the current page stays.
void CheckPlayer::onMenuItemPetAttributeClicked() {
  hideTipsAndGod();
  node(kPerson, kEquipArea, kSelectedSlot).setPosition(kSlotAway);
  if (person().petId == 0) return failTip(kTextNoPet);
  if (mPetShown) return setPersonImageIsEnable(kPet);
  viewed().reqCsPetAttribute(person().petId, person().serverId);
}

// The person

void CheckPlayer::bindTips() {
  // Gathers the labels of the equipment tip into the structure that the description functions
  // fill. The two equipment modes use different structures and give some of the same tags other
  // roles, so just the one of the current mode is bound, before any slot can be clicked.
  const auto tipLabel = [this](int tag) { return find<Label>(kPerson, kEquipArea, kEquipTip, tag); };
  if (oneEquipMode()) {
    mEquipmentTip = {tipLabel(1901), tipLabel(1903), tipLabel(1904), tipLabel(1905), {}, tipLabel(1950)};
    for (int hole = 0; hole < EquipInfo::kStoneHoles; ++hole) mEquipmentTip.holeLabels[hole] = tipLabel(1906 + hole);
    return;
  }
  mMultipleEquipTip = {tipLabel(1901), tipLabel(1904), tipLabel(1902), tipLabel(1903), tipLabel(1905), {}, {}, {},
                       tipLabel(1921), tipLabel(1922)};
  // Labels start at 1906, gem icons at 1911, locks at 1916, and 1921 is taken by another label.
  // The blocks lie five apart, so a sixth hole would run into the next block: 1906 + 5 is the
  // first gem icon.
  for (int hole = 0; hole < EquipInfo::kStoneHoles; ++hole) {
    mMultipleEquipTip.holeLabels[hole] = tipLabel(1906 + hole);
    mMultipleEquipTip.gemIcons[hole] = find<Sprite>(kPerson, kEquipArea, kEquipTip, 1911 + hole);
    mMultipleEquipTip.lockIcons[hole] = find<Node>(kPerson, kEquipArea, kEquipTip, 1916 + hole);
  }
}

// Draws both person pages, from the tips to the god panel, and may run again on a new answer. The
// order matters at the start: the equipment icons are placed at the slot positions, which have to
// be read first.
void CheckPlayer::showPersonInfor() {
  bindTips();
  for (int slot = 1; slot <= kSlots; ++slot) {
    mSlotPositions[static_cast<std::size_t>(slot - 1)] = node(kPerson, kEquipArea, slot).getPosition();
  }
  showEquipment();
  showProperties();
  const ack_get_role_data& role = person();
  const RoleTpltCfg* tplt = templateOf(role.templateId);
  label(kPerson, kPersonName).setString(role.name);
  label(kTitle, kTitleName).setString(role.name);
  label(kPerson, kJob).setString(tplt ? tplt->job_name : std::string());
  label(kPerson, kPersonLevel).setString(strFormat("Lv %d", role.level));
  showLastOnlineTimer(role.lastOnlineTime);
  // A constellation without a row and an empty guild name are both shown as the "none" text.
  const ConstellCfgDef* constellation = ConstellationCfg::getCfg(role.constellId);
  label(kAttributesPanel, kConstellation)
      .setString(constellation ? localText(kTextConstellation, constellation->name.c_str(), constellation->star_step,
                                           role.constellVal)
                               : localText(kTextNone));
  label(kAttributesPanel, kGuildName).setString(role.guildName.empty() ? localText(kTextNone) : role.guildName);
  showRoleModel();
  showBattleForcePage();
  // The grid is built before the page is chosen, because setPersonImageIsEnable shows or hides it;
  // a grid made afterwards would lie over the attributes page.
  createBattleForceScrollView();
  setPersonImageIsEnable(mChosenPersonPage ? kAttributes : kBattleForce);
  // From here on the two person tabs switch at once, without a request.
  mPersonShown = true;
  initGuildGad();
}

// Removes the icon of an earlier draw before looking at the item, so a redraw neither stacks icons
// nor leaves one in a slot that is now empty. An itemId of 0 or less is an empty slot.
void CheckPlayer::showEquipment() {
  Node& area = node(kPerson, kEquipArea);
  for (int slot = 0; slot < kSlots; ++slot) {
    area.removeChildByTag(kSlotMenu + 1 + slot);
    const int itemId = viewed().equipment().getItem(slot).itemId;
    if (itemId <= 0) continue;
    const std::string icon = itemText(itemId, "icon") + ".png";
    auto* item = make<MenuItem>(icon, icon, icon, MenuHandler(this, &CheckPlayer::onMenuItemEquipClicked));
    // The tag carries the slot to the click handler, counted from 1: list index 4 gets 30005. The
    // menu bears the same tag, which is how the next draw finds and removes it.
    item->setTag(kSlotMenu + 1 + slot);
    auto* menu = make<Menu>(item);
    menu->setPosition(mSlotPositions[static_cast<std::size_t>(slot)]);
    area.addChild(menu, 0, kSlotMenu + 1 + slot);
  }
}

// Tags do not follow the order of the record (maxHp is 1818, between 1812 and 1813 in this list).
// Hit, dodge and crit are shown times ten, the rest as they are; maxHp is printed as a 64-bit
// number.
void CheckPlayer::showProperties() {
  const ack_get_role_data& role = person();
  const std::pair<int, std::string> labels[] = {{1809, number(role.strength)},
                                                {1810, number(role.intelligence)},
                                                {1811, number(role.physique)},
                                                {1812, number(role.capacity)},
                                                {1818, strFormat("%lld", static_cast<long long>(role.maxHp))},
                                                {1813, number(role.attack)},
                                                {1814, number(role.defence)},
                                                {1815, tenths(role.hit)},
                                                {1816, tenths(role.dodge)},
                                                {1817, tenths(role.crit)},
                                                {1891, number(role.critDamage)},
                                                {1892, number(role.holyDamage)},
                                                {1893, number(role.tenacity)},
                                                {1894, number(role.holyDefence)},
                                                {1895, number(role.critResist)}};
  for (const auto& [tag, text] : labels) label(kAttributesPanel, tag).setString(text);
  const BattleProp props = battlePropsOf(role);
  // The force is computed here from the attributes shown, not read from the record.
  label(kPerson, kForce, kForceValue).setString(number(calcObjBattleForce(&props)));
  label(kPerson, kPlayerId).setString(number(role.roleId));
}

// Repeats the figures of the attributes page under other tags, so a change in how a figure is
// shown has to be made in both. Note that 11 is crit and 12 is dodge.
void CheckPlayer::showBattleForcePage() {
  const ack_get_role_data& role = person();
  const RoleTpltCfg* tplt = templateOf(role.templateId);
  const BattleProp props = battlePropsOf(role);
  const std::pair<int, std::string> labels[] = {{1, role.name},
                                                {2, number(role.roleId)},
                                                {3, number(role.level)},
                                                {4, tplt ? tplt->job_name : std::string()},
                                                {5, role.guildName.empty() ? localText(kTextNone) : role.guildName},
                                                {7, strFormat("%lld", static_cast<long long>(role.maxHp))},
                                                {8, number(role.attack)},
                                                {9, number(role.defence)},
                                                {10, tenths(role.hit)},
                                                {12, tenths(role.dodge)},
                                                {11, tenths(role.crit)},
                                                {13, number(role.strength)},
                                                {14, number(role.intelligence)},
                                                {15, number(role.physique)},
                                                {16, number(role.capacity)},
                                                {17, number(role.critDamage)},
                                                {18, number(role.tenacity)},
                                                {19, number(role.critResist)},
                                                {20, number(role.holyDamage)},
                                                {21, number(role.holyDefence)},
                                                {22, number(calcObjBattleForce(&props))}};
  for (const auto& [tag, text] : labels) label(kBattleForcePage, tag).setString(text);
}

// The argument is the time passed, in seconds, not a moment. Zero or less means online now; a
// single second, about 0.00001 day, is already past the first limit and reads as today. Units are
// whole and cut: 864000 seconds are 10 days, shown as 1 week, and 45 days are shown as 1 month.
void CheckPlayer::showLastOnlineTimer(int seconds) {
  const double days = seconds / 86400.0;
  const int whole = static_cast<int>(days);
  std::string text;
  if (days < 1e-7) {
    text = localText(kTextOnline);
  } else if (days < 1) {
    text = localText(kTextToday);
  } else if (days < 7) {
    text = localText(kTextDays, whole);
  } else if (days < 30) {
    text = localText(kTextWeeks, whole / 7);
  } else {
    text = localText(kTextMonths, whole / 30);
  }
  label(kAttributesPanel, kLastOnline).setString(text);
}

// Builds the model from the ground up: body, weapon with its enchantment, awakening effect, wings,
// glow, mount. The old model is removed first, so without a usable template the holder is left
// empty.
void CheckPlayer::showRoleModel() {
  const ack_get_role_data& role = person();
  Node& holder = node(kPerson, kModelHolder);
  holder.removeAllChildren();
  const RoleTpltCfg* tplt = templateOf(role.templateId);
  if (!tplt) return;
  ObjJob job = tplt->job;
  // Without a fashion the player wears the whole-body fashion that every character of the job starts in.
  int resource = ItemCfg::readInt(WardrobeMgr::getOriginalFashion(tplt->job, tplt->sex), "res_id", tplt->res_id);
  // The town fashion goes before the body fashion. The look's own job replaces the character's for
  // the weapon, the enchantment and the awakening effect, except that a look for any job keeps the
  // character's. The wings go by the template's job in either case.
  const bool looks = role.townFashionId != 0 || role.bodyFashionId != 0;
  if (looks) {
    const int item = role.townFashionId > 0 ? role.townFashionId : role.bodyFashionId;
    resource = ItemCfg::readInt(item, "res_id", resource);
    job = static_cast<ObjJob>(ItemCfg::readInt(item, "job", kDefaultLookJob));
    if (job == ObjJob::Any) job = tplt->job;
  }
  Graph* model = Graph::create(resource, ObjType::Role, 0);
  model->loadAnimate();
  model->createRoleSkeletonDataCopy(0);
  model->runAnimation("stand", true, false);
  // Turned only if needed, so that the model faces left whichever way its resource was drawn.
  if (!model->isFaceLeft()) model->flipxGraph();
  // A town fashion is shown without weapon and enchantment. Otherwise the weapon fashion goes
  // before the weapon worn in the slot, and a model id of 0 leaves the weapon as it is, while the
  // enchantment is still looked up.
  if (role.townFashionId <= 0) {
    const int weapon = role.weaponFashionId > 0
                           ? role.weaponFashionId
                           : PlayerEquip::weaponModelOf(viewed().equipment().getItem(kWeaponSlot).itemId);
    if (weapon != 0) model->changeCloth(BodyPart::Weapon, weapon, job);
    if (const int enchant = WeaponEnchantCfg::getResourcesId(role.enchantId, role.enchantLvl, job)) {
      model->startWeaponEnchant(enchant);
    }
  }
  RoleAwakeAddtionInfo awake;
  // The resource row is checked here because its animation name is read through the pointer below.
  // The effect goes in at depth -1, behind the body.
  if (RoleAwakeCfg::getRoleAwakeInfo(job, role.awakeLvl, awake) && ResCfg::getCfg(awake.resid)) {
    model->removeChildByTag(kModelEffect);
    Graph* effect = Graph::create(awake.resid, ObjType::UIEffect);
    effect->loadAnimate();
    model->addChild(effect, -1, kModelEffect);
    effect->runAnimation(ResCfg::getCfg(awake.resid)->getAnimationName(), true, false);
  }
  if (const int wings = WingsInforCfg::getResIDByWingsidAndDyeinid(role.wingsId, role.wingsDyeId)) {
    model->startShowWingsEffect(wings, tplt->job, tplt->sex);
  }
  if (const int glow = WingsStageCfg::getWingsRefinementResID(role.wingsRefineLvl)) {
    model->showWingsRefinementEffect(glow);
  }
  if (role.mountId > 0) model->showRoleMountEffect(role.mountId);
  holder.addChild(model);
}

// Without a guild the panel says so. With a guild but no god for its level and rank, the texts and
// the icon stay as they were.
void CheckPlayer::initGuildGad() {
  const ack_get_role_data& role = person();
  if (role.guildName.empty()) {
    label(kGod, kGodName).setString(localText(kTextNoGuild));
    label(kGod, kGodText).setString(localText(kTextNoGuildGod));
    return;
  }
  const GuildGadDef* god = GuildCfgMgr::getGadDef(role.guildLvl, role.guildRank);
  if (!god) return;
  label(kGod, kGodName).setString(god->name);
  std::string text;
  // The description keeps its lines apart with "|": "a|b" becomes two lines, each ended by a line
  // break.
  for (const String& part : String(god->desc).split("|")) text += part.str() + "\r\n";
  label(kGod, kGodText).setString(text);
  sprite(kPerson, kEquipArea, kGodIcon).setImage(strFormat("%s.png", god->icon.c_str()));
}

// Hiding comes first, since it parks the god panel too; placing the panel before it would close it
// at once.
void CheckPlayer::onMenuItemGuildGadClick() {
  hideTipsAndGod();
  node(kGod).setPosition({World::getWidth() / 2 + 10, World::getHeight() / 2 + 35});
}

// Tips

void CheckPlayer::setEquipDescTipsHide() {
  // The selection mark goes away with the tips, as it marks the slot whose tip is open. The god
  // panel is left alone here; hideTipsAndGod takes it as well.
  for (const int tag : {kEquipTip, kFashionTip, kFashionBonus, kSelectedSlot}) park(node(kPerson, kEquipArea, tag));
}

void CheckPlayer::hideTipsAndGod() {
  setEquipDescTipsHide();
  park(node(kGod));
}

// The tag gives the slot back: 30005 - 30000 = 5, which is index 4 in the equipment list. The
// tip's kind follows from the part of the item, not from the slot, and is filled before placeTip
// measures its back and brings it into view.
void CheckPlayer::onMenuItemEquipClicked(Node* sender) {
  setEquipDescTipsHide();
  const int slot = sender->getTag() - kSlotMenu;
  if (slot < 1 || slot > kSlots) return;
  const EquipInfo info = viewed().equipment().GetEquipInfo(slot - 1);
  const bool fashion = info.part == kFashionPart;
  if (fashion) {
    label(kPerson, kEquipArea, kFashionTip, kFashionName).setString(itemText(info.itemId, "name"));
    label(kPerson, kEquipArea, kFashionTip, kFashionJob)
        .setString(localText(kTextJobPrefix) + itemText(info.itemId, "job_name"));
    label(kPerson, kEquipArea, kFashionTip, kFashionDesc)
        .setString(ItemCfg::getCfg(info.itemId) ? ItemCfg::getCfg(info.itemId)->shownDesc() : std::string());
  } else if (oneEquipMode()) {
    showEquipmentDesc(info, mEquipmentTip);
    showBaptizedesc(BagTools::initBaptizeData(info), find(kPerson, kEquipArea, kEquipTip, kBaptize));
  } else {
    // The tip is written for the inspected person's template and level, not for those of the
    // player who looks.
    showMultipleEquipmentDesc(info, mMultipleEquipTip, person().templateId, person().level, true);
  }
  placeTip(slot, fashion);
  park(node(kGod));
}

void CheckPlayer::placeTip(int slot, bool fashion) {
  Node& tip = node(kPerson, kEquipArea, fashion ? kFashionTip : kEquipTip);
  // Both tips are moved away first, since the one opened before may be of the other kind.
  node(kPerson, kEquipArea, kEquipTip).setPosition(kTipsAway);
  node(kPerson, kEquipArea, kFashionTip).setPosition(kTipsAway);
  const Size size =
      node(kPerson, kEquipArea, fashion ? kFashionTip : kEquipTip, fashion ? kFashionTipBack : kEquipTipBack)
          .getContentSize();
  const Size marker = node(kPerson, kEquipArea, 1).getContentSize();
  const Point place = mSlotPositions[static_cast<std::size_t>(slot - 1)];
  node(kPerson, kEquipArea, kSelectedSlot).setPosition(place);
  // With centred anchors the tip's side touches the slot's side. For a tip of 300 by 400 and a
  // slot of 80 by 80, dx is 190. In slots 1, 2, 6 and 7 dy is -160, so the top edges are level and
  // the tip hangs down; in the others dy is 240 and the tip stands above the slot. Slots 1 to 5
  // have it on the right, 6 to 10 on the left. Slot 1 gives the size for all of them.
  const float dx = (size.width + marker.width) / 2;
  const bool level = slot <= 2 || slot == 6 || slot == 7;
  const float dy = level ? -(size.height - marker.height) / 2 : (size.height + marker.height) / 2;
  // Above the equipment icons, which are added at depth 0.
  tip.setDepth(1);
  tip.setPosition({place.x + (slot <= 5 ? dx : -dx), place.y + dy});
}

// A toggle: a second press parks the panel and the selection mark. Opening puts the mark on slot
// 10 and adds up the bonuses anew.
void CheckPlayer::onMenuItemFashionDescClicked() {
  Node& panel = node(kPerson, kEquipArea, kFashionBonus);
  if (!isParked(panel)) {
    park(panel);
    return park(node(kPerson, kEquipArea, kSelectedSlot));
  }
  panel.setPosition({133, -119});
  panel.setDepth(10);
  node(kPerson, kEquipArea, kSelectedSlot).setPosition(mSlotPositions[kSlots - 1]);
  std::map<std::string, int> sums;  // by name, in ascending byte order
  // Bonuses of the same name are merged: two fashions with 10 and 15 of one attribute give a
  // single line with +25. A fashion without a row adds nothing.
  for (const int fashion : viewed().getPlayerFashions()) {
    if (const ItemCfgDef* item = ItemCfg::getCfg(fashion)) {
      for (const addValueDesc& each : BagTools::getAddValueDesc(*item)) sums[each.text] += each.value;
    }
  }
  // Wardrobe levels add up: level 3 brings the bonuses of 1, 2 and 3, and level 0 brings none.
  for (int level = 1; level <= person().wardrobeLvl; ++level) {
    for (const addValueDesc& each : wardrobeBonuses(level)) sums[each.text] += each.value;
  }
  std::string lines;
  for (const auto& [name, sum] : sums) lines += name + strFormat("+%d", sum) + "\n";
  label(kPerson, kEquipArea, kFashionBonus, kFashionBonusText).setString(lines);
}

// The battle force by its parts

void CheckPlayer::createBattleForceScrollView() {
  // The number of cells is fixed when the view is made, so a new answer replaces the whole view.
  // The old one has to leave the screen first, or both would be drawn.
  if (mBattleForceView) mBattleForceView->removeFromParent();
  const auto& parts = RoleBattleFoceMgr::current().other().parts;
  mBattleForceView =
      HorizontalScrollView::create(&node(kGridPlace, kGridParent), {820, 100}, {160, 45},
                                   static_cast<int>(parts.size()), 4, 2, "Activity_Arrow.png", "Activity_Arrow.png", 8);
  mBattleForceView->setArrowScale(0.65f);
  // The screen fills the cells and hears their touches through the callbacks below.
  mBattleForceView->setDelegate(this);
  addChild(mBattleForceView);
}

void CheckPlayer::createContainerContent(ScrollViewBase* view, Node* cell, int index) {
  const auto& parts = RoleBattleFoceMgr::current().other().parts;
  // The callbacks name their view, and an index is good only within the parts held now. A part
  // without a row still shows its value, with an empty name.
  if (view != mBattleForceView || index < 0 || index >= std::ssize(parts)) return;
  const BattleForceInfo& part = parts[static_cast<std::size_t>(index)];
  const RoleBattleForceCfgDef* row = RoleBattleForceCfg::getRoleBattleForceCfgDefBy_index(part.index);
  // The name ends before the value's frame begins, and the frame holds seven figures, a part of a hero far on in
  // play; it ends well before the next cell's name.
  addLabel(*cell, row ? row->battleName : std::string(), 22, {-100, 0}, kPartNameColor, {0, 0.5f}).setMaxWidth(62);
  // The name starts at -100 and is at most 62 wide, so it ends at -38; the frame, 112 wide and
  // centred on 24, begins at -32. Changing one of these numbers means checking the others. The
  // figures are kept to 104, inside the frame.
  auto* frame = make<NineSlice>("GuildLableBG.png", Size(112, 35));
  frame->setPosition(24, 0);
  cell->addChild(frame);
  addLabel(*cell, number(part.value), 22, {24, 0}, kPartValueColor).setMaxWidth(104);
}

void CheckPlayer::onPointAndTouchDownClickCallBack(ScrollViewBase* view, int index, Node* button) {
  const auto& parts = RoleBattleFoceMgr::current().other().parts;
  if (view != mBattleForceView || index < 0 || index >= std::ssize(parts) || !button) return;
  const RoleBattleForceCfgDef* row =
      RoleBattleForceCfg::getRoleBattleForceCfgDefBy_index(parts[static_cast<std::size_t>(index)].index);
  // Cells go four to a row: the two on the left have the tip to their right, the two on the right
  // to their left, so that it stays towards the middle. Index 5 is in column 1 and its tip goes
  // right.
  const Point at = button->getWorldPosition() + Point(index % 4 < 2 ? 200.f : -200.f, 90);
  setBattleForceTips(row ? row->desc : std::string(), at);
}

// The tip is shown just while the finger is down: a release on the cell, a drag and a release
// outside it all clear the text and move it away.
void CheckPlayer::onPointAndClickCallBack(ScrollViewBase*, int, Node*) { setBattleForceTips("", kGridAway); }
void CheckPlayer::onPointAndDragInsideClickCallBack(ScrollViewBase*, Node*) { setBattleForceTips("", kGridAway); }
void CheckPlayer::onPointAndTouchUpOutsideClickCallBack(ScrollViewBase*, Node*) { setBattleForceTips("", kGridAway); }

void CheckPlayer::setBattleForceTips(const std::string& text, Point position) {
  Node& tip = node(kForceTip);
  under(tip).label(kForceTipText).setString(text);
  tip.setPosition(position);
  tip.setDepth(10000);
}

// The pet

void CheckPlayer::showPetInfor() {
  // The star bar is made once and kept, because this method runs again with each pet answer. It
  // has to exist before setPetDetailsUI, which sets its filling. The caption, the place and the
  // number are raised so that the bar in the same group does not cover them.
  Node& star = node(kPetPanel, kStar);
  if (!mStarProgress) {
    mStarProgress = UIMgr::createCProgressTimer("PetStarProgress", under(star).node(kStarPlace).getPosition(), &star);
    for (const int tag : {kStarCaption, kStarPlace, kStarNumber}) under(star).node(tag).setDepth(1);
  }
  setPetDetailsUI();
  setPersonImageIsEnable(kPet);
  mPetShown = true;
}

// Draws the pet as far as its rows are known. Without a row for the kind, the name is empty, the
// quality is 1 and the maximum level is just the added part; without a monster row there is no
// model and the growth image stays as it was.
void CheckPlayer::setPetDetailsUI() {
  const obj_check_pet_prop& pet = viewed().pet();
  Node& panel = node(kPetPanel);
  TagAccess at(&panel);
  at.node(kPetModel).removeAllChildren();
  const PetCfgDef* kind = PetCfg::getCfg(pet.templateId);
  const MonsterCfgDef* monster = kind ? MonsterCfg::getCfg(kind->getMonsterTpltID()) : nullptr;
  if (monster) {
    Graph* model = Graph::create(monster->resID, ObjType::UIEffect, 0);
    model->loadAnimate();
    model->runAnimation("stand", true, false);
    // Lowered by half the height of its box: a box 120 high puts the model at -60.
    model->setPosition({0, -model->getBoundingBox().size.height / 2});
    at.node(kPetModel).addChild(model);
    const std::string growth = PetCfg::getPetGrowthTypeImage(monster->getGrowthType());
    if (!growth.empty()) at.sprite(kPetGrowthImage).setImage(growth);
  }
  const int quality = kind ? kind->getQua() : 1;
  const Color colour = UIMgr::getColorfromInI(quality);
  Label& name = at.label(kPetNameGroup, kPetName);
  name.setString(kind ? kind->name : std::string());
  name.setColor(colour);
  at.label(kPetQuality).setString(petQualityText(quality));
  at.label(kPetQuality).setColor(colour);
  at.label(kPetNameGroup, kPetLevel).setString(strFormat("Lv%d", pet.level));
  at.label(kPetGrowth).setString(number(pet.growth));
  at.label(kPetGrowth).setColor(colour);
  // The kind's own maximum plus what this pet has gained: 60 and 5 give 65.
  at.label(kPetMaxLevel).setString(number((kind ? kind->getMaxlvl() : 0) + pet.maxLvlAdded));
  at.label(kPetMaxLevel).setColor(colour);
  const std::pair<int, int> figures[] = {
      {1305, pet.maxHp},
      {1306, pet.attack},
      {1307, pet.defence},
      {1308, static_cast<int>(pet.hit * 10)},
      {1309, static_cast<int>(pet.dodge * 10)},
      {1310, static_cast<int>(pet.crit * 10)},
      {1311, pet.attribute4},
      {1312, pet.attribute2},
      {1313, pet.attribute3},
      {1314, pet.attribute1},
      {2310, pet.critDamage},
      {2311, pet.tenacity},
      {2312, pet.critResist},
      {2313, pet.holyDamage},
      {2314, pet.holyDefence},
      {kAttributeSum, pet.attribute1 + pet.attribute2 + pet.attribute3 + pet.attribute4}};
  // The four base attributes are not in the order of their tags: 1311 takes attribute4 and 1314
  // takes attribute1. Their sum goes to a label of its own.
  for (const auto& [tag, value] : figures) at.label(tag).setString(number(value));
  BattleProp props = battlePropsOf(pet);
  at.label(kPetForce, kPetForceValue)
      .setString(number(static_cast<int>(static_cast<float>(calcObjBattleForce(&props)) * kPetForceShare)));
  setPetSkillIcon();
  // The bar shows the progress within the current ten stars, while the number shows them all: 23
  // stars fill it to about 30 percent, and 20 leave it empty.
  if (mStarProgress) mStarProgress->setPercentage(static_cast<float>(pet.star % 10) / 10 * 100);
  Label& star = at.label(kStar, kStarNumber);
  star.setString(number(pet.star));
  star.setDepth(10);
  outline(star);
  at.label(kPetMerge).setString(localText(kTextMerge, pet.mergeLvl));
}

// Old touch buttons are removed before new ones are added, so a redraw does not leave one that
// answers for a skill the pet no longer has. The frames and level labels belong to the layout and
// are only shown or hidden: hidden where the list is shorter than three or the skill has no row.
void CheckPlayer::setPetSkillIcon() {
  const obj_check_pet_prop& pet = viewed().pet();
  Node& panel = node(kPetPanel);
  for (int k = 0; k < kSkills; ++k) panel.removeChildByTag(kFirstSkillButton + k);
  for (int k = 0; k < kSkills; ++k) {
    Sprite& frame = under(panel).sprite(kFirstSkillFrame + k);
    Label& level = under(panel).label(kFirstSkillLevel + k);
    const SkillCfgDef* skill =
        k < std::ssize(pet.skillIds) ? SkillCfg::getCfg(pet.skillIds[static_cast<std::size_t>(k)]) : nullptr;
    frame.setVisible(skill != nullptr);
    level.setVisible(skill != nullptr);
    if (!skill) continue;
    frame.setImage(skill->SkillIcon);
    // The last three digits of a skill id are its level: 12003 shows 3.
    level.setString(number(pet.skillIds[static_cast<std::size_t>(k)] % 1000));
    level.setDepth(10);
    outline(level);
    CItemButton* button = CItemButton::create("PetUI_SkillFrame.png", "0", kUiFont, 20, color::kWhite);
    button->setTouchPriority(kSkillPriority);
    // Fully transparent: the frame below is what the player sees, and the button just takes its
    // touches. Its tag carries the index of the skill.
    button->setOpacity(0);
    button->setTag(kFirstSkillButton + k);
    button->setPosition(frame.getPosition());
    button->addHandler(ControlEvent::TouchDown, {this, &CheckPlayer::setSkillDesc}, "setSkillDesc");
    // Both kinds of release are heard, or the tip would stay open after the finger slid off the
    // button.
    button->addHandler(ControlEvent::TouchUpInside | ControlEvent::TouchUpOutside, {this, &CheckPlayer::hideSkillDesc},
                       "hideSkillDesc");
    panel.addChild(button);
  }
}

void CheckPlayer::setSkillDesc(Node* sender) {
  // 10003 - 10001 = 2, the third skill. The list is read again here, so the index is checked
  // against its present length.
  const int k = sender->getTag() - kFirstSkillButton;
  const obj_check_pet_prop& pet = viewed().pet();
  if (k < 0 || k >= std::ssize(pet.skillIds)) return;
  const SkillCfgDef* skill = SkillCfg::getCfg(pet.skillIds[static_cast<std::size_t>(k)]);
  if (!skill) return;
  Node& tip = node(kPetPanel, kSkillTip);
  // The button and the tip are both children of the pet panel, so the button's position can be
  // used as it is. The tip then grows from 0.3 to full size in a quarter of a second.
  tip.setPosition({sender->getPositionX() - 200, sender->getPositionY() + 110});
  tip.setScale(0.3f);
  under(tip).label(kSkillName).setString(skill->Name);
  under(tip).label(kSkillDesc).setString(skill->Desc);
  tip.runAction(act::scaleTo(0.25f, 1.0f));
}

void CheckPlayer::hideSkillDesc(Node*) {
  Node& tip = node(kPetPanel, kSkillTip);
  // A quick release comes while the tip is still growing; the action is stopped so that it does
  // not run on in the parked tip.
  tip.stopAllActions();
  park(tip);
}
