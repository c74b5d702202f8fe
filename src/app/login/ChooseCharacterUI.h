#pragma once

#include <optional>
#include <vector>

#include "protocol/records/Role.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}

class CharacterContainer;

/// The seconds until the character's pending deletion; 0 without one.
int deleteTimeOf(const obj_role& role);

/// Asks the server to enter the game with this character, behind the loading overlay.
void selectRole(const obj_role& role);

/// The account's characters on this server, three to a page. It is parked until the role list arrives.
class ChooseCharacterUI : public UILayer {
 public:
  static constexpr int kRolesPerPage = 3;
  static constexpr int kNoRole = -1;

  /// The one in the login scene; null when there is none.
  static ChooseCharacterUI* current();

  ChooseCharacterUI();

  void onEnter() override;
  bool onTouchBegan(const engine::Touch& touch) override { return containsWorldPoint(touch.location); }
  void onTouchEnded(const engine::Touch&) override { snapToPage(); }
  void onTouchCancelled(const engine::Touch&) override { snapToPage(); }

  /// Makes room for GameMgr::mRoleSize characters.
  void setRolePageData();
  void addCharacterData(const obj_role& role);
  /// Shows the current page and selects its first character.
  void setContainerPos();
  int getCharactersSize() const;
  /// Empties the list.
  void deleteCharacter();

  int getSelectedRoleId() const { return mSelectedRole ? mSelectedRole->roleId : kNoRole; }
  void setSelectedRole(const obj_role& role);
  /// Brings the strip to rest; on another page than before, its first character is selected.
  void snapToPage();

  void setStartIamgeState(bool enabled);
  void setBackBtnEnable(bool enabled);

 private:
  void onLoaded() override;
  void Init();
  void addDemonstrationRoles();
  void showSelectRole(int page);
  /// Shows only the arrows that lead to a page.
  void showPageArrows();
  void setImgeLabelShowContent(bool deletes);

  void turnPage(int step);
  void onMenuItemStartGameClicked();
  void onMenuItemCreateRoleClicked();
  void onMenuItemDeleteRoleClicked();
  void onMenuItemGoBackClicked();

  engine::ScrollView* mScrollView = nullptr;
  CharacterContainer* mContainer = nullptr;
  std::optional<obj_role> mSelectedRole;
  int mPageCount = 0;
  int mCurrentPage = 1;
  int mLastShownPage = 0;
};
