// The town HUD's function icons: when they open, and where they stand.

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "common/MultiLanguageAdapter.h"
#include "config/RowStore.h"
#include "config/role/RoleCfg.h"
#include "config/system/IconCfg.h"
#include "config/system/NewguidanceCfg.h"
#include "config/world/SeparateResIDs.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "uilogic/hud/MainUI.h"
#include "uilogic/hud/MainUITags.h"
#include "uilogic/hud/OverheadNames.h"
#include "uilogic/widgets/Effects.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;
using namespace townhud;

namespace {

enum IconTag {
  kFoldedOnly = 1500,
  kExpandMenu = 1600,
  kExpandButton = 1601,
  kLockedDialog = 8000,
  kLockedText = 8001,
  kQuestMenu = 18100,
  kQuestButton = 1,
};
enum TextId { kTextStarsOpenAt = 10527, kTextPetsOpenAt = 10528, kTextOpensAt = 10529, kTextNotOpen = 10530 };

struct IconPath {
  const char* key;
  int menu;
  int tag;
};
constexpr IconPath kIcons[] = {
    {"skillLearn", kSideMenu, kSkillIcon},
    {"equipment", kSideMenu, kEquipmentIcon},
    {"helper", kHelperMenu, 3333},
    {"daily", kDailyMenu, 2101},
    {"award", kGridMenu, 1901},
    {"happyAct", kGridMenu, 1903},
    {"arenaAct", kGridMenu, 1904},
    {"trialActivity", kGridMenu, 1905},
    {"activity", kGridMenu, 1906},
    {"famousHall", kGridMenu, 1902},
    {"mySticMerchant", kGridMenu, 1908},
    {"queenblessing", kGridMenu, 1909},
    {"chargeAward", kGridMenu, 1910},
    {"dailySchedule", kGridMenu, 1911},
    {"guild", kRowMenu, 1801},
    {"fashionCollect", kRowMenu, 1802},
    {"weaponEnchant", kRowMenu, 1803},
    {"constellation", kRowMenu, 1804},
    {"petTotem", kRowMenu, 1805},
    {"petCollect", kRowMenu, 1806},
    {"pet", kRowMenu, 1807},
    {"retinue", kRowMenu, 1808},
    {"settingUI", kColumnMenu, 1701},
    {"rank", kColumnMenu, 1702},
    {"wingsUI", kMitreMenu, 1000},
    {"mountsUI", kMitreMenu, 2000},
    {"electionUI", kMitreMenu, 3000},
    {"wakeBossUI", kMitreMenu, 4000},
    {"soulStarUI", kMitreMenu, 5000},
    {"allianceUI", kMitreMenu, 6000},
};

/// The function that each control of a locked icon stands for.
const std::map<int, std::string> kLockedKeys = {
    {9001, "guild"},         {9002, "fashionCollect"}, {9003, "weaponEnchant"},
    {9004, "constellation"}, {9005, "petTotem"},       {9006, "pet"},
    {9007, "pet"},           {9008, "retinue"},        {10002, "rank"},
};

/// The helper's icon, which a notice marks in place of a highlight.
constexpr const char* kHelperKey = "helper";
constexpr float kFoldedRotation = -44;
constexpr engine::Point kLightingShift{25, 25};
/// The bubble that announces a function folded under the expand button stands above it, clear of the captions beside.
constexpr Point kPromptOffset{0, 48};
/// The timer that waits for an announced icon to slide out.
constexpr const char* kPointAtIcon = "pointAtAnnouncedIcon";

/// Where `item` lies on screen with all that it holds, shown or not: a button with its picture, caption and dot, which
/// may light later.
Rect extentOf(const Node& item) {
  Rect area = item.getWorldBoundingBox();
  for (const Node* part : item.getChildren()) area = area.united(extentOf(*part));
  return area;
}

/// The texts and the pictures of the buttons shown under `node`, in the window; a text is named where it is a button's
/// word, which the player finds the button by, and plain elsewhere (the chat's lines, the header's figures).
void shownButtonsOf(const Node& node, std::vector<NewPromptUI::Words>& words, std::vector<Rect>& pictures,
                    bool inAButton = false) {
  if (!node.isVisible() || node.getOpacity() == 0) return;
  const auto* button = dynamic_cast<const MenuItem*>(&node);
  if (const auto* text = dynamic_cast<const Label*>(&node); text && !text->getString().empty()) {
    words.push_back({text->getWorldBoundingBox(), inAButton});
  } else if (button && button->isEnabled()) {
    pictures.push_back(node.getWorldBoundingBox());
  }
  for (const Node* part : node.getChildren()) shownButtonsOf(*part, words, pictures, inAButton || button);
}

/// Five icons make a row, and the rows go down from the first.
Point gridPlace(int index) {
  constexpr int kPerRow = 5;
  constexpr int kLeft = -225;
  constexpr int kStride = 90;
  constexpr int kTop = -38;
  constexpr int kRowStep = 77;
  return {static_cast<float>(kLeft + kStride * (index % kPerRow)),
          static_cast<float>(kTop - kRowStep * (index / kPerRow))};
}

void jumpTo(Node& icon, Point place) {
  icon.stopAllActions();
  icon.setPosition(place);
}

/// A list's icons wait under the expand button while the lists are folded, their captions out of sight too, for
/// they are longer than the button is high and would show under it.
void showCaptionOf(Node& icon, bool shown) {
  if (auto* item = dynamic_cast<MenuItem*>(&icon); item && item->getCaption()) item->getCaption()->setVisible(shown);
}

std::string lockedText(const std::string& key) {
  const Newguidance* row = NewguidanceCfg::getCfgByName(key);
  if (!row || row->level > RoleCfg::getMaxRoleLvl()) return localText(kTextNotOpen);
  if (row->type == "constellation") return localText(kTextStarsOpenAt, row->level);
  return localText(row->type == "pet" ? kTextPetsOpenAt : kTextOpensAt, row->level);
}

/// A lesson's bubble stands over the HUD.
bool lessonStands(const Node& hud) {
  return std::ranges::any_of(
      hud.getChildren(), [](const Node* child) { return dynamic_cast<const ForceGuidanceTips*>(child) != nullptr; });
}

}  // namespace

bool MainUI::IconList::contains(const Node* icon) const {
  return std::any_of(entries.begin(), entries.end(), [icon](const auto& entry) { return entry.icon == icon; });
}

int MainUI::IconList::indexOf(const std::string& key) const {
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.name == key; });
  return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

int MainUI::IconList::indexOf(const Node* icon) const {
  const auto found =
      std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.icon == icon; });
  return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

void MainUI::InitOpenImage() {
  for (const IconPath& path : kIcons) {
    MenuItem& icon = menuItem(path.menu, path.tag);
    if (leadsNowhere(icon)) {
      mWithheldIcons.insert(path.key);
    } else {
      mIconsByName[path.key] = &icon;
    }
  }
}

// Highlights

void MainUI::addLightingEffect(const std::string& key) {
  if (mLightingEffects.contains(key)) return;
  MenuItem* icon = valueAt(mIconsByName, key);
  if (!icon || !icon->isVisible() || !icon->getParent()) return;
  Node& holder = addNode(*this, icon->getParent()->getPosition());
  holder.setDepth(townhud::kRingDepth);
  if (Node* effect = addLoopingEffect(holder, SeparateResIDs::sMainUIcircle, icon->getPosition() + kLightingShift)) {
    effect->setDepth(townhud::kRingDepth);
  }
  mLightingEffects[key] = &holder;
}

void MainUI::deleteLightingEffect(const std::string& key) {
  const auto found = mLightingEffects.find(key);
  if (found == mLightingEffects.end()) return;
  if (Node* holder = found->second.get()) holder->removeFromParent();
  mLightingEffects.erase(found);
}

void MainUI::resetLightingEffect() {
  for (MenuItem* icon : mGridIcons) {
    const auto named = std::ranges::find_if(mGridIconsByName, [&](const auto& entry) { return entry.second == icon; });
    if (named == mGridIconsByName.end() || named->first == kHelperKey || !mLightingEffects.contains(named->first))
      continue;
    const std::string key = named->first;
    deleteLightingEffect(key);
    addLightingEffect(key);
  }
}

MenuItem* MainUI::getOpenImagesByString(const std::string& key) const { return valueAt(mIconsByName, key); }

void MainUI::setOpenImageShow(bool announce) {
  const int reached = World::mMainRole->getLvl();
  // By the table's rows rather than by every level, which is the server's word.
  std::set<int> levels;
  for (const auto& [key, row] : NewguidanceCfg::cfg) {
    if (row.level >= 1 && row.level <= reached) levels.insert(row.level);
  }
  for (int level : levels) {
    for (const Newguidance* row : NewguidanceCfg::getNewguidanceData(level)) openIcon(*row, announce, false);
  }
  setLimitAwardPos();
}

void MainUI::openIcon(const Newguidance& row, bool announce, bool skipIfInGrid) {
  MenuItem* icon = getOpenImagesByString(row.type);
  if (!icon) return;

  icon->setEnabled(true);
  if (UiIconSortCfg::findUiIconByString(UiIconSortCfg::kFeatures, row.type)) {
    const bool added = mGridIconsByName.emplace(row.type, icon).second;  // shown once it has its place
    if (!added && skipIfInGrid) return;
  } else {
    icon->setVisible(true);
  }
  for (IconList* list : iconLists()) addToList(*list, row, icon, announce);
}

void MainUI::addToList(IconList& list, const Newguidance& row, MenuItem* icon, bool announce) {
  const UiIconSortCfgDef* sorting = UiIconSortCfg::getUiIconData(list.group, row.type);
  if (!sorting || list.contains(icon)) return;

  list.entries.push_back({sorting->ID, row.type, icon});
  showCaptionOf(*icon, !mIconsFolded);
  const auto cmpOpenImage = [](const OpenImageInfor& a, const OpenImageInfor& b) { return a.order > b.order; };
  std::stable_sort(list.entries.begin(), list.entries.end(), cmpOpenImage);

  if (announce) {
    mListOpenKey = row.type;
    mListOpenText = row.content;
    return createListOpenImagesTips(row.content);
  }
  if (mIconsFolded) return;
  int index = 0;
  for (const OpenImageInfor& entry : list.entries) {
    Point place = list.placeOf(++index);
    if (&list == &mMitreIcons) place.y = std::max(place.y, place.x / -2);  // a slope, until it next slides
    jumpTo(*entry.icon, place);
  }
}

void MainUI::createListOpenImagesTips(const std::string& text) {
  removeListOpenPrompt();
  if (mIconsFolded) {
    announceAtTheExpandButton(text);
    // It waits behind a lesson that stands, and shows again once the player has followed the last (addGuidanceTip).
    if (lessonStands(*this)) mListOpenPrompt->setVisible(false);
  } else {
    for (const IconList* list : iconLists()) {
      int index = 0;
      for (const OpenImageInfor& entry : list->entries) jumpTo(*entry.icon, list->placeOf(++index));
    }
  }
  setOpenImagesEffectState();
}

void MainUI::announceAtTheExpandButton(const std::string& text) {
  NewPromptUI* prompt = NewPromptUI::create();
  const Point button = getRelativeMainUIPos(node(kExpandMenu, kExpandButton).getWorldPosition());
  // Standing inwards of the window's edge, the bubble reaches over the buttons beside the expand button: it keeps
  // above them, so that their pictures, dots and captions stay in view all along its swing.
  Rect beside = extentOf(menuItem(kQuestMenu, kQuestButton));
  for (const Node* item : node(kFoldedOnly).getChildren()) beside = beside.united(extentOf(*item));
  prompt->setContent(text, NewPromptUI::kAbove, button, kPromptOffset, NewPromptUI::Bounds{beside, std::nullopt});
  mListOpenPrompt = prompt;
  mListOpenPromptLaidAside = isParked(*this);
}

void MainUI::layAnnouncementOutAgain() {
  if (!std::exchange(mListOpenPromptLaidAside, false) || !mListOpenPrompt || !mIconsFolded) return;
  const bool shown = mListOpenPrompt->isVisible();
  mListOpenPrompt->removeFromParent();
  announceAtTheExpandButton(mListOpenText);
  mListOpenPrompt->setVisible(shown);
}

void MainUI::removeListOpenPrompt() {
  if (mListOpenPrompt) mListOpenPrompt->removeFromParent();
}

void MainUI::pointAtAnnouncedIcon() {
  const MenuItem* icon = getOpenImagesByString(mListOpenKey);
  // A lesson that unfolded the lists itself points at an icon of its own.
  if (!icon || mIconsFolded || lessonStands(*this)) return;
  NewPromptUI* prompt = NewPromptUI::create();
  // Above the icon, clear of the icons of its row and their captions and dots.
  Rect beside = extentOf(*icon);
  for (const IconList* list : iconLists()) {
    if (!list->contains(icon)) continue;
    for (const OpenImageInfor& entry : list->entries) beside = beside.united(extentOf(*entry.icon));
  }
  // Above the lower rows lies the street: the bubble keeps off the hero, the people there and the names over them, as
  // off a mark, standing a little farther from the icon where someone stands beside it, and, where it finds
  // room elsewhere, off the captions and pictures of the HUD's other buttons; always near enough to read as naming it,
  // over the fewest people where no place so near is clear of them, and pointing across nobody where it can.
  std::vector<Rect> pictures;
  std::vector<NewPromptUI::Words> words;
  shownButtonsOf(*this, words, pictures);
  NewPromptUI::Bounds bounds{beside, std::nullopt, std::move(words), std::move(pictures), {}, overheadsInWindow()};
  bounds.aim = extentOf(*icon);
  bounds.nearAim = true;
  bounds.people = figuresInWindow();
  prompt->setContent(mListOpenText, NewPromptUI::kAbove, getRelativeMainUIPos(icon->getWorldPosition()), kPromptOffset,
                     bounds);
  mListOpenPrompt = prompt;
}

void MainUI::sortOpenImagePos() {
  mGridIcons.clear();
  deleteLightingEffect(kHelperKey);
  bool helperPlaced = false;
  for (const UiIconSortCfgDef* row : UiIconSortCfg::getuiIconDatasByType(UiIconSortCfg::kFeatures)) {
    MenuItem* icon = valueAt(mGridIconsByName, row->image);
    if (!icon) continue;
    icon->setPosition(gridPlace(static_cast<int>(mGridIcons.size())));
    icon->setVisible(true);
    mGridIcons.push_back(icon);
    helperPlaced = helperPlaced || row->image == kHelperKey;
  }
  if (helperPlaced) addHelperNoticeEffect();
}

void MainUI::addHelperNoticeEffect() {
  if (mLightingEffects.contains(kHelperKey)) return;
  MenuItem* icon = valueAt(mIconsByName, kHelperKey);
  if (!icon || !icon->getParent()) return;
  Node& holder = addNode(*this, icon->getParent()->getPosition());
  addLoopingEffect(holder, SeparateResIDs::sHelperNotice, icon->getPosition());
  mLightingEffects[kHelperKey] = &holder;
}

void MainUI::onMenuItemHandClicked() {
  mIconsFolded = !mIconsFolded;
  node(kExpandMenu, kExpandButton).setRotation(mIconsFolded ? kFoldedRotation : 0);
  node(kFoldedOnly).setVisible(mIconsFolded);
  MenuItem& quests = menuItem(kQuestMenu, kQuestButton);
  quests.setVisible(mIconsFolded && !leadsNowhere(quests));

  for (const IconList* list : iconLists()) {
    int index = 0;
    for (const OpenImageInfor& entry : list->entries) {
      const Point place = list->placeOf(++index);
      entry.icon->stopAllActions();
      const float seconds = kSlideSecondsPerPlace * static_cast<float>(index);
      if (mIconsFolded) {
        entry.icon->runAction(act::sequence(
            {act::moveTo(seconds, {}), act::callWithNode([](Node& icon) { showCaptionOf(icon, false); })}));
      } else {
        showCaptionOf(*entry.icon, true);
        entry.icon->runAction(act::moveTo(seconds, place));
      }
    }
  }
  // Only an announcement in sight leads on: one that waits behind a lesson goes, as the lesson leads elsewhere.
  const bool announced = mListOpenPrompt && mListOpenPrompt->isVisible();
  removeListOpenPrompt();
  unschedule(kPointAtIcon);
  if (announced && !mIconsFolded) {
    // The icon slides out at its pace; the bubble waits for it where it comes to rest.
    float seconds = 0;
    for (const IconList* list : iconLists()) {
      seconds = std::max(seconds, kSlideSecondsPerPlace * static_cast<float>(list->indexOf(mListOpenKey)));
    }
    scheduleOnce(kPointAtIcon, seconds, [this] { pointAtAnnouncedIcon(); });
  }
  // The unfolded lists cover the chat's lines.
  if (Node* chat = find(kSocialPanel, kChatView)) placeOrPark(*chat, mIconsFolded);
  // The quests' dot rides their marker, which the unfolded lists hide.
  setOpenImagesEffectState();
}

void MainUI::onControlFunctionofOpenClicked(Node* sender, ControlEvent event) {
  if (event == ControlEvent::TouchDown) showDialogOnImageClicked(valueAt(kLockedKeys, sender->getTag()));
  if (event == ControlEvent::TouchUpInside || event == ControlEvent::TouchUpOutside) hideDialogOnImageClicked();
}

void MainUI::showDialogOnImageClicked(const std::string& key) {
  Node& dialog = node(kLockedDialog);
  label(kLockedDialog, kLockedText).setString(lockedText(key));
  jumpTo(dialog, screenCenter());
  dialog.setScale(0.5f);
  dialog.runAction(act::scaleTo(0.2f, 1));
}

void MainUI::hideDialogOnImageClicked() { park(node(kLockedDialog)); }
