// The panels of a tapped grid, and what their buttons do.

#include <algorithm>

#include "common/Json.h"
#include "common/Log.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/event/ActivityCfg.h"
#include "config/pet/PetCfg.h"
#include "config/role/ItemCfg.h"
#include "config/role/MountsCfg.h"
#include "config/role/RewardTables.h"
#include "config/role/SynthesisCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "core/World.h"
#include "core/item/BackBag.h"
#include "core/role/MainRole.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/activity/Activity.h"
#include "features/bag/Bag.h"
#include "features/bag/BagItemsUI.h"
#include "features/bag/BagTools.h"
#include "features/bag/BagUI.h"
#include "features/guide/Guide.h"
#include "features/soulstar/SoulStar.h"
#include "features/wing/Wing.h"
#include "hooks/ElectionEvents.h"
#include "hooks/Events.h"
#include "hooks/FunEvents.h"
#include "hooks/MerchantEvents.h"
#include "protocol/messages/Bag.h"
#include "tcp/Tcp.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/widgets/ForceGuidanceTips.h"

using namespace engine;

namespace {

// Tags of nodes, not counts. They are passed as a path, the panel first and then its child, so
// each must equal the tag that the panel's layout gives that node. kStretched lies under
// kMaterialStretch and, in the gift's panel, under kGiftStretch.
enum Material {
  kMaterialPanel = 1500,
  kMaterialName = 1501,
  kFirstText = 1502,
  kSecondText = 1503,
  kActionMenu = 1505,
  kActionButton = 1506,
  kActionCaption = 1507,
  kSellCaption = 1508,
  kMaterialBackground = 1510,
  kTextTop = 1511,
  kSeparator = 1512,
  kUnderText = 1513,
  kSellMenu = 1515,
  kSellButton = 1516,
  kMaterialStretch = 1520,
  kStretched = 1000,
};
constexpr int kGridFrame = 1300;  ///< of the bag's screen: the frame round the grid and Tidy
enum Gift {
  kGiftPanel = 1800,
  kGiftName = 1801,
  kContents = 1802,
  kLevel = 1803,
  kGiftMenu = 1804,
  kOpenButton = 1805,
  kKind = 1806,
  kGiftBackground = 1810,
  kLevelCaption = 1811,
  kOpenCaption = 1812,
  kAllCaption = 1813,
  kAllButton = 1820,
  kGiftStretch = 1830,
  kUnderContents = 1832,
};
/// The tabs of the equipment screen that the bag opens.
enum EquipTab { kStrengthenTab = 1, kPromoteTab = 2, kInlayTab = 3, kComposeTab = 4, kBaptizeTab = 6 };

// Values of the "type" field of the item table. Some types have no name here and stand as bare
// numbers in the switches below, such as 18, 21, 25, 27, 32 and 38 to 40; search for the number
// too before changing how a type behaves.
enum ItemKind {
  kEquipment = 1,
  kPotion = 2,
  kMaterial = 3,
  kGift = 4,
  kGem = 5,
  kPrint = 6,
  kPetEgg = 8,
  kStrengthenMaterial = 9,
  kSellOnly = 10,
  kPetBook = 12,
  kPetFood = 13,
  kTicket = 14,
  kRenameCard = 16,
  kFashion = 19,
  kStone = 22,
  kWingItem = 26,
  kWingPart = 28,
  kWingFeather = 29,
  kMountItem = 31,
  kWingUpgrade = 34,
  kVoteItem = 35,
  kSoulStarItem = 37,
  kOwnGift = 99,
};
enum TextId {
  kTextCompose = 11005,
  kTextMaterial = 11006,
  kTextUse = 11018,
  kTextSell = 11019,
  kTextSellOnly = 11020,
  kTextUseAll = 11021,
  kTextTooManyPets = 11022,
  kTextInlay = 11663,
  kTextRename = 66061,
  kTextOpen = 66154,
  kTextNoTicketUse = 66155,
  kTextWear = 66231,
  kTextWearAll = 66232,
  kTextStrengthen = 60043,
  kTextBaptize = 12637,
  kTextRewards = 66689,
  kTextRewardSeparator = 66637,
  kTextNoRecipe = 66671,
  kTextLevelNeeded = 68523,
  kTextCatcherClosed = 10853,
  kTextWingOwned = 68312,
  kTextGiftGuide = 68272,
};
constexpr int kMaxPets = 50;
constexpr int kCatcherActivity = 44;
constexpr int kGuildLeader = 1;
constexpr float kTextWidth = 180;
constexpr float kTextFontSize = 18;
constexpr float kPanelWidth = 210;

BackBag& theBag() { return *World::mMainRole->mBackBag; }
int playerLevel() { return World::mMainRole->getLvl(); }

// Lays the text out in a temporary label of fixed width and open height, so the height follows
// from the wrapped lines. The result fits a panel's label only while that label uses the same font
// and size.
float measuredHeight(const std::string& text, float* width = nullptr) {
  Label measure(text, kUiFont, kTextFontSize, {kTextWidth, 0});
  if (width) *width = measure.getContentSize().width;
  return measure.getContentSize().height;
}

void setEnabled(MenuItem& item, bool enabled) {
  if (item.isEnabled() != enabled) item.setEnabled(enabled);
}

// The types for which the gift panel shows a level and a use button. kSellOnly uses that panel too
// but is left out on purpose, as setgiftShow then turns the button into a sale. A type added here
// needs its own case in kindText, or it gets the text meant for 38 to 40.
bool isKnownGift(int type) {
  static constexpr int kKinds[] = {2, 4, 7, 8, 11, 12, 13, 19, 21, 26, 28, 29, 31, 33, 34, 35, 37, 38, 39, 40, 99};
  return std::ranges::find(kKinds, type) != std::end(kKinds);
}

int kindText(int type) {
  switch (type) {
    case 4:
    case 21:
    case 99: return 11012;
    case 7:
    case 11: return 11013;
    case 8: return 11014;
    case 2: return 11015;
    case 12: return 11016;
    case 13: return 11017;
    case 19: return 66230;
    case 26: return 68311;
    case 28: return 68316;
    case 29: return 68361;
    case 31: return 68432;
    case 33: return 68431;
    case 34: return 68445;
    case 35: return 68456;
    case 37: return 68539;
    default: return 68581;  // 38 to 40
  }
}

/// The rewards that a gift lists: its own, then those of the hero's job and sex.
std::string rewardList(const ItemCfgDef& item) {
  const MainRole& role = *World::mMainRole;
  const std::string own = item.ReadStr("oitems");
  // The field's name is built from the two numbers: job 1 and sex 2 read "jobpackage12".
  const std::string job =
      item.ReadStr(Utils::makeStr("jobpackage%d%d", static_cast<int>(role.getJob()), static_cast<int>(role.getSex())));
  // The separator goes in only when both parts exist: "a" and "b" give "a;b", while "a" alone
  // stays "a", so no empty command reaches the split.
  const std::string joined = !own.empty() && !job.empty() ? own + ";" + job : own.empty() ? job : own;
  std::vector<ItemGroup> items;
  RewardStruct totals;
  rewardsCmds2ItemArray(StrSpilt(joined, ";"), items, totals);
  std::vector<std::string> lines;
  reward2MailFormat(totals, items, &lines, nullptr, true);
  if (lines.empty()) return {};
  std::string text = localText(kTextRewards);
  // The last line is added after the loop, so three lines get two separators. The empty list has
  // returned above, which back() relies on.
  for (size_t index = 0; index + 1 < lines.size(); ++index) text += lines[index] + localText(kTextRewardSeparator);
  return text + lines.back();
}

/// The "gift" of an item's own data, or null.
bool ownGift(const std::string& instanceData, Json::Value& gift) {
  Json::Value root;
  // Data that does not parse, is empty or is no object ends here with `gift` untouched. Further
  // down `gift` is overwritten before it is checked, so callers may read it only after a true
  // result.
  if (!parseJson(instanceData, root) || root.empty() || !root.isObject()) return false;
  gift = root["gift"];
  return gift.isObject();
}

/// The level that a guidance row opens at; false when there is none, and the check then lets the player through.
bool levelOfGuidance(const std::string& name, int& level) {
  const Newguidance* row = NewguidanceCfg::getCfgByName(name);
  if (!row) {
    Log::warn("no guidance row {}", name);
    return false;
  }
  level = row->level;
  return true;
}

/// The limits that keep a detail panel of up to `top - bottom` in height between those two heights of the grid's layer:
/// a panel hangs from its top kPanelDrop below its grid's centre (rows 0 and 1) or ends there (rows 2 and 3).
constexpr BagItemsUI::PanelLimits limitsWithin(float bottom, float top) {
  BagItemsUI::PanelLimits limits{};
  for (int row = 0; row < 4; ++row) {
    // The centre of row 0 lies one half grid below the layer's top, and each further row lies two
    // half grids lower: the factors are 1, 3, 5 and 7.
    const float from =
        BagItemsUI::kHeight - static_cast<float>(2 * row + 1) * BagItemsUI::kHalfGrid - BagItemsUI::kPanelDrop;
    // The first number is the room in the direction in which the panel extends, the second the
    // room behind it. With `from` at 400 and the bounds 8 and 488, an upper row gets 392 and 88,
    // and a lower row 88 and 392.
    limits[row] =
        row < 2 ? BagItemsUI::PanelLimit{from - bottom, top - from} : BagItemsUI::PanelLimit{top - from, from - bottom};
  }
  return limits;
}

/// The panels of materials, gems and gifts stay inside the grid's layer, and so inside the bag's frame: the grid's
/// scroll view cuts off what lies outside it.
constexpr BagItemsUI::PanelLimits kPanelsInsideTheFrame = limitsWithin(8, 488);

}  // namespace

void BagItemsUI::getStoneProperty(const ItemCfgDef& gem, std::string& name, std::string& value) {
  BagTools::getStoneProperty(gem, name, value);
}

void BagItemsUI::showDetails(int index) {
  // The grid must hold an item that has a row in the table, as the row is used at once.
  const ItemCfgDef& item = *ItemCfg::getCfg(theBag().getItem(index).itemId);
  const int type = item.ReadInt("type");
  static constexpr int kMaterials[] = {3, 6, 9, 14, 16, 18, 22, 25, 27, 28, 32, 37};
  if (type == kEquipment) return showEquipmentTip(index);
  // Types 28 and 37 are in this list and in isKnownGift as well. The material test comes first, so
  // a tap on them shows the material panel and not the gift's. A type in neither list, and not
  // equipment, a gem or sell-only, shows nothing.
  const bool isMaterial = std::ranges::find(kMaterials, type) != std::end(kMaterials);
  if (isMaterial || type == kGem) {
    // The layout comes first because it sets the background's height, which showPanelAt needs to
    // keep the panel inside the frame.
    setMaterialLayout(item, isMaterial);
    setMaterialShow(item, isMaterial);
    auto& background = child<NineSlice>(kMaterialPanel, kMaterialBackground);
    return showPanelAt(node(kMaterialPanel), background.getContentSize(), index);
  }
  if (isKnownGift(type) || type == kSellOnly) {
    const ItemGroup& grid = theBag().getItem(index);
    setGiftLayout(item, grid.count, grid.text);
    setgiftShow(item, grid.count, grid.text);
    showPanelAt(node(kGiftPanel), node(kGiftPanel, kGiftBackground).getContentSize(), index);
  }
}

void BagItemsUI::showPanelAt(Node& panel, Size size, int index, std::optional<BagTools::PanelSide> side) {
  // The point is looked up by the index in the whole bag, while the row is counted within its
  // page. The column is taken from the whole index, which holds on later pages only while a page
  // consists of full rows.
  Point place = mGridPositions[index];
  BagTools::hangPanel(place, index % kGridsPerPage / kColumns, side.value_or(BagTools::panelSideOf(index % kColumns)),
                      size, kPanelsInsideTheFrame);
  panel.setPosition(place);
}

void BagItemsUI::showEquipmentTip(int index) {
  BagUI* screen = bag();
  if (!screen) return;
  const ItemGroup& grid = theBag().getItem(index);
  EquipInfo info;
  GetEquipInfo(grid, info);
  // Part 10 is the fashion: it has a tip node of its own, 10 lower than the one for other
  // equipment, and is filled by another call.
  const bool isFashion = info.part == 10;
  const Size size{240, isFashion ? 280.f : 290.f};
  // The tip belongs to the bag's screen and not to this grid, so its place is worked out from the
  // page's grid centre plus an offset instead of being read from mGridPositions.
  Point place = BagTools::gridCentre(index % kGridsPerPage) + Point(395, -235);
  setPostion(place, index % kGridsPerPage / kColumns, index % kColumns, size);
  screen->mIsWornEquipTip = false;

  if (BagTools::isOneEquipMode()) {
    screen->setTipsShowImage(false);
  } else {
    screen->setMultipleTipsShowImage(false);
    std::vector<int>& drops = MainUI::mNewDropEquipIds;
    if (const auto found = std::ranges::find(drops, grid.itemId); found != drops.end()) {
      // The mark of a new drop is put on the last grid that holds the item, not on the tapped one,
      // so the same grid is sought here: with the item in grids 4 and 9, a tap on either clears
      // grid 9.
      int last = -1;
      for (int other = 0; other < theBag().getCapacity(); ++other) {
        if (theBag().getItem(other).itemId == grid.itemId) last = other;
      }
      screen->delNewDropEquipTips(last);
      drops.erase(found);
      // The general flag falls only with the last drop; others not yet looked at keep it up.
      if (drops.empty()) MainUI::mHasNewDropEquip = false;
    }
  }
  Node* tip = nullptr;
  if (isFashion) {
    screen->setFashionShowImage(info, true);
    tip = screen->find(1700, 1710, 1500);
  } else {
    screen->setEquipmentDesc(info, false);
    tip = screen->equipTipNode();
  }
  if (tip) tip->setPosition(place);
}

// The first text, the second, and whether there is only one.
std::pair<std::string, std::string> BagItemsUI::materialTexts(const ItemCfgDef& item, bool isMaterial,
                                                              bool* single) const {
  *single = false;
  const std::string desc = item.ReadStr("desc");
  if (!isMaterial) {
    std::string name;
    std::string value;
    getStoneProperty(item, name, value);
    // A gem with the property "Attack" and the value "20" reads "Attack+20", with its description
    // as the second text.
    return {Utils::makeStr("%s+%s", name, value), item.shownDesc()};
  }
  const int type = item.ReadInt("type");
  // A ticket that can be used shows its description alone. One with is_shopping 1 goes on to the
  // split below, like a material.
  if (type == kTicket && item.ReadInt("is_shopping") != 1) {
    *single = true;
    return {item.shownDesc(), " "};
  }
  const std::vector<std::string> parts = StrSpilt(desc, "*");
  if (parts.size() < 2) {
    // A table that keeps where the material is found in a field of its own, as the fashion collection's does.
    const std::string found = item.ReadStr("drop_desc");
    if (!found.empty()) return {found, desc};
    *single = true;
    // The blank keeps the text from being empty: setMaterialShow leaves both labels untouched when
    // both texts are empty, and the panel would still show the item tapped before.
    return {desc.empty() ? std::string(" ") : desc, " "};
  }
  // A description of more parts than two keeps its later parts with the second, each on a line: the tip grows.
  if (type == kTicket) return {parts[0], item.laterDescParts()};
  // Other materials swap the order of the table: "a*b" shows b above a, where a ticket shows a
  // above b.
  return {item.laterDescParts(), parts[0]};
}

// Sizes the one panel shared by all materials and gems to the item's texts and moves everything
// below them. It measures what materialTexts returns and setMaterialShow shows the same, so a
// change to the texts belongs in materialTexts, or the height no longer fits.
void BagItemsUI::setMaterialLayout(const ItemCfgDef& item, bool isMaterial) {
  bool single = false;
  const auto [first, second] = materialTexts(item, isMaterial, &single);
  node(kMaterialPanel, kSeparator).setVisible(!single);
  float firstWidth = 0;
  float secondWidth = 0;
  float h1 = measuredHeight(first, &firstWidth) + 30;
  float h2 = single ? 0 : measuredHeight(second, &secondWidth) + 30;
  Label& firstLabel = label(kMaterialPanel, kFirstText);
  Label& secondLabel = label(kMaterialPanel, kSecondText);
  firstLabel.setDimensions({firstWidth, h1});
  secondLabel.setDimensions({secondWidth, h2});

  // Two texts of 130 and 80 give 130 + 40 + 80 + 82 = 332.
  float total = h1 + 40 + h2 + 82;
  // The panel stops at 510, and without the fixed 122 that leaves 388 for the texts. A single text
  // takes all of it. When neither of two is above 194 they already fit, so no branch is needed for
  // that case.
  if (total >= 510) {
    if (single) {
      h1 = 388;
    } else if (h1 > 194 && h2 > 194) {
      // Both are too long, so each gets half of 388.
      h1 = h2 = 194;
    } else if (h1 > 194) {
      // Only the longer text gives way: 300 and 150 become 238 and 150, and the shorter one stays
      // whole.
      h1 = 388 - h2;
    } else if (h2 > 194) {
      h2 = 388 - h1;
    }
    firstLabel.setDimensions({firstWidth, h1});
    if (!single) secondLabel.setDimensions({secondWidth, h2});
    total = 510;
  }
  BagTools::stretchPanelBar(node(kMaterialPanel, kMaterialStretch, kStretched), total);
  // Heights are subtracted because y grows upwards. With texts of 130 and 80 the separator and the
  // second text stand at top - 130, the foot at top - 210 and the buttons with their captions at
  // top - 228. Each caption is a node of its own, so it has to be moved along with its button.
  const float top = node(kMaterialPanel, kTextTop).getPositionY();
  node(kMaterialPanel, kSeparator).setPositionY(top - h1);
  secondLabel.setPositionY(top - h1);
  node(kMaterialPanel, kUnderText).setPositionY(top - h1 - h2);
  node(kMaterialPanel, kActionMenu).setPositionY(top - h1 - h2 - 18);
  node(kMaterialPanel, kSellMenu).setPositionY(top - h1 - h2 - 18);
  node(kMaterialPanel, kActionCaption).setPositionY(top - h1 - h2 - 18);  // on its button
  node(kMaterialPanel, kSellCaption).setPositionY(top - h1 - h2 - 18);
  child<NineSlice>(kMaterialPanel, kMaterialBackground).setContentSize({kPanelWidth, total});
}

// Puts both buttons back side by side. The panel is reused, and a ticket with is_shopping 1 shown
// before has hidden one of them and moved the other to the middle.
void BagItemsUI::setShowButton() {
  for (const int tag : {kActionMenu, kActionCaption, kSellMenu, kSellCaption})
    node(kMaterialPanel, tag).setVisible(true);
  node(kMaterialPanel, kActionMenu).setPositionX(-50);
  node(kMaterialPanel, kActionCaption).setPositionX(-50);
  node(kMaterialPanel, kSellMenu).setPositionX(50);
  node(kMaterialPanel, kSellCaption).setPositionX(50);
}

void BagItemsUI::setMaterialShow(const ItemCfgDef& item, bool isMaterial) {
  bool single = false;
  const auto [first, second] = materialTexts(item, isMaterial, &single);
  label(kMaterialPanel, kMaterialName).setString(item.ReadStr("name"));
  if (!first.empty() || !second.empty()) {
    label(kMaterialPanel, kFirstText).setString(first);
    label(kMaterialPanel, kSecondText).setString(second);
  }

  MenuItem& action = menuItem(kMaterialPanel, kActionMenu, kActionButton);
  Label& caption = label(kMaterialPanel, kActionCaption);
  const int type = item.ReadInt("type");
  const auto actionIs = [&](bool enabled, int text) {
    setEnabled(action, enabled);
    caption.setString(localText(text));
  };
  // Must run before the switch, whose ticket case hides and centres buttons again; run afterwards,
  // it would undo that.
  setShowButton();
  const bool mosaicOpen = BagTools::MosaicFunctionOpen();
  switch (type) {
    case kPrint: actionIs(BagTools::CombineFunctionOpen(), kTextCompose); break;
    case kRenameCard: {
      // A card with change_type 2 is for the guild's leader alone. A member of level 20 with such
      // a card from level 15 still gets a grey button.
      const bool mayRename = item.ReadInt("change_type") != 2 || World::mMainRole->mGuildPos == kGuildLeader;
      actionIs(playerLevel() >= item.ReadInt("lvl") && mayRename, kTextRename);
      break;
    }
    case kTicket:
      if (item.ReadInt("is_shopping") == 1) {
        // Such a ticket can only be sold: the action goes, and the sale takes the middle.
        node(kMaterialPanel, kActionMenu).setVisible(false);
        caption.setVisible(false);
        node(kMaterialPanel, kSellMenu).setPositionX(0);
        node(kMaterialPanel, kSellCaption).setPositionX(0);
        break;
      }
      // The pastime of a twist egg is "toygame", the key of its kind.
      actionIs(item.ReadInt("is_twistEgg") == 1 ? FunnyActCfg::checkMinLvl("toygame", playerLevel())
                                                : playerLevel() >= item.ReadInt("lvl"),
               kTextOpen);
      caption.setVisible(true);
      break;
    case kGem: actionIs(mosaicOpen, kTextInlay); break;
    case kStone:
      if (item.ReadInt("stonesType") == 1) actionIs(true, kTextStrengthen);
      if (item.ReadInt("stonesType") == 2) actionIs(BagTools::baptizeFunctionOpen(), kTextBaptize);
      break;
    case kWingPart:
    case kSoulStarItem: actionIs(mosaicOpen, kTextUse); break;
    default: actionIs(mosaicOpen, kTextMaterial); break;
  }
  node(kMaterialPanel).setDepth(2);
}

std::string BagItemsUI::giftContents(const ItemCfgDef& item, const std::string& instanceData) const {
  const int type = item.ReadInt("type");
  std::string desc = item.shownDesc();
  // The text of this type comes from the item's own data and not from the table. Data that cannot
  // be read gives an empty text, and the panel shrinks to its fixed parts.
  if (type == kOwnGift) {
    Json::Value gift;
    return ownGift(instanceData, gift) ? gift["desc"].asString() : std::string();
  }
  // A description in the table wins; the rewards are listed only where it is empty.
  if ((type == kGift || type == 21) && desc.empty()) return rewardList(item);
  if (type == kPetEgg && desc.empty()) {
    const PetCfgDef* pet = PetCfg::getCfg(item.ReadInt("pet_id"));
    // The missing pet is reported, yet the panel still opens with the heading alone.
    if (!pet) engine::reportFault("no pet {} for item {}", item.ReadInt("pet_id"), item.id);
    return localText(kTextRewards) + (pet ? pet->name : std::string());
  }
  return desc;
}

void BagItemsUI::setGiftLayout(const ItemCfgDef& item, int, const std::string& instanceData) {
  mGiftType = item.ReadInt("type");
  float width = 0;
  float h = measuredHeight(giftContents(item, instanceData), &width) + 30;
  // A text of 170 with its margin of 30 gives h = 200 and a panel of 386.
  float total = h + 70 + 116;
  // Of the largest height of 490 the fixed parts take 186, which leaves 304 for the text.
  if (total > 490) {
    h = 304;
    total = 490;
  }
  label(kGiftPanel, kContents).setDimensions({width, h});
  BagTools::stretchPanelBar(node(kGiftPanel, kGiftStretch, kStretched), total);
  // Everything under the text hangs from the line of the kind and moves down with h. The level and
  // its caption share one height, as do the captions of the two buttons, 3 above the menu that
  // holds them.
  const float top = node(kGiftPanel, kKind).getPositionY();
  node(kGiftPanel, kUnderContents).setPositionY(top - h - 8);
  node(kGiftPanel, kLevelCaption).setPositionY(top - h - 37);
  node(kGiftPanel, kLevel).setPositionY(top - h - 37);
  node(kGiftPanel, kGiftMenu).setPositionY(top - h - 77);
  node(kGiftPanel, kOpenCaption).setPositionY(top - h - 74);
  node(kGiftPanel, kAllCaption).setPositionY(top - h - 74);
  node(kGiftPanel, kGiftBackground).setContentSize({kPanelWidth, total});
}

// Shows or removes the second button. It is disabled as well as hidden, so that it cannot be
// pressed unseen. The first button stands at 50 beside it and moves to the middle without it, its
// caption along with it.
void BagItemsUI::setOpenAllIsShow(bool show) {
  label(kGiftPanel, kAllCaption).setVisible(show);
  MenuItem& all = menuItem(kGiftPanel, kGiftMenu, kAllButton);
  all.setEnabled(show);
  all.setVisible(show);
  const float x = show ? 50 : 0;
  label(kGiftPanel, kOpenCaption).setPositionX(x);
  menuItem(kGiftPanel, kGiftMenu, kOpenButton).setPositionX(x);
}

void BagItemsUI::setgiftShow(const ItemCfgDef& item, int count, const std::string& instanceData) {
  const int type = mGiftType = item.ReadInt("type");
  Label& name = label(kGiftPanel, kGiftName);
  if (type == kOwnGift) {
    if (Json::Value gift; ownGift(instanceData, gift)) {
      name.setString(gift["name"].asString());
      label(kGiftPanel, kContents).setString(gift["desc"].asString());
    }
  } else {
    name.setString(item.ReadStr("name"));
    const std::string desc = item.shownDesc();
    label(kGiftPanel, kContents).setString(!desc.empty() ? desc : rewardList(item));
  }
  // Starts with both buttons, since the item shown before may have removed the second. As this
  // enables the second button again, it has to come before the level check below, which may grey
  // it.
  setOpenAllIsShow(true);
  const int quality = item.ReadInt("qua");
  name.setColor(quality == 0 ? color::kWhite : UIMgr::getColorfromInI(quality));

  MenuItem& open = menuItem(kGiftPanel, kGiftMenu, kOpenButton);
  MenuItem& all = menuItem(kGiftPanel, kGiftMenu, kAllButton);
  Label& openCaption = label(kGiftPanel, kOpenCaption);
  if (isKnownGift(type)) {
    label(kGiftPanel, kLevel).setString(std::to_string(item.ReadInt("lvl")));
    const bool levelReached = playerLevel() >= item.ReadInt("lvl");
    setEnabled(open, levelReached);
    setEnabled(all, levelReached);
    // A grey Use says at what level the item opens.
    const auto tooLow = [level = item.ReadInt("lvl")] { uiMgr().showPromptTips(localText(kTextLevelNeeded, level)); };
    // The level is copied into the handler, which runs on a later tap, when `item` may no longer
    // be valid.
    open.setRefusal(tooLow);
    all.setRefusal(tooLow);
    label(kGiftPanel, kKind).setString(localText(kindText(type)));
    node(kGiftPanel, kLevelCaption).setVisible(true);
    node(kGiftPanel, kLevel).setVisible(true);
    openCaption.setString(localText(kTextUse));
    if (type == kFashion) openCaption.setString(localText(kTextWear));
    if (type == kWingItem) {
      // Without the wings' manager the wing counts as not owned, and the caption stays that of a
      // plain use.
      const bool owned = WingMgr::mCurrent && WingMgr::mCurrent->getOwnWingByModID(item.ReadInt("wingid"));
      openCaption.setString(localText(owned ? kTextWingOwned : kTextUse));
    }
    static constexpr int kSingleUse[] = {26, 28, 29, 31, 34, 35, 37, 38, 39, 40};
    // There is nothing to use up at once when the grid holds one item, when a potion has a
    // dungeon_type, or when the type is used one by one.
    if (count == 1 || (type == kPotion && item.ReadInt("dungeon_type") != 0) ||
        std::ranges::find(kSingleUse, type) != std::end(kSingleUse)) {
      setOpenAllIsShow(false);
    }
  } else {
    node(kGiftPanel, kLevelCaption).setVisible(false);
    node(kGiftPanel, kLevel).setVisible(false);
    setOpenAllIsShow(false);
    openCaption.setString(localText(kTextSell));
    label(kGiftPanel, kKind).setString(localText(kTextSellOnly));
    // The panel is reused: an item above the player's level may have left the button grey, and a
    // sale asks for no level.
    open.setEnabled(true);
  }

  Label& allCaption = label(kGiftPanel, kAllCaption);
  // Brings the second button back whatever the count and the level, because here it does something
  // else. For food the first button leads to the pets and the second sells; for a book the first
  // sells and the second composes. The captions must match reqOpenGiftMessage and
  // onMenuItemOpenAllGiftClicked, which make the same split.
  if (type == kPetBook || type == kPetFood) {
    setOpenAllIsShow(true);
    allCaption.setString(localText(kTextSell));
    if (type == kPetBook) {
      openCaption.setString(localText(kTextSell));
      allCaption.setString(localText(kTextMaterial));
    }
  } else {
    allCaption.setString(localText(type == kFashion ? kTextWearAll : kTextUseAll));
  }
}

void BagItemsUI::onMenuItemOpenGiftClicked() {
  // mGiftType is the type last laid out in the panel, so the shared button sells exactly where
  // setgiftShow gave it the sell caption.
  if (mGiftType == kSellOnly) return sellItem();
  reqOpenGiftMessage();
}

void BagItemsUI::reqOpenGiftMessage() {
  // Nothing may be selected, which a negative index stands for, so the index is checked before the
  // grid is read.
  if (mSelectedIndex < 0 || mSelectedIndex >= theBag().getCapacity()) return;
  const ItemGroup& grid = theBag().getItem(mSelectedIndex);
  const ItemCfgDef* item = ItemCfg::getCfg(grid.itemId);
  if (!item) return;
  mSelectedItemId = grid.itemId;
  // A case that returns replaces the use by an action of its own; one that breaks, like the
  // default, goes on to the request below. A pet egg that passes its check is thus sent like any
  // plain gift.
  switch (item->ReadInt("type")) {
    case kPetEgg:
      if (std::ssize(World::mMainRole->getPetList()) > kMaxPets) {
        uiMgr().showPromptTips(localText(kTextTooManyPets));
        return onTipsHide();
      }
      break;
    case kPetBook: return sellItem();
    case kPetFood: return events::publish(PetsAskedFromBag{});
    case kWingFeather: return showWingUI(true);
    case kMountItem: return events::publish(MountItemUsed{});
    case kWingUpgrade: return showWingUI(false);
    case kVoteItem: return events::publish(ElectionTicketUsed{});
    case 38:
    case 39:
    case 40: return events::publish(AllianceItemUsed{});
    default: break;
  }
  // The request names the grid and not the item, so the index must still be that of the tapped
  // grid.
  req_useitem request;
  request.bagIndex = mSelectedIndex;
  Tcp::send(request);
  onTipsHide();
}

void BagItemsUI::onMenuItemOpenAllGiftClicked() {
  if (mSelectedIndex < 0 || mSelectedIndex >= theBag().getCapacity()) return;
  const ItemGroup& grid = theBag().getItem(mSelectedIndex);
  const ItemCfgDef* item = ItemCfg::getCfg(grid.itemId);
  if (!item) return;
  // Set before the branches, because reqSyntheticItem hands mSelectedItemId on to the equipment
  // screen.
  mSelectedItemId = grid.itemId;
  const int type = item->ReadInt("type");
  // These two stop after their own action: the stack is not used up behind the player's back.
  if (type == kPetFood) return sellItem();
  if (type == kPetBook) return reqSyntheticItem(mSelectedItemId);
  if (type == kPetEgg && std::ssize(World::mMainRole->getPetList()) > kMaxPets) {
    uiMgr().showPromptTips(localText(kTextTooManyPets));
    return onTipsHide();
  }
  req_use_allitems request;
  request.bagIndex = mSelectedIndex;
  Tcp::send(request);
  onTipsHide();
}

void BagItemsUI::onMenuItemToSellClicked() { sellItem(); }

void BagItemsUI::sellItem() {
  BagUI* screen = bag();
  if (!screen || mSelectedIndex < 0 || mSelectedIndex >= theBag().getCapacity()) return;
  const ItemGroup& grid = theBag().getItem(mSelectedIndex);
  const ItemCfgDef* item = ItemCfg::getCfg(grid.itemId);
  // The sell dialog belongs to the bag's screen and is told the count, the price and the grid
  // through these fields, so they are filled before it opens. An item without a row in the table
  // has the price 0.
  screen->mSellMaxCount = grid.count;
  screen->mSellUnitPrice = item ? item->ReadInt("sgold") : 0;
  screen->mSelectedGrid = mSelectedIndex;
  screen->showToCelldialog(false);
  onTipsHide();
}

void BagItemsUI::useRenameCard() {
  BagUI* screen = bag();
  const ItemCfgDef* item = ItemCfg::getCfg(mSelectedItemId);
  if (!screen || !item) return;
  // The kind of rename and the card's grid are handed to the bag's screen before its dialog opens.
  // The kind comes back as the renameType of the server's answers.
  screen->mRenameType = item->ReadInt("change_type");
  screen->mSelectedGrid = mSelectedIndex;
  screen->showRenameDialog();
  onTipsHide();
}

void BagItemsUI::reqSyntheticItem(int itemId) {
  // Checked before the equipment screen is asked for, so that a material without a recipe leaves
  // the bag open with a tip. `itemId` must be the selected item, as that is the one passed on
  // below.
  if (SynthesisCfg::getCfgByMaterial(itemId).empty()) return uiMgr().showPromptTips(localText(kTextNoRecipe));
  openEquipmentScreen(kComposeTab, -1, mSelectedItemId);
}

void BagItemsUI::openEquipmentScreen(int tab, int equipPos, int materialId) {
  handOver();
  // The screen reports through a pointer to this local, so it has to answer while publish runs and
  // must not keep the pointer. The flag is still false afterwards when no feature took the event.
  bool opened = false;
  events::publish(EquipmentAskedFromBag{tab, equipPos, materialId, &opened});
  if (!opened) {
    setEquipFromBag(false);  // nothing opened: the bag comes back
    showBagUI();
  }
}

// Moves the town's HUD to its parking place, closes the bag and notes that the next screen is to
// bring it back. While the bag is not open the flag is left as it is.
void BagItemsUI::handOver() {
  BagUI* screen = bag();
  if (!screen) return;
  uiMgr().moveTownHud(kParkingPlace);
  uiMgr().removeLayer(screen, false);
  setEquipFromBag(true);
}

// What the first button of the material panel does, by type. Each type handled here needs a
// matching caption and enabled state in setMaterialShow, which decides whether the player can
// press at all.
void BagItemsUI::onMenuItemsyntheticClicked() {
  const ItemCfgDef* item = ItemCfg::getCfg(mSelectedItemId);
  if (!item) return;
  switch (item->ReadInt("type")) {
    case kStrengthenMaterial:
    case kMaterial:
    case 18:
    case 25:
    case 27:
    case 32: reqSyntheticItem(mSelectedItemId); break;
    case kRenameCard: return useRenameCard();
    case kTicket: {
      int level = 0;
      // The flags are tried in this order and the first that is set decides, so a ticket carrying
      // two of them opens only the earlier one's screen. An activity found by the ticket's id
      // comes last.
      if (item->ReadInt("is_twistEgg") == 1) {
        events::publish(TwistEggWanted{});
        handOver();
      } else if (item->ReadInt("is_wakeboss") == 1) {
        // `level` is compared only when the guidance row was found. With a row of level 30, a
        // player of level 25 is told of 30, and both the panel and the bag stay.
        if (levelOfGuidance("wakeBossUI", level) && playerLevel() < level) {
          return uiMgr().showPromptTips(localText(kTextLevelNeeded, level));
        }
        events::publish(WakeBossTicketUsed{});
        handOver();
      } else if (item->ReadInt("is_mountFoot") == 1) {
        if (const int opens = MountsStageCfg::getMountsSysOpenLvl(); playerLevel() < opens) {
          return uiMgr().showPromptTips(localText(kTextLevelNeeded, opens));
        }
        // Without the mount's data the bag stays.
        bool opened = false;
        events::publish(MountFootPrintTicketUsed{&opened});
        if (!opened) break;
        handOver();
      } else if (item->ReadInt("is_catcher") != 0) {
        const ActivityEffectMgr* activities = ActivityEffectMgr::mCurrent;
        // Without the activities' manager the catcher counts as closed, and the player gets the
        // same tip.
        if (!activities || !activities->isOpenActivity(kCatcherActivity)) {
          uiMgr().showPromptTips(localText(kTextCatcherClosed));
          break;
        }
        events::publish(CatcherTicketUsed{});
        handOver();
      } else if (LimitActivityCfg::getActivityIdByTicketId(item->id) != 0) {
        // An id of 0 means that no activity takes this ticket; that case falls to the tip below.
        events::publish(TicketActivityAsked{LimitActivityCfg::getActivityIdByTicketId(item->id)});
        handOver();
      } else {
        uiMgr().showPromptTips(localText(kTextNoTicketUse));
      }
      break;
    }
    case kWingPart: return showWingUI(false);
    case kSoulStarItem: {
      int level = 0;
      if (levelOfGuidance("soulStarUI", level) && playerLevel() < level) {
        return uiMgr().showPromptTips(localText(kTextLevelNeeded, level));
      }
      return showSoulStarUI();
    }
    case kStone: {
      const int kind = item->ReadInt("stonesType");
      // The panel is hidden first, while the bag is still open, since openEquipmentScreen closes
      // the bag.
      onTipsHide();
      // Kind 1 opens tab 1 and kind 2 opens tab 6; any other kind passes -1, which leaves the tab
      // to the equipment screen.
      return openEquipmentScreen(kind == 1 ? kStrengthenTab : kind == 2 ? kBaptizeTab : -1);
    }
    case kPrint: onTipsHide(); return openEquipmentScreen(kPromoteTab, BagTools::getEquipIndexForMakePrint(item->id));
    case kGem: onTipsHide(); return openEquipmentScreen(kInlayTab);
    default: break;
  }
  // Reached by the cases that break. Those that return have hidden the panel already, have left
  // for another screen, or keep the panel open under a tip.
  onTipsHide();
}

// Shows the gift panel for a grid given by its index, without a tap on it. An index outside the
// bag or an item without a row does nothing.
void BagItemsUI::openPetEgg(int index) {
  if (index < 0 || index >= theBag().getCapacity()) return;
  const ItemGroup& grid = theBag().getItem(index);
  const ItemCfgDef* item = ItemCfg::getCfg(grid.itemId);
  if (!item) return;
  node(1600).setPosition(mGridPositions[index]);
  // No data of the item's own is passed: the two calls read it only for kOwnGift, which takes its
  // name and text from there.
  setGiftLayout(*item, 0, {});
  setgiftShow(*item, grid.count, {});
  showPanelAt(node(kGiftPanel), node(kGiftPanel, kGiftBackground).getContentSize(), index);
}

void BagItemsUI::openGiftGuidance() {
  BagUI* screen = bag();
  if (!screen) return;
  // A gift of the middle column hangs its panel to its right, Use at the panel's foot against the grid's rim, where
  // the window's frame leaves the bubble no room beside it and every other place is over the page's words or across
  // Use all. The lesson hangs it to the left, as for the columns past the middle, so that Use looks out on the page.
  const bool middle = mSelectedIndex >= 0 && mSelectedIndex % kColumns == BagTools::kMiddleColumn;
  if (middle) {
    showPanelAt(node(kGiftPanel), node(kGiftPanel, kGiftBackground).getContentSize(), mSelectedIndex,
                BagTools::PanelSide::Left);
  }
  // Read after the panel may have been hung to the left, so that the tip is placed by where the
  // button is now.
  const Point place = getOpenImageWorldPoint();
  // The tip is given the same handler as the panel's own button, so following the lesson really
  // uses the gift and takes the same branches.
  ForceGuidanceTips* tip =
      UIMgr::createGuidanceTipsByTransparentIcon({89, 45}, {this, &BagItemsUI::onMenuItemOpenGiftClicked}, place,
                                                 nullptr, localText(kTextGiftGuide), 3, place, {-15, 0}, 0, false);
  screen->addChild(tip);
  // The bubble stands wholly beside the item's panel, not across its border, its arrow on Use, and off the items
  // round it, which the player sees as the gift opens.
  tip->keepBubbleClearOf(node(kGiftPanel, kGiftBackground).getWorldBoundingBox());
  tip->aimBubbleAt(node(kGiftPanel, kGiftMenu, kOpenButton).getWorldBoundingBox());
  tip->keepBubbleOffAllOf(itemsInView());
  // A panel hung left, Use looking out on the page, leaves room beside Use inside the window: the bubble stands on
  // the bag's side of the window, off the window's gilt. Left free, beside a gift of the fourth column with Use alone
  // in its panel's middle, it would stand out across the frame over Tidy on one line, or across the hero's side over
  // its Fashion button on two. A panel hung right of a gift of the first columns leaves none, and its bubble stands
  // beside it across the frame, the one place from which its arrow reaches Use over no word.
  const bool hungLeft =
      middle || (mSelectedIndex >= 0 && BagTools::panelSideOf(mSelectedIndex % kColumns) == BagTools::PanelSide::Left);
  const std::optional<Rect> window = ForceGuidanceTips::windowOf(*screen);
  const std::vector<Node*>& bagSide = under(*screen).node(kGridFrame).getChildren();
  // Needs the window's bounds and a first child of the grid's frame to measure from; lacking
  // either, the bubble stays free.
  if (hungLeft && window && !bagSide.empty()) {
    // The bubble keeps its own margin from the edges of its room: it is given back where the gilt asks less.
    constexpr float kGiveBack = NewPromptUI::kFrameMargin - NewPromptUI::kPanelMargin;
    const float left = bagSide.front()->getWorldBoundingBox().minX();
    // The room is widened by the same amount on all four sides. With a left edge of 100, a right
    // edge of 700 and 10 to give back, it starts at 90 and is 620 wide, so it ends at 710.
    tip->keepBubbleInside(Rect(left - kGiveBack, window->minY() - kGiveBack, window->maxX() - left + 2 * kGiveBack,
                               window->size.height + 2 * kGiveBack));
  }
  // Cleared only once the tip stands: the return above, taken while the bag is closed, leaves the
  // lesson still due.
  if (NewGuildMgr::mCurrent) NewGuildMgr::mCurrent->mOpenGiftGuide = false;
}

// The same tip, text and handler as in openGiftGuidance, but the panel stays where it hangs, the
// bubble is not fitted round it, and mOpenGiftGuide is left alone.
void BagItemsUI::guildPetEgg() {
  BagUI* screen = bag();
  if (!screen) return;
  const Point place = getOpenImageWorldPoint();
  screen->addChild(UIMgr::createGuidanceTipsByTransparentIcon({89, 45}, {this, &BagItemsUI::onMenuItemOpenGiftClicked},
                                                              place, nullptr, localText(kTextGiftGuide), 3, place,
                                                              {-15, 0}, 0, false));
}
