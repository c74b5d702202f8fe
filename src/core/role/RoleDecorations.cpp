// What is shown above a role's head, under its feet and in its tracks.

#include "common/Format.h"
#include "common/MultiLanguageAdapter.h"
#include "common/PlayerText.h"
#include "common/Random.h"
#include "config/role/HonorCfg.h"
#include "config/role/RoleAwakeCfg.h"
#include "config/shop/VipCfg.h"
#include "config/world/ResCfg.h"
#include "core/World.h"
#include "core/object/Effects.h"
#include "core/role/Role.h"
#include "engine/sprites/FrameCache.h"
#include "graph/Kit.h"
#include "graph/ObjLayer.h"
#include "hooks/Events.h"
#include "hooks/VipEvents.h"

using engine::Node;
using engine::Point;

namespace {

// Each method below finds, replaces or aligns the children of mHeadStuffNode by these tags, so a
// tag must stand for one child of the head at a time.
enum HeadTag {
  kName = 1001,
  kGuild = 1002,
  kTitleIcon = 1003,
  kVipBadge = 1004,
  kTitleBackEffect = 1005,
  kTitleFrontEffect = 1006,
};

// The title's icon at 25 lies between its two effects at 10 and 30, and the name at 20 is also
// above the back effect.
enum HeadDepth {
  kTitleBackDepth = 10,
  kNameDepth = 20,
  kTitleIconDepth = 25,
  kTitleFrontDepth = 30,
  kVipDepth = 35,
  kGuildDepth = 45,
};

constexpr float kGuildLineHeight = 24;
constexpr float kTitleRise = 12;
constexpr int kFootDepth = -20;
constexpr int kFootMarkScatter = 20;

constexpr int kGuildPositions = 4;
constexpr int kTextFirstGuildPosition = 20601;
constexpr int kTextGuildAndPosition = 67413;  // the guild's name in its brackets, a space, the position

void addHeadLabel(Node& head, const std::string& text, engine::Color color, int fontSize, int tag, int depth) {
  engine::Label& label = outline(addLabel(head, text, static_cast<float>(fontSize), {}, color));
  label.setTag(tag);
  label.setDepth(depth);
}

/// "V12", ending at the origin.
void fillVipBadge(Node& badge, int level) {
  // The anchor is the middle of the right edge, so `right` is where the image ends, however wide
  // it is.
  const auto add = [&](const std::string& image, float right) {
    addSprite(badge, image, {right, 0}).setAnchorPoint({1, 0.5f});
  };
  const auto digit = [](int value) { return Utils::makeStr("VIPUI_Number_%d.png", value % 10); };
  // Level 7 puts the word's end at -16 and the 7 at 0. Level 12 needs room for one more digit: the
  // word ends at -26, the 1 at -16 and the 2 at 0.
  add("VipUI_Vword.png", level < 10 ? -16 : -26);
  if (level >= 10) add(digit(level / 10), -16);
  add(digit(level), 0);
}

/// Null when there is no such resource.
Graph* loopingEffect(int resID) {
  const ResCfg* resource = ResCfg::getCfg(resID);
  if (!resource) return nullptr;
  Graph* effect = Graph::create(resID, ObjType::UIEffect);
  effect->runAnimation(resource->getAnimationName());
  return effect;
}

/// Puts the badge and the title in line with the name.
void alignWithName(Node& head) {
  // The name's height is the reference, or 0 while there is no name. With a guild line the name is
  // at 24, which puts the badge at 25 and the title at 36.
  const Node* name = head.getChildByTag(kName);
  const float nameY = name ? name->getPositionY() : 0;
  // Only the height is set, as showObjVipNew has worked out the badge's x from the width of the
  // name.
  if (Node* badge = head.getChildByTag(kVipBadge)) badge->setPositionY(nameY + 1);
  for (const int tag : {kTitleIcon, kTitleBackEffect, kTitleFrontEffect}) {
    if (Node* part = head.getChildByTag(tag)) part->setPosition(0, nameY + kTitleRise);
  }
}

}  // namespace

// The head

void Role::showObjNameNew(engine::Color color, int fontSize) {
  // Everything over the head goes, not just the old name, so the badge, the title and the guild
  // have to be shown again afterwards.
  mHeadStuffNode->removeAllChildren();
  addHeadLabel(*mHeadStuffNode, playertext::asText(getName(), playertext::kMostNameCharacters), color, fontSize, kName,
               kNameDepth);
}

void Role::showObjVipNew() {
  Node& head = *mHeadStuffNode;
  Node* name = head.getChildByTag(kName);
  // Undoes the shift of an earlier call, so that the name is centred again if no badge is drawn
  // this time.
  if (name) name->setPositionX(0);
  head.removeChildByTag(kVipBadge);
  Node& badge = addNode(head, {}, kVipBadge);
  badge.setDepth(kVipDepth);

  // Outside 1 to the highest configured level the badge node stays in place, but empty.
  if (getVipLvl() < 1 || getVipLvl() > VipPrivilegeCfg::getMaxLvl()) return;
  fillVipBadge(badge, getVipLvl());
  if (!name) return;
  // Name and badge are centred roughly as a pair. A name 60 wide moves to x = 10 and so begins at
  // -20; the badge ends at -25, leaving a gap of 5.
  const float width = name->getContentSize().width;
  name->setPositionX(width / 6);
  badge.setPosition(-width / 3 - 5, name->getPositionY() + 1);
}

void Role::showObjGuild(engine::Color color, int fontSize) {
  Node& head = *mHeadStuffNode;
  head.removeChildByTag(kGuild);
  // Both are needed: a position without a guild name, or a name with position 0, shows no line.
  const bool hasGuild = mGuildPos != 0 && !mGuildName.empty();
  if (hasGuild) {
    // Positions 1 to 4 have texts of their own, 20601 to 20604, so position 3 reads text 20603.
    // With another position only the guild's name is shown, in angle brackets.
    const bool isNamed = mGuildPos >= 1 && mGuildPos <= kGuildPositions;
    const std::string guild = playertext::asText(mGuildName, playertext::kMostNameCharacters);
    const std::string line =
        isNamed ? localText(kTextGuildAndPosition, guild, localText(kTextFirstGuildPosition + mGuildPos - 1))
                : "<" + guild + ">";
    addHeadLabel(head, line, color, fontSize, kGuild, kGuildDepth);
  }
  // The name makes room for the guild line, or drops back to 0 when there is none. It must move
  // before alignWithName, which reads its height.
  if (Node* name = head.getChildByTag(kName)) name->setPositionY(hasGuild ? kGuildLineHeight : 0);
  alignWithName(head);
}

void Role::showObjHonor(engine::Color, int) {
  Node& head = *mHeadStuffNode;
  // Removed before the checks below, so that giving up a title also clears what the last one
  // showed.
  for (const int tag : {kTitleIcon, kTitleBackEffect, kTitleFrontEffect}) head.removeChildByTag(tag);
  const HonorDef& title = *HonorCfgMgr::sTitleCfg.getCfg(mUseTitle);
  if (mUseTitle == 0 || title.icon.empty()) return;

  // The icon is looked up by its frame name, so its sheet has to be loaded first.
  engine::FrameCache::get().addSheet("TitleIconUI.plist");
  engine::Sprite& icon = addSprite(head, title.icon + ".png");
  icon.setAnchorPoint({0.5f, 0});
  icon.setTag(kTitleIcon);
  icon.setDepth(kTitleIconDepth);

  const std::vector<int>& effects = title.resourcesId;
  // The second effect goes behind the icon and the first in front of it; a title with a single
  // effect has only the front one.
  if (effects.size() > 1) head.addChild(loopingEffect(effects[1]), kTitleBackDepth, kTitleBackEffect);
  if (!effects.empty()) head.addChild(loopingEffect(effects[0]), kTitleFrontDepth, kTitleFrontEffect);
  alignWithName(head);
}

void Role::reSetHeadStuff() {
  // This has to come first: it empties the head and makes the name that the other three measure or
  // align to. The guild comes last, as it lifts the name and brings the badge and the title along.
  cleanHeadStuff();
  showObjVipNew();
  showObjHonor(engine::color::kWhite, kNameFontSize);
  showObjGuild(engine::color::kWhite, kNameFontSize);
}

void Role::cleanHeadStuff() { showObjNameNew(engine::color::kWhite, kNameFontSize); }

void Role::setObjNameIsShow(bool shown) { mHeadStuffNode->setVisible(shown); }

void Role::ShowObjVipLevel(int yOffset) {
  if (getVipLvl() == 0) return;
  if (mVipLevelBadge) mVipLevelBadge->removeFromParent();
  constexpr int kBadgeTag = 5000;
  engine::Node* badge = nullptr;
  // Whoever handles the event writes the badge into the local variable through the pointer, so it
  // has to be done by the time publish returns. The result stays null if nobody supplies one.
  events::publish(VipBadgeWanted{getVipLvl(), kBadgeTag, &badge});
  mVipLevelBadge = badge;
  if (!badge) return;
  badge->setDepth(10);
  badge->setPosition({0, static_cast<float>(yOffset) + getContentSize().height});
  // The badge is a child of the role itself, not of mHeadStuffNode, so neither setObjNameIsShow
  // nor cleanHeadStuff affects it.
  addChild(badge);
}

// The feet

void Role::showRoleAwakeEffect() {
  mFootStuffNode->removeAllChildren();
  RoleAwakeAddtionInfo awakening;
  // The info is filled in by the call and is read only if the call succeeds.
  if (RoleAwakeCfg::getRoleAwakeInfo(getJob(), getRoleAwakeLvl(), awakening)) {
    mFootStuffNode->addChild(loopingEffect(awakening.resid));
  }
}

void Role::cleanFootStuff() {
  mFootStuffNode->removeAllChildren();
  mFootStuffNode->setDepth(kFootDepth);
}

// The marks of a mount. Each is noted where the role is, and appears a little later, behind it.

void Role::setMountFootMarkValue(int effectID, float firstDelay, float interval) {
  mFootMarkID = effectID;
  mFootMarkDelay = firstDelay;
  mFootMarkInterval = interval;
}

void Role::showMountFootMark() {
  // Timers of an earlier run must end first, and its waiting marks are dropped, or they would
  // appear at places the role left long ago.
  stopMountFootMark();
  mFootMarks.clear();
  if (mFootMarkID == 0) return;
  collectFootMark();
  // Two timers with the same interval work on one queue, the second starting later. With a delay
  // of 0.3 and an interval of 0.5, marks are noted at 0, 0.5 and 1.0 and appear at 0.3, 0.8 and
  // 1.3.
  schedule(&Role::collectFootMark, mFootMarkInterval);
  scheduleOnce(&Role::showFirstFootMark, mFootMarkDelay);
}

void Role::collectFootMark() {
  // A roll of 0 to 39 gives a shift of 20 down to -19, so the marks don't lie on one straight
  // line.
  const auto shift = static_cast<float>(kFootMarkScatter - Random::below(2 * kFootMarkScatter));
  // The facing is noted along with the place, as the role may have turned by the time the mark
  // appears.
  mFootMarks.push_back({getOrient(), getPosition() + Point(0, shift)});
}

void Role::showFirstFootMark() {
  // Shows the first mark at once and only then starts the repeating timer, which keeps each later
  // mark the same delay behind its noting.
  createMountFootMarkEffect();
  schedule(&Role::createMountFootMarkEffect, mFootMarkInterval);
}

void Role::createMountFootMarkEffect() {
  if (mFootMarks.empty() || !World::mObjLayer) return;
  // A copy, because pop_front destroys the element in the queue.
  const FootMark mark = mFootMarks.front();
  mFootMarks.pop_front();

  auto* effect = UIEffect::createEffect(ObjType::UIEffect, mFootMarkID, 0, true);
  effect->runAnimation(effect->getResCfg()->getAnimationName());
  effect->setPosition(mark.position);
  if (facesLeft(mark.orient)) effect->flipxGraph();
  // The mark belongs to the object layer, not to the role, so it stays where it is while the role
  // moves on.
  World::mObjLayer->addChild(effect);
}

void Role::stopMountFootMark() {
  unschedule(&Role::collectFootMark);
  unschedule(&Role::showFirstFootMark);
  unschedule(&Role::createMountFootMarkEffect);
}

void Role::stopMountFootMarRun() {
  stopMountFootMark();
  // With no effect ID, showMountFootMark does nothing until setMountFootMarkValue gives a new one.
  mFootMarkID = 0;
}
