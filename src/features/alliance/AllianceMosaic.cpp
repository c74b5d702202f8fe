// The oath's mosaic on the alliance screen: pages of ten slots for the keepsakes of the alliances, some of them behind
// a VIP level, the properties that the placed keepsakes give, and those of a mosaic filled with the best.

#include <algorithm>

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "config/guild/AllianceCfg.h"
#include "config/world/BattleFormulas.h"
#include "config/world/BattleProp.h"
#include "core/World.h"
#include "core/role/MainRole.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"
#include "features/alliance/AllianceMgr.h"
#include "features/alliance/AllianceUI.h"
#include "uilogic/widgets/MaskingButton.h"
#include "uilogic/widgets/PageSnap.h"

using engine::Label;

using engine::Point;
namespace act = engine::act;

namespace {

// clang-format off
enum Tag {
  // The indentation follows the nesting on the screen: a tag is looked up under its parent's, as
  // in node(kOathPage, kSlots, slot). Values need only differ between siblings, so kOathPage and
  // kProps can both be 4000.
  kOathPage = 4000,
    kSlots = 3000, kSlotContent = 100001,
    kProps = 4000, kForce = 5000, kForceLabel = 12,
    kIntroduction = 8000,
    kPageLabel = 9999,
  kChoiceHolder = 10000, kChoicePlace = 1,
  kMaxPanel = 11000, kMaxLabels = 100,
  kPopupMask = 1234567, kTopMask = 123456, kBottomMask = 654321,
  kConfirmMenu = 60000, kConfirmButton = 60001, kConfirmText = 60002, kCloseMenu = 70000, kCloseButton = 70001,
};
// clang-format on

enum TextId {
  // kTextVip, kTextLevel and kTextForce are filled with one number each; the others are used as
  // they stand.
  kTextVip = 68555,
  kTextEmpty = 68556,
  kTextLevel = 68557,
  kTextOk = 10002,
  kTextForce = 68590,
  kTextMaxHp = 12803,
  kTextDefence = 12804,
  kTextAttack = 12805,
  kTextHit = 12806,
  kTextDodge = 12807,
  kTextCrit = 12808,
  kTextAntiCrit = 68376,
  kTextCritDamage = 68377,
  kTextTenacity = 68378,
  kTextHolyDamage = 68379,
  kTextHolyDefence = 68380,
};

// Slots count from 1 on each page and positions count from 1 over the whole mosaic: slot 3 of page
// 2 is position 3 + 10 * 1 = 13.
constexpr int kSlotsPerPage = 10;
// The list of keepsakes is a child of the screen, not of the popup's holder, so it takes this
// depth plus one to be drawn over the frame.
constexpr int kPopupDepth = 164;
constexpr float kMosaicForceShare = 0.6f;
const engine::Color kYellow{255, 255, 0};

float W() { return World::getWidth(); }
float H() { return World::getHeight(); }

AllianceMgr* alliances() { return AllianceMgr::mCurrent; }

// Without a main role the level is 0, so each slot that asks for a higher one shows as locked.
int vipLevel() { return World::mMainRole ? World::mMainRole->getVipLvl() : 0; }

// The table holds one row per mosaic position, so its size is the number of keepsakes that a full
// mosaic takes.
int mosaicRows() { return static_cast<int>(AllianceMosaicCfg::getAllAllianceMosaicCfgDef().size()); }

}  // namespace

void AllianceUI::showMosaicPage() {
  for (int slot = 1; slot <= kSlotsPerPage; ++slot) setCoalitionMosaicProp(slot, mMosaicPage);
  label(kOathPage, kPageLabel).setString(strFormat("%d/%d", mMosaicPage, mMosaicPageCount));
  // The arrows are given the page counted from 0, while mMosaicPage and the label above count from
  // 1.
  PageSnap::showArrows(node(kOathPage), "onCoalitionMosaicLeftClicked", "onCoalitionMosaicRightClicked",
                       mMosaicPage - 1, mMosaicPageCount);
}

// Redraws one slot in one of four states: blank and disabled without a table row, disabled with
// the VIP level it needs, the icon of its keepsake, or a blinking invitation.
void AllianceUI::setCoalitionMosaicProp(int slot, int page) {
  const int position = slot + kSlotsPerPage * (page - 1);
  engine::Node& place = node(kOathPage, kSlots, slot);
  // The old content goes before any early return, so a refresh neither stacks icons nor leaves the
  // last page's content in a slot that has no row.
  place.removeChildByTag(kSlotContent);
  engine::MenuItem& button = menuItem(kOathPage, kSlots, slot, slot, slot);
  const AllianceMosaicCfgDef* row = AllianceMosaicCfg::getAllianceMosaicCfgDefBy_posIndex(position);
  if (!row) return button.setEnabled(false);
  if (vipLevel() < row->openVipLvl) {
    addLabel(place, localText(kTextVip, row->openVipLvl), 23).setTag(kSlotContent);
    return button.setEnabled(false);
  }
  button.setEnabled(true);
  // A filled slot keeps its button enabled, so that its keepsake can be swapped or taken out. When
  // no level matches the friendship, the slot stays blank but can still be clicked.
  if (const obj_coalition_item* item = alliances() ? alliances()->getAllianceCoalitionByPos(position) : nullptr) {
    if (const AllianceSysCfgDef* level = AllianceSysCfgMgr::getAllianceSysCfgDefByVal(item->friendship)) {
      addSprite(place, level->iconName).setTag(kSlotContent);
    }
    return;
  }
  Label& empty = addLabel(place, localText(kTextEmpty), 23, {}, kYellow);
  empty.setTag(kSlotContent);
  empty.runAction(act::forever(act::sequence({act::fadeOut(1), act::fadeIn(1)})));
}

void AllianceUI::setCurrentCoalitionMosaicProp() { showMosaicPage(); }

// The label tags are this page's own and differ from those of the panel with the best properties:
// tag 6 is the critical rate here and dodge there.
void AllianceUI::setCoalitionMosaicCurrentProp(const BattleProp& props) {
  const auto write = [this](int tag, const std::string& text) { label(kOathPage, kProps, tag).setString(text); };
  write(1, strFormat("%lld", static_cast<long long>(props.getMaxHp())));
  write(2, strFormat("%d", props.getAtk()));
  write(3, strFormat("%d", props.getDef()));
  // The rate is shown in tenths, with the rest cut off, not rounded: 1.25 gives 12.
  write(6, strFormat("%d", static_cast<int>(props.getCri() * 10)));
  write(7, strFormat("%d", props.getCriHurt()));
  write(8, strFormat("%d", props.getTenacity()));
  write(9, strFormat("%d", props.getBeatCri()));
  write(10, strFormat("%d", props.getHolyHurt()));
  write(11, strFormat("%d", props.getHolyDef()));
  // The force formula takes a pointer to a BattleProp that it may change, and props is const, so
  // it works on a copy.
  BattleProp copy = props;
  label(kOathPage, kForce, kForceLabel)
      .setString(strFormat("%d", static_cast<int>(static_cast<float>(calcObjBattleForce(&copy)) * kMosaicForceShare)));
}

void AllianceUI::onCoalitionMosaicChoosedClicked(engine::Node* sender) {
  if (!sender) return;
  setCoalitionMosaicListIsShow(true);
  // The position is kept because both the choice of a cell and the confirm button need it after
  // this click has ended.
  mMosaicSlot = sender->getTag() + kSlotsPerPage * (mMosaicPage - 1);
  createMosaicScrollView(mMosaicSlot);
  // Masks left from an earlier click are removed first, so that repeated clicks don't pile them
  // up.
  for (const int tag : {kTopMask, kBottomMask}) removeChildByTag(tag);
  MaskingButton::createMaskingButton(this, {W() * 0.5f, H() + 180}, kTopMask, kModalPriority);
  MaskingButton::createMaskingButton(this, {W() * 0.5f, -80}, kBottomMask, kModalPriority);
}

// Rebuilds the list for one position. The cells are drawn from mMosaicChoices by index, so the
// vector and the view are replaced together. With no keepsake to offer, the popup stays open
// without a list.
void AllianceUI::createMosaicScrollView(int position) {
  if (mMosaicListView) mMosaicListView->removeFromParent();
  mMosaicListView = nullptr;
  mMosaicChoices = alliances() ? alliances()->getAllAllianceCoalitions(position) : std::vector<obj_coalition_item>{};
  if (mMosaicChoices.empty()) return;
  mMosaicListView = HorizontalScrollView::create(&node(kChoiceHolder, kChoicePlace), {600, 170}, {140, 200},
                                                 static_cast<int>(mMosaicChoices.size()), 4, 1, "Activity_Arrow.png",
                                                 "Activity_Arrow.png", 0);
  mMosaicListView->setDelegate(this);
  addChild(mMosaicListView, kPopupDepth + 1);
  // The keepsake already in the slot comes first in the choices. If the first one sits nowhere,
  // the slot is empty and nothing is chosen yet, so the highlight is hidden.
  if (mMosaicChoices.front().mosaicSlot == -1) mMosaicListView->setSelectedCellEffectInVisible();
}

void AllianceUI::fillMosaicCell(engine::Node& cell, int index) {
  if (index < 0 || index >= std::ssize(mMosaicChoices)) return;
  const obj_coalition_item& item = mMosaicChoices[static_cast<std::size_t>(index)];
  if (const AllianceSysCfgDef* level = AllianceSysCfgMgr::getAllianceSysCfgDefByVal(item.friendship)) {
    addSprite(cell, level->iconName, {0, 20});
  }
  addLabel(cell, localText(kTextLevel, item.level), 20, {0, -40});
  addLabel(cell, item.partnerName, 18, {0, -65}).setMaxWidth(130);
}

// Marks a choice in the screen's own copies; nothing is sent before the confirm button. At most
// one copy keeps a slot. With position 13 held by cell 0, tapping cell 2 frees cell 0 and gives 13
// to cell 2; tapping cell 2 again frees it too, and confirming then empties the slot.
void AllianceUI::chooseMosaicItem(int index) {
  if (index < 0 || index >= std::ssize(mMosaicChoices)) return;
  for (int other = 0; other < std::ssize(mMosaicChoices); ++other) {
    if (other != index) mMosaicChoices[static_cast<std::size_t>(other)].mosaicSlot = -1;
  }
  obj_coalition_item& choice = mMosaicChoices[static_cast<std::size_t>(index)];
  if (choice.mosaicSlot != -1) {
    choice.mosaicSlot = -1;
    if (mMosaicListView) mMosaicListView->setSelectedCellEffectInVisible();
    return;
  }
  choice.mosaicSlot = mMosaicSlot;
}

// The popup is built on the first call and afterwards only moved, into view or far off the screen.
// Its children are placed in screen coordinates, so the holder sits at the origin while shown.
void AllianceUI::setCoalitionMosaicListIsShow(bool shown) {
  if (!mMosaicPopup) {
    engine::Node& holder = addNode(*this);
    holder.setDepth(kPopupDepth);
    mMosaicPopup = &holder;
    MaskingButton::createMaskingButton(this, screenCenter(), kPopupMask, 2);
    const Point at{W() * 0.5f, H() * 0.55f};
    // Under its frame, a veil over the screen, in the ink of the layouts' veils: nothing beside it reads as a word
    // cut in two.
    constexpr engine::Color kInk{0x15, 0x0f, 0x1f};
    constexpr int kVeilOpacity = 165;
    const engine::Size veil(4000, 4000);
    auto* shade = engine::make<engine::ColorLayer>(kInk, kVeilOpacity, veil);
    // The shift by half its size centres the veil on the frame. Hidden at an offset of 5000, its
    // near edge still lies 3000 beyond the frame's centre.
    shade->setPosition(at - Point(veil.width / 2, veil.height / 2));
    holder.addChild(shade);
    addSlice(holder, "DialogMainBG.png", {660, 250}, at);
    addSlice(holder, "TopLight_For2ndBG.png", {660, 50}, at + Point(2, 125));
    auto* confirm =
        engine::make<engine::MenuItem>("CommonBtn-Normal.png", "CommonBtn-Clicked.png", "CommonBtn-Normal.png",
                                       [this](engine::Node*) { onMenuConfirmClicked(); });
    confirm->setTag(kConfirmButton);
    auto* confirmMenu = engine::make<engine::Menu>();
    confirmMenu->setTouchPriority(1);
    confirmMenu->addChild(confirm);
    confirmMenu->setPosition(at + Point(0, -86));  // inside the panel's gilt
    holder.addChild(confirmMenu, kPopupDepth, kConfirmMenu);
    // The caption is a sibling of the button's menu, not its child, and needs the greater depth to
    // be drawn over it.
    Label& ok = addLabel(holder, localText(kTextOk), 22, at + Point(0, -86));
    ok.setTag(kConfirmText);
    ok.setDepth(kPopupDepth + 1);
    auto* close = engine::make<engine::MenuItem>("CloseBtn_Normal.png", "CloseBtn_Clicked.png", "CloseBtn_Clicked.png");
    close->setHandler([this](engine::Node*) { onSelectCoalitionMosaicClosed(); }, "onSelectCoalitionMosaicClosed");
    close->setTag(kCloseButton);
    close->setScale(0.8f);
    auto* closeMenu = engine::make<engine::Menu>();
    closeMenu->setTouchPriority(1);
    closeMenu->addChild(close);
    closeMenu->setPosition(at + Point(305, 125));
    holder.addChild(closeMenu, kPopupDepth, kCloseMenu);
  }
  // This mask belongs to the screen and not to the holder, so it must be moved separately; left in
  // place, it would stay over the page after the popup is gone.
  engine::Node* mask = getChildByTag(kPopupMask);
  if (mask) mask->setPosition(shown ? screenCenter() : Point(5000, 5000));
  mMosaicPopup->setPosition(shown ? Point() : Point(5000, 5000));
}

// A marked copy is placed in its slot; no mark means that the slot is to be emptied. The popup
// closes at once, without waiting for the server, and the slots are not redrawn here.
void AllianceUI::onMenuConfirmClicked() {
  const auto chosen = std::ranges::find_if(mMosaicChoices, [](const auto& choice) { return choice.mosaicSlot != -1; });
  if (alliances()) {
    if (chosen != mMosaicChoices.end()) {
      alliances()->reqAlliancePutOnMosaic(chosen->mosaicSlot, chosen->itemId);
    } else {
      alliances()->reqAlliancePutOffMosaic(mMosaicSlot);
    }
  }
  onSelectCoalitionMosaicClosed();
}

void AllianceUI::onSelectCoalitionMosaicClosed() {
  setCoalitionMosaicListIsShow(false);
  if (mMosaicListView) mMosaicListView->removeFromParent();
  // The pointer is cleared with the view, since createMosaicScrollView and chooseMosaicItem take a
  // non-null one for a live list.
  mMosaicListView = nullptr;
  for (const int tag : {kTopMask, kBottomMask}) removeChildByTag(tag);
}

// Shows what a mosaic would give with a top-level keepsake in each position: an attack of 120 over
// 30 positions reads 3600. Without any levels the properties keep their defaults.
void AllianceUI::onMosaicAllPropShowClicked() {
  node(kMaxPanel).setPosition(screenCenter());
  const auto levels = AllianceSysCfg::getAllAllianceSysCfgDef();
  BattleProp props;
  const int n = mosaicRows();
  if (!levels.empty()) {
    // The last row is taken as the best, so the result depends on the order of the level table.
    const AllianceSysCfgDef& top = *levels.back();
    props.setAtk(top.addAtk * n);
    // The cast comes before the multiplication, so the product is formed in 64 bits.
    props.setMaxHp(static_cast<std::int64_t>(top.addHp) * n);
    props.setHp(static_cast<std::int64_t>(top.addHp) * n);
    props.setDef(top.addDef * n);
    props.setBeatCri(top.addBeatCri * n);
    props.setCriHurt(top.addCriHurt * n);
    props.setTenacity(top.addTenacity * n);
    props.setHolyHurt(top.addHolyHurt * n);
    props.setHolyDef(top.addHolyDef * n);
    props.setHit(static_cast<float>(n) * top.addHit);
    props.setDodge(static_cast<float>(n) * top.addDodge);
    props.setCri(static_cast<float>(n) * top.addCri);
  }
  const auto write = [this](int tag, int name, const std::string& value) {
    label(kMaxPanel, kMaxLabels, tag).setString(strFormat("%s+%s", localText(name).c_str(), value.c_str()));
  };
  const auto tenTimes = [](float value) { return strFormat("%d", static_cast<int>(value * 10)); };
  label(kMaxPanel, kMaxLabels, 1)
      .setString(strFormat("%s+%lld", localText(kTextMaxHp).c_str(), static_cast<long long>(props.getMaxHp())));
  write(2, kTextAttack, strFormat("%d", props.getAtk()));
  write(3, kTextDefence, strFormat("%d", props.getDef()));
  write(4, kTextHit, tenTimes(props.getHit()));
  write(6, kTextDodge, tenTimes(props.getDodge()));
  write(5, kTextCrit, tenTimes(props.getCri()));
  write(7, kTextCritDamage, strFormat("%d", props.getCriHurt()));
  write(8, kTextTenacity, strFormat("%d", props.getTenacity()));
  write(9, kTextAntiCrit, strFormat("%d", props.getBeatCri()));
  write(10, kTextHolyDamage, strFormat("%d", props.getHolyHurt()));
  write(11, kTextHolyDefence, strFormat("%d", props.getHolyDef()));
  // This figure is the full result of calcPetBattleForce, while the oath page shows a 0.6 share of
  // calcObjBattleForce, so the two are not on one scale.
  label(kMaxPanel, kMaxLabels, 12).setString(localText(kTextForce, calcPetBattleForce(&props)));
}

// The panel is parked ten screens away and not destroyed, so showing it again only needs a new
// position and fresh texts.
void AllianceUI::onMosaicAllPropCloseClicked() { node(kMaxPanel).setPosition(W() * 10, H() * 10); }
