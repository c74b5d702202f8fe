#include "uilogic/hud/MainUI.h"
#include "hooks/HudScreenEvents.h"

#include <functional>

#include "common/Json.h"
#include "common/Log.h"
#include "common/Utils.h"
#include "config/role/RoleTpltCfg.h"
#include "config/shop/VipCfg.h"
#include "config/system/GameCfg.h"
#include "config/system/GameFunctionCfg.h"
#include "config/system/IconCfg.h"
#include "config/world/MonsterCfg.h"
#include "core/CoreSide.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "core/role/OtherRoleMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/sprites/FrameCache.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/widgets/Menu.h"
#include "hooks/ActivityEvents.h"
#include "hooks/CopyEvents.h"
#include "hooks/DayEvents.h"
#include "hooks/Events.h"
#include "hooks/Feature.h"
#include "hooks/HudEvents.h"
#include "hooks/HudMarkEvents.h"
#include "hooks/RedDots.h"
#include "hooks/RoleEvents.h"
#include "hooks/RoleHudEvents.h"
#include "hooks/RoleSaveEvents.h"
#include "uilogic/CreatureGrade.h"
#include "uilogic/Tips.h"
#include "uilogic/UIMgr.h"
#include "uilogic/hud/Joystick.h"
#include "uilogic/hud/MainUITags.h"
#include "uilogic/hud/battle/FightingUI.h"

using namespace engine;
using namespace townhud;

ZORQ_SCREEN(MainUI, .layout = "MainUI.layout", .depth = 89, .mode = ScreenMode::Hud);

namespace {

enum FrameTag {
  kFrame = 1100,
  kName = 1101,
  kPortrait = 1102,
  kLevel = 1103,
  kLevelCaption = 1104,
  kCurrencies = 1110,
  kRmb = 1111,
  kGold = 1112,
  kEnergy = 1113,
  kForce = 1114,
  kVipMenu = 6000,
  kPurchaseMenu = 7000,
  kVipHolder = 9000,
  kVipFigure = 100000,
};
enum PetTag {
  kPetBox = 8000,
  kPetPortrait = 8001,
  kPetName = 8002,
  kPetLevel = 8003,
  kPetMenu = 8004,
  kPetHeadButton = 8005,
  kPetAiButton = 8006,
  kPetAi = 8007,
  kPetGrade = 8008,
};
enum OtherTag {
  kExpBar = 1300,
  kExpMarker = 1310,
  kLimitAwardIcon = 4444,
  kLimitAwardCompanion = 4445,
  kLinePanel = 11000,
  kLine = 11020,
  kNewEquipTip = 50000,
};

enum TextId {
  kTextPetAttacks = 10716,
  kTextPetGuards = 10717,
  kTextLine = 66233,
  kTextCodeSent = 68513,
  kTextCodeNotSent = 68514,
  kTextPhoneBound = 68515,
  kTextWrongCode = 68516,
  kTextCodeExpired = 68517,
  kTextPhoneTaken = 68518,
  kTextBindingFailed = 68519,
};

constexpr int kMenuPriority = -127;  // behind every dialog
constexpr int kVipDepth = 10;
constexpr Point kExpMarkerStart{-430, 2.5};
constexpr float kExpBarLength = 850;

MainRole& role() { return *World::mMainRole; }

bool dropsSeveralEquips() { return GameFunctionCfg::functionData.equip == FunctionType::MultipleEquipDrop; }

void showBindingResult(int errorCode) {
  switch (errorCode) {
    case 0: return successTip(kTextPhoneBound);
    case 32501: return failTip(kTextWrongCode);
    case 32502: return failTip(kTextCodeExpired);
    case 32601:
    case 32602: return failTip(kTextPhoneTaken);
    default: return failTip(kTextBindingFailed, errorCode);
  }
}

/// The main character whose save has come; it dies with him, so that the next one's figures wait for his own.
engine::Weak<engine::Node> gSaveCameFor;
const events::Subscription kSaves =
    events::subscribe<RoleSaveArrived>([](const RoleSaveArrived&) { gSaveCameFor = World::mMainRole; });

/// Whether the main character's diamonds, gold, energy and VIP standing are known: the save brings them, and the HUD
/// of a town entered before it came shows none of them until then rather than 0. Offline there is no save.
bool figuresKnown() { return GameCfg::isOffline() || (World::mMainRole && gSaveCameFor.get() == World::mMainRole); }

}  // namespace

MainUI* MainUI::current() { return uiMgr().find<MainUI>(); }

MainUI::MainUI()
    : mHorizontalIcons{UiIconSortCfg::kHorizontal, {}, {-80, 0}, {}},
      mVerticalIcons{UiIconSortCfg::kVertical, {}, {0, 100}, {}},
      mMitreIcons{UiIconSortCfg::kMitre, {0, 80}, {-80, 0}, {}} {
  InitJoyStick();
  FrameCache::get().addSheet("MainUI_new2.plist");
  bindButtons();
  // Escape closes a notice's pop-up as its close button does, and the friends panel's search and role menu before
  // the panel.
  closesPopUps({"onMenuItemWakeBossNtyCloseClicked", "onAllianceTipCloseClicked",
                "onMenuItemAllianceRedGiftCloseClicked", "onMenuItemCancelSearchClicked",
                "onMenuItemCloseTipsClicked"});
  RedDots::setPainter([](const std::string& name, bool lit) {
    if (MainUI* hud = current()) hud->paintRedDot(name, lit);
  });
}

void MainUI::InitJoyStick() {
  mJoystick = Joystick::createJoystick();
  mJoystick->Active();
  addChild(mJoystick);
}

void MainUI::onLoaded() { hideUnbuiltButtons(*this); }

bool MainUI::bindMember(const std::string& name, Node* node) {
  constexpr std::string_view kDot = "dot:";
  if (!name.starts_with(kDot)) return TownHud::bindMember(name, node);
  mRedDots[name.substr(kDot.size())] = node;
  return true;
}

void MainUI::onEnter() {
  TownHud::onEnter();
  setKeysEnabled(true);
  mHeard.on<RoleRefreshed>([this](const RoleRefreshed&) {
    // A rename is refreshed so too, and the frame's name would else keep the old one until the town is entered again.
    label(kFrame, kName).setString(role().getName());
    showFigures();
  });
  mHeard.on<ExperienceChanged>([this](const ExperienceChanged&) { setExpValue(); });
  mHeard.on<PaidCurrencyChanged>([this](const PaidCurrencyChanged&) { setRMB(); });
  mHeard.on<GoldChanged>([this](const GoldChanged&) { setGold(); });
  mHeard.on<EnergyChanged>([this](const EnergyChanged&) { setEnergyValue(); });
  mHeard.on<VipStandingChanged>([this](const VipStandingChanged&) { setVipLevel(); });
  mHeard.on<CityLineChanged>([this](const CityLineChanged&) { setCityLine(); });

  Init();
  showAutoTestBtn();
  setChargeIconHide();
  replayPendingNews();
  events::publish(TownHudBuilt{});
  schedule("namesClear", 0, [this](float) { keepNamesClearOfTheHud(); });
  schedule("buttonsUnderAScreen", 0, [this](float) { holdButtonsUnderAScreen(); });
}

void MainUI::onExit() {
  // The hero and his companions outlive the HUD, into a copy and back: their names go back over their own heads.
  putNamesBack(mNameLifts);
  mHeard.clear();
  TownHud::onExit();
}

void MainUI::keepNamesClearOfTheHud() {
  // Nobody sees the names under a full screen, and the walk over the HUD is the larger part of their cost: they stay
  // as they were until the town shows again (UIMgr::removeLayer places them at once).
  if (World::mMainRole && uiMgr().hides(*World::mMainRole)) return;
  // The town's HUD places names only in town. A mode's scene may keep it beneath until its own HUD comes, as the
  // hall of fame and the world boss's hall do, and the fight's HUD places its fighters' names: lifted here by the
  // town's rules, a name would stay risen under the fight's, far over its own head and onto the head of one behind.
  if (FightingUI::current() || World::getMainRoleSceneType() != SceneType::Town) {
    putNamesBack(mNameLifts);
    return;
  }
  keepNamesClear(this, mCaptions, mNameLifts, mNamesBoard.get(), &mBoardCaptions, NameRoom::Seek);
}

void MainUI::Init() {
  buildFrame();
  setAllMenuPriority();
  InitOpenImage();
  showFigures();

  setOpenImageShow(false);
  events::publish(QuestPathDue{.arrowOnly = true});
  events::publish(QuestIconsDue{});
  sortOpenImagePos();
  uiMgr().resetArrowsPromptUI();

  if (const int level = role().getLvl(); mPendingOpenLevel == level) {
    uiMgr().showNewguidanceOpen(level);
    mPendingOpenLevel = kNoPendingLevel;
    events::publish(LevelAnnounced{level});
  }
  if (role().getVipLvl() >= 0 && role().getVipLvl() <= VipPrivilegeCfg::getMaxLvl()) {
    setVipLevel();
    events::publish(FriendCountChanged{});
  }
  Feature::forEachRedDot([this](const std::string& name, bool lit) { paintRedDot(name, lit); });
  coreSide().setIsPassiveskill(false);
  events::publish(ActivityMarksDue{});
  showBattlePetInfor();
  setCityLine();
  events::publish(RedPacketDue{});
}

void MainUI::buildFrame() {
  Label& energy = label(kFrame, kCurrencies, kEnergy);
  mExpProgress = UIMgr::createCProgressTimer("MainExpProgress", {0, 0.3}, &node(kExpBar));
  mEnergyProgress = UIMgr::createCProgressTimer("MainMPProgress", energy.getPosition(), energy.getParent());
  energy.setDepth(1);

  if (const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(role().getTpltID())) {
    addSprite(node(kFrame), tplt->headimage, node(kFrame, kPortrait).getPosition());
  }
  label(kFrame, kName).setString(role().getName());
  node(kFrame, kLevelCaption).setDepth(1);
  node(kFrame, kLevel).setDepth(1);
  node(kExpBar, kExpMarker).setDepth(2);
  node(kSocialPanel).setDepth(townhud::kSocialPanelDepth);
}

void MainUI::setAllMenuPriority() {
  for (Menu* each : {&menu(kFrame, kVipMenu), &menu(kFrame, kPurchaseMenu), &menu(kFrame, kPetBox, kPetMenu),
                     &menu(kSideMenu), &menu(kHelperMenu), &menu(kPathPanel, kPathMenu), &menu(kRowMenu),
                     &menu(kGridMenu), &menu(kColumnMenu), &menu(kDailyMenu)}) {
    each->setTouchPriority(kMenuPriority);
  }
}

/// What the managers learned while there was no HUD. Init painted the red dots; the features draw the rest as the HUD
/// is built (TownHudBuilt), the forced guidances whose flags are still set among them.
void MainUI::replayPendingNews() {
  if (!dropsSeveralEquips()) return;
  showNewEquipTips(mHasNewDropEquip && !mNewDropEquipIds.empty());
}

void MainUI::holdButtonsUnderAScreen() {
  if (!uiMgr().covers(*this)) {
    for (const engine::Weak<Menu>& held : std::exchange(mHeldMenus, {})) {
      if (Menu* menu = held.get()) menu->setEnabled(true);
    }
    return;
  }
  // Every frame while it is covered: a menu that the HUD gains under the screen, as a notice's icon, is held too.
  const std::function<void(Node&)> hold = [&](Node& node) {
    for (Node* child : node.getChildren()) {
      if (auto* menu = dynamic_cast<Menu*>(child); menu && menu->isEnabled()) {
        menu->setEnabled(false);
        mHeldMenus.emplace_back(menu);
      }
      hold(*child);
    }
  };
  hold(*this);
}

void MainUI::setPosition(Point position) {
  TownHud::setPosition(position);
  if (!isParked(*this)) layAnnouncementOutAgain();
  if (position.x * position.y == 0) events::publish(TitleTipsDue{});
}

// Input and notices

void MainUI::keyMenuDownClicked(int key) { mJoystick->pressKey(key); }

void MainUI::keyMenuUpClicked(int key) { mJoystick->releaseKey(key); }

void MainUI::handleTouchBegin(float x, float y) { mJoystick->tilt(x, y); }

void MainUI::handleTouchEnd(float x, float y) { mJoystick->handlePosSet({x, y}, false); }

void MainUI::showFigures() {
  setFighting();
  setExpValue();
  setLevel();
  setGold();
  setRMB();
  setEnergyValue();
}

void MainUI::recieveThreadMessage(ThreadMessage& message) {
  const bool binding = message.type == ThreadMessageType::PhoneBinding;
  if (message.value != 0 || (!binding && message.type != ThreadMessageType::PhoneVerificationCode)) return;

  Json::Value reply;
  if (!qzJsonSafeParse(message.text, reply)) {
    if (binding) Log::error("HttpUtils getDefaultServer can't parse result json:{}", message.text);
    return;
  }
  const int errorCode = qzJsonAsInt(reply["error_code"]);
  if (binding) return showBindingResult(errorCode);
  errorCode == 0 ? successTip(kTextCodeSent) : failTip(kTextCodeNotSent);
}

// The player's frame

void MainUI::setExpValue() {
  const std::int64_t experience = role().getExp();
  const std::int64_t needed = role().getMaxExp();
  if (!mExpProgress || needed <= 0 || experience > needed) return;
  const auto share = static_cast<float>(static_cast<double>(experience) / static_cast<double>(needed));
  mExpProgress->setPercentage(share * 100);
  node(kExpBar, kExpMarker).setPosition(kExpMarkerStart + Point(share * kExpBarLength, 0));
}

void MainUI::setEnergyValue() {
  const int energy = role().getFat();
  const int most = role().getMaxFat();
  if (!mEnergyProgress) return;
  // An empty bar would read as no energy left.
  mEnergyProgress->setVisible(figuresKnown());
  if (!figuresKnown()) label(kFrame, kCurrencies, kEnergy).setString("");
  if (!figuresKnown() || most == 0) return;
  mEnergyProgress->setPercentage(100.f * static_cast<float>(energy) / static_cast<float>(most));
  label(kFrame, kCurrencies, kEnergy).setString(Utils::makeStr("%d/%d", energy, most));
}

void MainUI::setRMB() {
  label(kFrame, kCurrencies, kRmb).setString(figuresKnown() ? std::to_string(role().getRmb()) : std::string());
}

void MainUI::setGold() {
  label(kFrame, kCurrencies, kGold).setString(figuresKnown() ? UIMgr::setShowNum(role().getGold()) : std::string());
}

void MainUI::setLevel() { label(kFrame, kLevel).setString(std::to_string(role().getLvl())); }

void MainUI::setFighting() { label(kFrame, kCurrencies, kForce).setString(std::to_string(role().getBattleForce())); }

void MainUI::setFriendsNodeShow(bool show, bool force) { events::publish(FriendsPanelShown{show, force}); }

void MainUI::setVipLevel() {
  Node& holder = node(kFrame, kVipHolder);
  holder.setDepth(kVipDepth);
  holder.removeChildByTag(kVipFigure);
  if (!figuresKnown()) return;
  events::publish(VipLevelShown{role().getVipLvl(), &holder, kVipFigure});
}

void MainUI::setCityLine() {
  label(kLinePanel, kLine).setString(Utils::makeStr("%d%s", World::mOtherRoleMgr->getCurLine(), localText(kTextLine)));
}

void MainUI::showBattlePetInfor() {
  const PetMonster* pet = nullptr;
  for (const PetMonster* each : role().getPetList()) {
    if (each->getIsBattlePet()) pet = each;
  }

  const TagAccess box = under(node(kFrame, kPetBox));
  node(kFrame, kPetBox).setVisible(pet != nullptr);
  for (int button : {kPetHeadButton, kPetAiButton}) box.menuItem(kPetMenu, button).setEnabled(pet != nullptr);
  if (pet) {
    if (const MonsterCfgDef* monster = MonsterCfg::getCfg(pet->getMonterTpltID())) {
      box.sprite(kPetGrade).setImage(getPetMonsterDegreeStr(monster->degree));
      box.sprite(kPetPortrait).setImage(monster->monsterHead);
    }
    box.label(kPetName).setString(pet->getName());
    box.label(kPetLevel).setString(std::to_string(pet->getLvl()));
  }
  setPetAILabelShow();
}

void MainUI::setPetAILabelShow() {
  const int type = World::getPetAiType();
  const bool known = type == 0 || type == 1;
  label(kFrame, kPetBox, kPetAi).setString(known ? localText(type == 0 ? kTextPetAttacks : kTextPetGuards) : "");
}

// Icons and tips around the frame

void MainUI::setLimitAwardPos() {
  constexpr float kInner = 115;
  constexpr float kOuter = 195;
  const auto columnBeside = [this](int icon) { return node(kSideMenu, icon).isVisible() ? kOuter : kInner; };
  node(kSideMenu, kLimitAwardIcon).setPosition(columnBeside(kEquipmentIcon), -250);
  node(kSideMenu, kLimitAwardCompanion).setPosition(columnBeside(kSkillIcon), -330);
}

bool MainUI::setChargeIconHide() {
  setLimitAwardPos();
  // Hidden until the charge activities' feature shows it (TownHudBuilt).
  node(kSideMenu, kLimitAwardIcon).setVisible(false);
  return true;
}

void MainUI::showNewEquipTips(bool show) {
  constexpr float kWaitSeconds = 4;
  Node* tip = find(kNewEquipTip);
  if (!show || !tip || !dropsSeveralEquips()) return;

  // The title tips are the only children of their layer.
  constexpr float kTitleTipHeight = 110;
  int titleTips = 0;
  events::publish(TitleTipsCounted{&titleTips});
  const auto shownTitleTips = static_cast<float>(titleTips);
  tip->setPosition(engine::winSize().width * 0.5f, engine::winSize().height * 0.15f + kTitleTipHeight * shownTitleTips);
  tip->stopAllActions();
  tip->runAction(act::sequence({act::delay(kWaitSeconds), act::fadeIn(1), act::call([this] { onShowActionEnd(); })}));
}

void MainUI::onShowActionEnd() {
  park(node(kNewEquipTip));
  mHasNewDropEquip = false;
}

void MainUI::onNewEquipTipsClicked() {
  events::publish(NewEquipTipTapped{});
  onShowActionEnd();
}

// The developer tools' feature shows its buttons when the HUD is built (TownHudBuilt).
bool MainUI::showAutoTestBtn() { return false; }

// The daily schedule's feature keeps its news mark (TownHudBuilt).
void MainUI::showDailyScheduleEffect() {}
