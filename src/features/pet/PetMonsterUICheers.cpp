// The cheer page: the assist positions, what a cheering pet lends, and the pick list of candidates.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/StringTokenizer.h"
#include "config/pet/PetAssistCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/BattleProp.h"
#include "core/World.h"
#include "core/object/PetMonster.h"
#include "core/role/MainRole.h"
#include "engine/scene/Director.h"
#include "features/guide/Guide.h"
#include "features/pet/PetAssistTableView.h"
#include "features/pet/PetChooseTableView.h"
#include "features/pet/PetMonsterUI.h"
#include "protocol/messages/Pet.h"
#include "tcp/Tcp.h"
#include "uilogic/UIMgr.h"
#include "uilogic/widgets/ForceGuidanceTips.h"
#include "uilogic/widgets/NewPromptUI.h"

using namespace engine;

namespace {

// Node tags of the page's layout. They are passed to node() and label() as a path from the outer
// node inwards, so a tag is found only under the parent it is listed with.
enum Tag {
  kWindow = 1010,
  kPageBar = 1200,
  kPageButtons = 1210,
  kCheerButton = 1213,
  kCanCheerMarker = 1222,
  kPanel = 1700,
  kSlotMenu = 1701,
  // The slot buttons step by ten from here: 1710, 1720 and so on to 1760. The tens digit is
  // therefore the position, counted from 1.
  kFirstSlotButton = 1710,
  kInfo = 1770,
  kDesc = 1771,
  kCastCount = 1772,
  kAllianceCount = 1773,
};

enum TextId { kTextAssistGuide = 68246, kTextCheerPageGuide = 68274 };

constexpr int kSlotButtons = 6;
constexpr int kGuideArrowBelow = 2;
constexpr int kGuideArrowLeft = 3;

/// What a pet lends of one property: its value, the share added, and the value shown.
float lend(BattleProp& bonus, const PetMonster& pet, const std::string& key, float share) {
  // Adds onto what the bonus already holds and cuts the sum to an int: from 0, a share of 0.25 of
  // 150 makes 37.5 and stores 37. It gives back the running total, which is this pet's part alone
  // only if the bonus started at zero.
  const auto add = [&](auto get, auto set, auto own) {
    set(static_cast<int>(static_cast<float>(get()) + share * static_cast<float>(own)));
    return static_cast<float>(get());
  };
  if (key == "atk") return add([&] { return bonus.getAtk(); }, [&](int v) { bonus.setAtk(v); }, pet.getAtk());
  if (key == "def") return add([&] { return bonus.getDef(); }, [&](int v) { bonus.setDef(v); }, pet.getDef());
  if (key == "beatCri") {
    return add([&] { return bonus.getBeatCri(); }, [&](int v) { bonus.setBeatCri(v); }, pet.getBeatCri());
  }
  if (key == "criHurt") {
    return add([&] { return bonus.getCriHurt(); }, [&](int v) { bonus.setCriHurt(v); }, pet.getCriHurt());
  }
  if (key == "tenacity") {
    return add([&] { return bonus.getTenacity(); }, [&](int v) { bonus.setTenacity(v); }, pet.getTenacity());
  }
  if (key == "holyHurt") {
    return add([&] { return bonus.getHolyHurt(); }, [&](int v) { bonus.setHolyHurt(v); }, pet.getHolyHurt());
  }
  if (key == "holyDef") {
    return add([&] { return bonus.getHolyDef(); }, [&](int v) { bonus.setHolyDef(v); }, pet.getHolyDef());
  }
  // Has its own branch because the maximum is 64 bits wide, while the helper above casts to int.
  if (key == "hp") {
    bonus.setMaxHp(
        static_cast<std::int64_t>(static_cast<float>(bonus.getMaxHp()) + share * static_cast<float>(pet.getMaxHp())));
    return static_cast<float>(bonus.getMaxHp());
  }
  // Hit, dodge and cri keep their fraction, with no cast to int. Only the returned value is
  // multiplied by ten: a bonus of 1.2 is shown as 12 and stays 1.2 in the bonus.
  if (key == "hit") {
    bonus.setHit(bonus.getHit() + share * pet.getHit());
    return bonus.getHit() * 10;
  }
  if (key == "dodge") {
    bonus.setDodge(bonus.getDodge() + share * pet.getDodge());
    return bonus.getDodge() * 10;
  }
  if (key == "cri") {
    bonus.setCri(bonus.getCri() + share * pet.getCri());
    return bonus.getCri() * 10;
  }
  // An unknown property key leaves the bonus as it was, and the callers print it as +0.
  return 0;
}

}  // namespace

// Both gains are worked out anew in each comparison, each from a fresh bonus so that nothing
// carries over. The strict > gives equal pets no order, which the sort requires.
bool PetAssistCmp::operator()(const petListData& one, const petListData& other) const {
  const auto gainOf = [this](const petListData& entry) {
    BattleProp bonus;
    std::string text;
    return PetMonsterUI::calcBatpropAddByCheerPet(bonus, entry.pet, slot, text);
  };
  return gainOf(one) > gainOf(other);
}

// The gain is a difference of two forces: the role's stats with the bonus added, less the role's
// present force. Whatever the bonus holds on entry counts too, so pass an empty one to measure a
// single pet. Without a row or a pet nothing is lent and the text comes out empty.
int PetMonsterUI::calcBatpropAddByCheerPet(BattleProp& bonus, const PetMonster* pet, int slot, std::string& text) {
  const PetAssistDef* row = PetAssistCfg::getPetAssistDefByPos(slot);
  std::string summary;
  if (row && pet) {
    // One share serves all the properties of the row; it depends on the place and on the pet's
    // quality and stage.
    const float share = PetAssistCfg::getStagePropRatio(slot, pet->mQuality, pet->getStagelvl());
    for (const PetAssistAddPropDef& lent : row->addPropDefVec) {
      const double shown = lend(bonus, *pet, lent.prop, share);
      summary = summary.empty() ? Utils::makeStr("%s+%0.0f", lent.name, shown)
                                : Utils::makeStr("%s, %s+%0.0f", summary, lent.name, shown);
    }
  }
  text = summary;
  const MainRole& role = *World::mMainRole;
  // A scratch copy, so that adding the bonus below leaves the role itself unchanged.
  BattleProp base;
  base.setAtk(role.getAtk());
  base.setDef(role.getDef());
  base.setDodge(role.getDodge());
  base.setHit(role.getHit());
  base.setCri(role.getCri());
  base.setBeatCri(role.getBeatCri());
  base.setCriHurt(role.getCriHurt());
  base.setTenacity(role.getTenacity());
  base.setHolyHurt(role.getHolyHurt());
  base.setHolyDef(role.getHolyDef());
  base.setMaxHp(role.getHp());
  base.setMaxMp(role.ObjSave::getMp());
  base += bonus;
  return calcObjBattleForce(&base) - role.ObjSave::getBattleForce();
}

std::string PetMonsterUI::getProByPos(int slot, const PetMonster* pet, int k) {
  const PetAssistDef* row = PetAssistCfg::getPetAssistDefByPos(slot);
  // k counts from 0. A place without a row, a null pet or a k outside the row gives an empty
  // string.
  if (!row || !pet || k < 0 || k >= std::ssize(row->addPropDefVec)) return {};
  const PetAssistAddPropDef& lent = row->addPropDefVec[k];
  BattleProp bonus;
  const float shown =
      lend(bonus, *pet, lent.prop, PetAssistCfg::getStagePropRatio(slot, pet->mQuality, pet->getStagelvl()));
  // The cast drops the fraction, so 12.6 reads 12 here, while the summary's %0.0f rounds it to 13.
  return Utils::makeStr("%s+%d", lent.name, static_cast<int>(shown));
}

// Also the handler behind the guidance tip on the page's tab. The guide comes last, since its own
// tip is laid over a frame of the assist list on the page opened here.
void PetMonsterUI::onMenuItemCheerPetsClicked() {
  mSelectedPet = nullptr;
  showDetailOrAbsort(kTitleCheers);
  clearAllSwallowData();
  setSwallowAttributeHide();
  clearAllSwallowData4UpStep();
  clearAllPetEquipData();
  guildPetAssist();
}

void PetMonsterUI::onMenuItemPetCheersClicked(Node* sender) {
  // Takes the tens digit of the tag: 1730 % 100 is 30, and 30 / 10 gives position 3.
  const int slot = sender->getTag() % 100 / 10;
  mCheerPosition = slot;
  initCheersPetDatas(slot);
}

// Fills the shared candidates for one place, sorts them, and only then hands over to the pick
// list. The place counts from 1.
void PetMonsterUI::initCheersPetDatas(int slot) {
  mPickList->setMode(PetChooseTableView::kCheerPet, slot);
  mPickList->setCheersPetLabelShow();
  mCheerPosition = slot;

  MainRole& role = *World::mMainRole;
  const PetMonster* battlePet = role.getPet();
  const std::vector<int> cheering = role.getCheersPetList();
  mCandidates.clear();
  for (PetMonster* pet : role.getPetList()) {
    // The pet in battle cannot cheer. Pets are matched by server id, and with no battle pet none
    // is left out here.
    if (battlePet && battlePet->getServerInstID() == pet->getServerInstID()) continue;
    const auto place = std::find(cheering.begin(), cheering.end(), pet->getServerInstID());
    if (place == cheering.end()) {
      // A pet that cheers nowhere is offered unchosen.
      mCandidates.push_back({pet, false});
    } else if (place - cheering.begin() + 1 == slot) {
      // The list counts from 0 and places from 1. With cheering ids 11, 0, 42 and place 3, pet 42
      // at index 2 is offered as chosen, while pet 11 is left out because it holds another place.
      mCandidates.push_back({pet, true});
    }
  }
  // Stable, so pets of equal gain keep their order in the role's list.
  std::stable_sort(mCandidates.begin(), mCandidates.end(), PetAssistCmp{slot});

  const Size window = winSize();
  mPickList->addDatas();
  mPickList->adjustChooseTableViewLayout(true, {window.width / 2 + 300, window.height / 2});
  // The data is refreshed on any page, but the list comes out only over the cheer page.
  if (mCurrentPage != kTitleCheers) return;
  showPickList();
}

void PetMonsterUI::initCheersPetNode() {
  for (int button = 0; button < kSlotButtons; ++button)
    node(kPanel, kSlotMenu, kFirstSlotButton + button * 10).setVisible(false);
  mAssistList->addDatas();
  showCheersPetDesc();
}

void PetMonsterUI::showCheersPetDesc() {
  std::string text;
  // Each piece is followed by a blank line, the last one too: "a&b" becomes two paragraphs.
  for (const std::string& piece : StrSpilt(PetAssistCfg::getPetAssistDesc(), "&")) text += piece + "\n\n";
  label(kPanel, kInfo, kDesc).setString(text);
}

void PetMonsterUI::showCheersInfor() {
  label(kPanel, kInfo, kCastCount).setString(Utils::makeStr("%d", World::mMainRole->mPetAssistCastNum));
  label(kPanel, kInfo, kAllianceCount).setString(Utils::makeStr("%d", World::mMainRole->mPetAssistAllianceNum));
}

void PetMonsterUI::showCanCheerTips(bool canCheer) {
  // The page is looked at only during this call, so the marker needs another call after a page
  // change.
  node(kPageBar, kCanCheerMarker).setVisible(canCheer && mCurrentPage != kTitleCheers);
}

void PetMonsterUI::guildPetAssistClick() {
  Node& button = node(kPageBar, kPageButtons, kCheerButton);
  ForceGuidanceTips* tip = ForceGuidanceTips::over(button, {this, &PetMonsterUI::onMenuItemCheerPetsClicked},
                                                   localText(kTextCheerPageGuide), kGuideArrowBelow);
  addChild(tip);
  // Below the tab stand the pet's name and its first rows: the bubble leaves them to be read.
  tip->keepBubbleOffTheWordsOf(*this);
}

// The lesson's step stays until a pet stands in the first place.
void PetMonsterUI::guildPetAssist() {
  if (!NewGuildMgr::mCurrent || !NewGuildMgr::mCurrent->mPetAssistGuide) return;
  // Index 0 here is the place numbered 1 elsewhere; an id of 0 means that it is empty.
  if (World::mMainRole->getCheerPetByIndex(0) != 0) return;
  Node* frame = mAssistList->firstFrame();
  if (!frame) return;
  ForceGuidanceTips* tip = ForceGuidanceTips::over(*frame, {this, &PetMonsterUI::PetAssistTableCell},
                                                   localText(kTextAssistGuide), kGuideArrowLeft);
  addChild(tip);
  // Above the place the bubble swings up to the window's top gilt: it keeps under it, as inside any panel, the
  // bubble's own margin from its room given back.
  if (const std::vector<Node*> window = node(kWindow).getChildren(); !window.empty()) {
    const float gilt = window.front()->getWorldBoundingBox().maxY() - NewPromptUI::kPanelMargin;
    constexpr float kMargin = NewPromptUI::kFrameMargin;
    // The room grows by the margin on every side: with a margin of 10 and the gilt at 600, it runs
    // from -10 to 610, a height of 620.
    tip->keepBubbleInside(Rect({-kMargin, -kMargin}, Size(winSize().width + 2 * kMargin, gilt + 2 * kMargin)));
  }
  // The place's row tells what a cheering pet lends: the bubble leaves it to be read.
  tip->keepBubbleOffTheWordsOf(*this);
}

void PetMonsterUI::PetAssistTableCell() {
  const PetAssistDef* row = PetAssistCfg::getPetAssistDefByPos(1);
  const MainRole& role = *World::mMainRole;
  // The tip's tap does nothing while the pick list is already out, or while the role's level or
  // awakening is below what the first place asks.
  if (!isParked(*mPickList) || !row || role.getLvl() < row->lvl || role.getRoleAwakeLvl() < row->awakelvl) return;
  mCheerPosition = 1;
  initCheersPetDatas(1);
  mPickList->guideCheer();
}

// Only sends the request; the role's cheering list is not touched here.
void PetMonsterUI::sendSetAssist(int petId, int position) {
  req_set_assist_pet request;
  request.petId = petId;
  request.position = position;
  Tcp::send(request);
}
