/*
 * Keeps one list of outfits per body part for the main role and the id worn in each, and turns
 * server messages into changes of both. The constructor fills the lists from the outfit table;
 * later messages overwrite entries in place. Worn ids are noted by choose(), while wear() also
 * changes the role's model, and putOn() decides between them. Put-on and take-off requests hold a
 * lock that their answers release. Changed entries are published as events, and the packet
 * handlers at the end pass each message to the current manager.
 */
#include "features/wardrobe/WardrobeMgr.h"

#include <algorithm>

#include "common/Saturating.h"
#include "config/role/RoleTpltCfg.h"
#include "core/CoreSide.h"
#include "core/GamePacketHandlers.h"
#include "core/World.h"
#include "core/item/Equipment.h"
#include "core/role/MainRole.h"
#include "core/role/Outfits.h"
#include "hooks/Events.h"
#include "protocol/messages/Fashion.h"
#include "protocol/records/Role.h"
#include "tcp/RequestLock.h"
#include "tcp/Tcp.h"

namespace {

constexpr int kHour = 60 * 60;
constexpr int kDay = 24 * kHour;
constexpr BodyPart kParts[] = {BodyPart::WholeBody, BodyPart::Weapon, BodyPart::TownBody};

using outfits::isOriginal;
using outfits::partOf;

void refreshCell(int id) { events::publish(WardrobeFashionChanged{id}); }

}  // namespace

// Without a template row for the character the lists stay empty, and each part's default is then
// id 0.
WardrobeMgr::WardrobeMgr() {
  // The game makes its managers before the main role.
  if (const RoleTpltCfg* tplt = RoleTpltCfg::getCfg(coreSide().getRoleData().templateId))
    initFashionList(tplt->job, tplt->sex);
}

WardrobeMgr::WardrobeMgr(ObjJob job, ObjSex sex) { initFashionList(job, sex); }

// The lists

std::vector<int> WardrobeMgr::getAllFashionID() { return outfits::all(); }

int WardrobeMgr::getOriginalFashion(ObjJob job, ObjSex sex) { return outfits::originalWholeBody(job, sex); }

void WardrobeMgr::initFashionList(ObjJob job, ObjSex sex) {
  for (const int id : getAllFashionID()) {
    if (!outfits::isFor(id, job, sex) || partOf(id) == BodyPart::None) continue;
    // A starting outfit is owned from the outset and sorts first; the others keep the defaults of
    // FashionData, not owned and with no expiry, until the server reports them.
    const FashionData original{.id = id, .state = FashionData::kOwned, .sortKey = FashionData::kSortOriginal};
    mFashions[partOf(id)].push_back(isOriginal(id) ? original : FashionData{.id = id});
  }
  // The sort must come before the call with 0, because 0 resolves to whatever stands at index 0.
  // The town body is left out, as its default is no outfit.
  for (const BodyPart part : {BodyPart::WholeBody, BodyPart::Weapon}) {
    sortFashionData(part);
    setWearedFashionID(0, part);
  }
}

void WardrobeMgr::sortFashionData(BodyPart part) {
  std::vector<FashionData>& fashions = mFashions[part];
  // Stability keeps the table's order among equal keys: keys 10, 0, 10 become 0, 10, 10 with the
  // two tens in their former order.
  std::stable_sort(fashions.begin(), fashions.end(),
                   [](const FashionData& a, const FashionData& b) { return a.sortKey < b.sortKey; });
}

// Looks up without inserting, and hands out a shared empty list for an absent part, so the
// returned reference is valid in both cases.
const std::vector<FashionData>& WardrobeMgr::listOf(BodyPart part) const {
  static const std::vector<FashionData> kNone;
  const auto found = mFashions.find(part);
  return found != mFashions.end() ? found->second : kNone;
}

// The default is the entry at index 0, so it depends on the starting outfit being sorted to the
// front. An empty list gives id 0.
int WardrobeMgr::defaultOf(BodyPart part) const {
  return part == BodyPart::TownBody ? 0 : getFashionDataByIndex(0, part).id;
}

int WardrobeMgr::getFashionModelCount(BodyPart part) const { return static_cast<int>(listOf(part).size()); }

FashionData WardrobeMgr::getFashionDataByIndex(int index, BodyPart part) const {
  // An index outside the list, including the -1 of getIndexByFashion(), yields a blank entry with
  // id 0, so callers need no bounds check of their own.
  return index >= 0 && index < getFashionModelCount(part) ? listOf(part)[index] : FashionData();
}

int WardrobeMgr::getIndexByFashion(int id, BodyPart part) const {
  for (int index = 0; index < getFashionModelCount(part); ++index) {
    if (listOf(part)[index].id == id) return index;
  }
  return -1;
}

FashionData WardrobeMgr::getFashionByID(int id) const {
  const BodyPart part = partOf(id);
  return getFashionDataByIndex(getIndexByFashion(id, part), part);
}

std::vector<int> WardrobeMgr::getAlleCollectingFashion() const {
  std::vector<int> ids;
  for (const BodyPart part : kParts) {
    for (const FashionData& fashion : listOf(part)) {
      if (fashion.state == FashionData::kOwned && fashion.id != defaultOf(part)) ids.push_back(fashion.id);
    }
  }
  return ids;
}

FashionData WardrobeMgr::getFashinDataByObjFasionInfo(const obj_fashion_info& info) {
  // Only the value 1 counts as expired. timeLeft is copied as it comes; notifyAddFashion() has to
  // shift it onto the clock before the record gets here.
  if (info.expired == 1) return {info.fashionId, FashionData::kExpired, info.timeLeft, FashionData::kSortExpired};
  return {info.fashionId, FashionData::kOwned, info.timeLeft, FashionData::kSortOwned};
}

void WardrobeMgr::setFashionListFromServer(const std::vector<obj_fashion_info>& infos) {
  std::map<BodyPart, std::vector<FashionData>> byPart;
  for (const obj_fashion_info& info : infos)
    byPart[partOf(info.fashionId)].push_back(getFashinDataByObjFasionInfo(info));
  // Outfits of a part outside kParts are dropped here, and a part that the message did not mention
  // gets an empty list, which changes nothing.
  for (const BodyPart part : kParts) setFashionDataFromSever(byPart[part], part);
}

void WardrobeMgr::setFashionDataFromSever(const std::vector<FashionData>& fashions, BodyPart part) {
  for (const FashionData& fashion : fashions) freshSingleFashion(fashion, part);
}

void WardrobeMgr::freshSingleFashion(const FashionData& data, BodyPart part) {
  const int index = getIndexByFashion(data.id, part);
  if (index < 0) return;
  // The entry is replaced where it stands and the list is not sorted again, so indexes already
  // handed out still name the same outfits.
  mFashions[part][index] = data;
  refreshCell(data.id);
}

// What is worn

int WardrobeMgr::getWearedFashionID(BodyPart part) const {
  if (part == BodyPart::WholeBody) return mCurrentBodyFashion;
  if (part == BodyPart::Weapon) return mCurrentWeaponFashion;
  return part == BodyPart::TownBody ? mCurrentCityBodyFashion : 0;
}

void WardrobeMgr::setWearedFashionID(int id, BodyPart part) {
  if (id == 0) id = defaultOf(part);
  if (part == BodyPart::WholeBody) mCurrentBodyFashion = id;
  if (part == BodyPart::Weapon) mCurrentWeaponFashion = id;
  if (part == BodyPart::TownBody) mCurrentCityBodyFashion = id;
}

int WardrobeMgr::getWeapModelByMainRole() { return World::mMainRole->mPlayerEquip->getWeaponModel(); }

bool WardrobeMgr::roleIsclothedWeaponFashion() const {
  return mCurrentWeaponFashion != defaultOf(BodyPart::Weapon) && !wearsTownBody();
}

void WardrobeMgr::rolechangeCloth(int id, BodyPart part) {
  // A new whole body is handed the weapon again; a town body is not.
  wear(id, part, part == BodyPart::Weapon || part == BodyPart::WholeBody);
}

void WardrobeMgr::synPvpRoleChangeCloth(int id, BodyPart part) { wear(id, part, part == BodyPart::Weapon); }

void WardrobeMgr::wear(int id, BodyPart part, bool redrawWeapon) {
  MainRole& role = *World::mMainRole;
  // Noted before the weapon is redrawn, because the lines below read mCurrentWeaponFashion, which
  // this call may just have changed.
  choose(id, part);
  if (part == BodyPart::WholeBody || part == BodyPart::TownBody) {
    role.setCityFashion(part == BodyPart::TownBody);
    role.changeCloth(part, id);
  }
  if (redrawWeapon) {
    const bool showsRealWeapon = mCurrentWeaponFashion == defaultOf(BodyPart::Weapon);
    role.changeCloth(BodyPart::Weapon, showsRealWeapon ? getWeapModelByMainRole() : mCurrentWeaponFashion);
  }
}

/// Notes the outfit as worn, and leaves the look alone.
void WardrobeMgr::choose(int id, BodyPart part) {
  // The previous id must be read before it is overwritten, so that both the cell losing the outfit
  // and the one gaining it are redrawn.
  const int previous = getWearedFashionID(part);
  setWearedFashionID(id, part);
  refreshCell(previous);
  refreshCell(id);
}

/// A town body hides the other two parts, which then change unseen.
void WardrobeMgr::putOn(int id, BodyPart part) {
  if (part != BodyPart::TownBody && wearsTownBody()) {
    choose(id, part);
  } else {
    rolechangeCloth(id, part);
  }
}

// Requests and their answers

void WardrobeMgr::reqWardrobeInfo() { Tcp::send(req_wardrobe_info()); }

void WardrobeMgr::reqPutonFashion(int id, BodyPart part) {
  if (!Utils::lockTcpMsg(RequestLock::PutOnFashion)) return;
  req_puton_fashion request;
  request.fashionId = id;
  request.bodyPart = static_cast<int>(part);
  Tcp::send(request);
}

void WardrobeMgr::reqTakeoffFashion(BodyPart part) {
  if (!Utils::lockTcpMsg(RequestLock::TakeOffFashion)) return;
  req_takeoff_fashion request;
  request.bodyPart = static_cast<int>(part);
  Tcp::send(request);
}

void WardrobeMgr::ackWardrobeInfo(const ack_wardrobe_info& answer) {
  mWardrobeLvl = answer.level;
  mWardrobeExp = answer.exp;
  // These calls note the ids without touching the model. An id of 0 for body or weapon becomes the
  // default, so defaultOf() comparisons work afterwards.
  setWearedFashionID(answer.bodyFashionId, BodyPart::WholeBody);
  setWearedFashionID(answer.weaponFashionId, BodyPart::Weapon);
  setWearedFashionID(answer.townFashionId, BodyPart::TownBody);
  setFashionListFromServer(answer.fashions);
  coreSide().startFashionSchedule();
}

void WardrobeMgr::ackPutonFashion(const ack_puton_fashion& answer) {
  // Released before the error check, so that a refused request does not block the next one.
  Utils::unLockTcpMsg(RequestLock::PutOnFashion);
  if (answer.errorCode != 0) return World::showError(answer.errorCode);
  putOn(answer.fashionId, static_cast<BodyPart>(answer.bodyPart));
}

void WardrobeMgr::ackTakeoffFashion(const ack_takeoff_fashion& answer) {
  Utils::unLockTcpMsg(RequestLock::TakeOffFashion);
  if (answer.errorCode != 0) return World::showError(answer.errorCode);
  const auto part = static_cast<BodyPart>(answer.bodyPart);
  // Taking off a body or weapon means putting on its default, which stays unseen while a town body
  // is worn.
  if (part != BodyPart::TownBody) return putOn(defaultOf(part), part);
  // The town body is cleared first, then the body chosen beneath it is worn again. Wearing that
  // one also turns the city look off and redraws the weapon.
  choose(0, BodyPart::TownBody);
  rolechangeCloth(mCurrentBodyFashion, BodyPart::WholeBody);
  World::mMainRole->rebuildArmature();
}

void WardrobeMgr::notifyAddFashion(const obj_fashion_info& info) {
  obj_fashion_info onClock = info;
  // The message gives a duration, while the list stores a moment on the timer's clock: 3600
  // seconds left at a count of 500 is stored as 4100. The marker -1 must not be shifted, or an
  // everlasting outfit would gain an expiry. The sum is made in 64 bits and then saturated.
  if (info.timeLeft != FashionData::kNeverExpires) {
    onClock.timeLeft = saturatedInt(int64_t{info.timeLeft} + coreSide().getFashTimerCount());
  }
  setFashionListFromServer({onClock});
}

void WardrobeMgr::notifyWardrobeLvl(int level, int exp) {
  events::publish(WardrobeLevelArriving{level, exp});
  mWardrobeLvl = level;
  mWardrobeExp = exp;
  events::publish(WardrobeLevelChanged{level, exp});
}

// Running out

void WardrobeMgr::notifyExpireFashion(const std::vector<int>& ids) {
  // In an unknown scene the notice has no effect at all: nothing is taken off and no entry is
  // marked expired.
  if (World::getMainRoleSceneType() == SceneType::Unknown) return;
  std::vector<obj_fashion_info> expired;
  for (const int id : ids) {
    obj_fashion_info& info = expired.emplace_back();
    info.fashionId = id;
    info.expired = 1;
    if (World::mainRoleIsInTown()) {
      expireInTown(id);
    } else {
      expireAway(id);
    }
  }
  // Marked after the role has been changed; this also redraws the cells of the outfits named,
  // including those whose worn id was cleared without choose().
  setFashionListFromServer(expired);
}

/// Outside a town the town body is not shown, and the role is not interrupted.
void WardrobeMgr::expireAway(int id) {
  // The town body is checked first, and only its id is cleared here. A body or weapon goes through
  // wear(), so the model changes at once.
  if (id == mCurrentCityBodyFashion) {
    mCurrentCityBodyFashion = 0;
  } else if (id == mCurrentBodyFashion) {
    rolechangeCloth(defaultOf(BodyPart::WholeBody), BodyPart::WholeBody);
  } else if (id == mCurrentWeaponFashion) {
    rolechangeCloth(defaultOf(BodyPart::Weapon), BodyPart::Weapon);
  }
}

void WardrobeMgr::expireInTown(int id) {
  if (wearsTownBody()) {
    if (id == mCurrentCityBodyFashion) {
      // Cleared before undress(), so that wearsTownBody() is already false while the role is
      // changed.
      mCurrentCityBodyFashion = 0;
      undress(BodyPart::WholeBody);
    } else if (id == mCurrentBodyFashion) {
      // The town body covers this part, so noting the default is enough and the model is left
      // alone.
      choose(defaultOf(BodyPart::WholeBody), BodyPart::WholeBody);
    } else if (id == mCurrentWeaponFashion) {
      choose(defaultOf(BodyPart::Weapon), BodyPart::Weapon);
    }
    return;
  }

  // The role was dressed from its entry in the role list, which may be older than what the wardrobe has heard.
  const obj_role& atLogin = coreSide().getRoleData();
  if (id == mCurrentBodyFashion || id == atLogin.bodyId) {
    undress(BodyPart::WholeBody);
  } else if (id == mCurrentWeaponFashion || id == atLogin.weaponId) {
    undress(BodyPart::Weapon);
  } else if (id == atLogin.townFashionId) {
    // A town body still known from the login entry also ends in the default whole body, since a
    // town body has no default to show.
    undress(BodyPart::WholeBody);
  }
}

void WardrobeMgr::undress(BodyPart part) {
  MainRole& role = *World::mMainRole;
  role.stand(Graph::animateNames[kAnimStand]);
  rolechangeCloth(defaultOf(part), part);
  role.rebuildArmature();
}

bool WardrobeMgr::remainderChangesAt(const FashionData& fashion, int now) {
  if (fashion.state != FashionData::kOwned || fashion.expiry == FashionData::kNeverExpires) return false;
  // The difference is taken in 64 bits, so distant values cannot overflow.
  const int64_t left = int64_t{fashion.expiry} - now;
  // A day or more is counted in days, less in hours. With 172800 seconds left the result is true;
  // with 90000 it is false, as 90000 % 86400 is 3600; with 7200 it is true again. Zero left counts
  // as a change, while a moment already past does not, although its remainder could be 0 too.
  return left >= 0 && left % (left >= kDay ? kDay : kHour) == 0;
}

void WardrobeMgr::checkFashionRemainderTimer(int now) const {
  for (const BodyPart part : kParts) {
    for (const FashionData& fashion : listOf(part)) {
      // The test holds only at the exact second, so a value of now that is skipped also skips its
      // redraw.
      if (remainderChangesAt(fashion, now)) refreshCell(fashion.id);
    }
  }
}

namespace {

// Dereferenced unchecked: the handlers below rely on a manager existing whenever one of their
// messages arrives.
WardrobeMgr& wardrobe() { return *WardrobeMgr::mCurrent; }

void hander_ack_wardrobe_info(const ack_wardrobe_info& answer) { wardrobe().ackWardrobeInfo(answer); }
void hander_notify_add_fashion(const notify_add_fashion& notice) { wardrobe().notifyAddFashion(notice.fashion); }
void hander_notify_refresh_fashion(const notify_refresh_fashion& notice) {
  wardrobe().notifyFreshFashion(notice.fashion);
}
void hander_notify_fashion_expire(const notify_fashion_expire& notice) {
  wardrobe().notifyExpireFashion(notice.fashionIds);
}
void hander_ack_puton_fashion(const ack_puton_fashion& answer) { wardrobe().ackPutonFashion(answer); }
void hander_ack_takeoff_fashion(const ack_takeoff_fashion& answer) { wardrobe().ackTakeoffFashion(answer); }
void hander_notify_wardrobe_exp(const notify_wardrobe_exp& notice) {
  wardrobe().notifyWardrobeLvl(notice.level, notice.exp);
}

const GamePacketHandlers<hander_ack_wardrobe_info, hander_notify_add_fashion, hander_notify_refresh_fashion,
                         hander_notify_fashion_expire, hander_ack_puton_fashion, hander_ack_takeoff_fashion,
                         hander_notify_wardrobe_exp>
    handlers;

}  // namespace
