#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "protocol/records/Role.h"

class Role;
struct ack_get_scene_threads;

/// The other players of the main role's town with their companions, and the town's lines. Outside a town it ignores
/// their lists and their coming and going. It tells TownRoleEntered, TownRolesCleared, TownRoleLeft and
/// SearchResultAdded (hooks/RoleEvents.h). Main thread only.
class OtherRoleMgr {
 public:
  static constexpr int kMaxSceneRoles = 20;

  static bool isMainRoleInTown();
  static bool isShowOtherRole();
  /// A point with whole coordinates, short of the right and top edges.
  static engine::Point getRandomPosInArea(const engine::Rect& area);

  // The players

  void reqGetSceneRoles();
  void ackGetSceneRoles(const std::vector<obj_roleinfo>& roles);
  void notifyRoleEnterCity(const obj_roleinfo& info);
  void notifyRoleLeaveCitye(int roleId);
  void changeRoleStateCity(int roleId, int state);
  /// Brings a player's look up to date with what an inspection has shown.
  void syncInforByCheckRoleInfor(int roleId, int bodyFashionId, int weaponFashionId, int townFashionId, int enchantId,
                                 int enchantLvl, int weaponId, int wingsId, int wingsDyeId, int wingsRefineLvl,
                                 int mountId);

  /// In the order of their arrival.
  const std::vector<obj_roleinfo>& getSceneRoleList() const { return mSceneRoles; }
  bool isRoleInScene(int roleId) const { return getSceneRoleInfo(roleId) != nullptr; }
  const obj_roleinfo* getSceneRoleInfo(int roleId) const;
  void deleteRoleInList(int roleId);
  void clearSceneRoleList() { mSceneRoles.clear(); }
  void uiClearSceneRoles();

  // Their companions. Each answer lists all that are out.

  void ackSceneDisplayedPets(const std::vector<obj_pet_base_info>& pets);
  void ackSceneDisPlayeredRetinue(const std::vector<obj_Retinue_base_info>& retinues);
  void ackSceneDisPlayeredCutepet(const std::vector<obj_cutePet_base_info>& cutePets);
  const obj_pet_base_info* getPetInfo4MasterID(int masterId) const;
  void deletePetInList4MasterID(int masterId);
  void deleteRetinueInList4MasterID(int masterId);
  void deleteCutePetInList4MasterID(int masterId);
  void clearOtherRolesPetList() { mPets.clear(); }
  void clearOtherRolesRetinueList() { mRetinues.clear(); }
  void clearOtherCutePetList() { mCutePets.clear(); }

  // Their objects in the scene. Hiding them keeps the lists.

  void changeShowOtherRoleObj(bool show);
  void createAllRoleObjInScene();
  void clearRoleObjInSence();
  /// What the game's town queue calls. A companion whose owner is not in the scene is not made.
  void createRoleObjInScene(const obj_roleinfo& info);
  void createOtherRolesPet(const obj_pet_base_info& info);
  void createOtherRolesRetinue(const obj_Retinue_base_info& info);
  void createOtherRolesCutepet(const obj_cutePet_base_info& info);

  // The search by name

  void reqSearchSomeOne(const std::string& name);
  /// Finding nobody keeps the earlier results.
  void ackSearchSomeOne(const std::string& name, const std::vector<obj_roleinfo>& roles);
  const std::vector<obj_roleinfo>& getSearchResults() const { return mSearchResults; }
  const obj_roleinfo* getSearchRole(int roleId) const;

  // The lines, counted from 1

  void reqGetLineList();
  void ackGetLineList(const ack_get_scene_threads& answer);
  /// Whether each line is busy.
  std::vector<bool> getLineList() const;
  void reqChangeLine(int line);
  void ackEnterCity(int line);
  int getCurLine() const { return mCurLine; }

 private:
  bool isNeedCreateRole(const obj_roleinfo& info);
  bool addPetInfo(const obj_pet_base_info& info);
  bool addRetinueInfo(const obj_Retinue_base_info& info);
  bool addCutePetInfo(const obj_cutePet_base_info& info);

  void createCityRolesByFrame(const std::vector<obj_roleinfo>& roles, bool fromServer);
  void createCityPetsByFrame(const std::vector<obj_pet_base_info>& pets, bool fromServer);
  void createCityRetinuesByFrame(const std::vector<obj_Retinue_base_info>& retinues, bool fromServer);
  void createCityCutepetByFrame(const std::vector<obj_cutePet_base_info>& cutePets, bool fromServer);

  void uiAddASceneRole(int roleId);
  void uiDeleteASceneRole(int roleId);
  void uiAddASearchResult(int roleId);

  std::vector<obj_roleinfo> mSceneRoles;
  std::vector<obj_pet_base_info> mPets;
  std::vector<obj_Retinue_base_info> mRetinues;
  std::vector<obj_cutePet_base_info> mCutePets;
  std::vector<obj_roleinfo> mSearchResults;
  std::vector<int> mLineCounts;
  int mCurLine = 1;
};
