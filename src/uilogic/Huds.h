#pragma once

// What the screen manager, the guidance and the fight cues need of the two HUDs. MainUI and FightingUI derive from
// these, so that none of that code depends on a HUD's many other parts.

#include <map>
#include <string>
#include <vector>

#include "uilogic/UILayer.h"

class Joystick;

class TownHud : public UILayer {
 public:
  /// The icons of the functions, by the names that the guidance table uses.
  using Icons = std::map<std::string, engine::MenuItem*>;

  /// The name under which its class is declared.
  static constexpr const char* kScreenName = "MainUI";

  /// Null outside towns.
  static TownHud* current();

  virtual Joystick* GetJoyStickPointer() = 0;
  virtual void setFriendsNodeShow(bool show, bool force) = 0;
  /// True: the next press of the chat button opens the chat.
  virtual void setChatButtonToggle(bool opens) = 0;

  virtual Icons getOpenImageList() = 0;
  /// Whether the icon of that name is kept hidden because its feature is not built.
  virtual bool isWithheld(const std::string& /*name*/) const { return false; }
  /// The icons that take part in the sorting: by name, and in the order in which they stand.
  virtual Icons getNoSortOpenImageMap() = 0;
  virtual std::vector<engine::MenuItem*> getSortUiIcon() = 0;
  virtual void insertMapValue(const std::string& name, engine::MenuItem* icon) = 0;
  virtual void sortOpenImagePos() = 0;

  /// Leaves out the next arrow that offers to find a quest's path, because another arrow is showing.
  virtual void skipNextPathArrow() = 0;
  virtual void setLimitAwardPos() = 0;
  virtual void showDailyScheduleEffect() = 0;
};

class BattleHud : public UILayer {
 public:
  /// The name under which its class is declared.
  static constexpr const char* kScreenName = "FightingUI";

  /// Null in towns.
  static BattleHud* current();

  /// Null in the scenes that only pets fight.
  virtual Joystick* GetJoyStickPointer() = 0;
  /// True: the next press of the chat button opens the chat. A HUD without one ignores it.
  virtual void setChatButtonToggle(bool /*opens*/) {}
  /// Whether the node of the fight's state is in use for the tip that the player is watching the others.
  virtual bool isShowingWatchTip() const = 0;
  /// The auto battle's button where the scene offers it, which takes taps also while the count-down before the fight
  /// holds every other touch; else null.
  virtual const engine::Node* autoBattleButton() const { return nullptr; }
  /// The door out of the fight where the scene lets the player leave, which likewise takes taps while the count-down
  /// or the "go" between areas holds every other touch, as it shows that it may be tapped; else null.
  virtual const engine::Node* leaveButton() const { return nullptr; }
};
