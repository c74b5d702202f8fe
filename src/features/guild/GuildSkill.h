#pragma once

#include <optional>
#include <vector>

#include "core/role/MainRole.h"
#include "engine/scene/Layer.h"
#include "hooks/Events.h"
#include "uilogic/UILayer.h"

namespace engine {
class ScrollView;
}
class GuildSkill;

/// The nodes of one skill's cell.
struct GuildSkillProperty {
  engine::Label* name = nullptr;
  engine::Node* arrow = nullptr;
  engine::Node* cover = nullptr;
  engine::Label* level = nullptr;
};

/// The paged grid of the guild skills, nine to a page: the content of the screen's scroll view.
class GuildSkillContainer : public engine::Layer {
 public:
  static constexpr float kPageWidth = 500;
  static constexpr float kHeight = 390;
  static constexpr int kPerPage = 9;

  /// The learned level of a skill template; 0 when the role has not learned it.
  static int getLvlByTemplate(int skillTemplate);
  /// The centre of the cell of the skill at `index`, from 0.
  static engine::Point cellPosition(int index);

  void onEnter() override;

  void setSkillIconStata(int icon);
  SkillLearnState stateOf(int icon) const;
  void selectIcon(int icon);

 private:
  GuildSkill& screen() const;
  void createGuildNodes(int icon);
  void setArrowSpriteShow(int icon, bool shown);
  void onIconDragInside() { mDragging = true; }
  void onIconTouchUpInside(engine::Node* button);
  void onIconTouchUpOutside();

  std::vector<SkillLearnState> mStates;
  std::vector<GuildSkillProperty> mCells;
  engine::Point mArrowRest;
  bool mDragging = false;
  bool mBuilt = false;
};

/// Whether the skill screen is open.
bool isGuildSkillOpen();

/// The guild's skills: learn and raise them, and donate. Opened from the hall and from the skill screen's guild tab.
class GuildSkill : public UILayer {
 public:
  GuildSkill();
  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const engine::Touch&) override { snap(); }
  void onTouchCancelled(const engine::Touch&) override { snap(); }

  void setSkillIconStata(int icon);
  void showSkillDescAndImageStata(int icon);
  /// Re-evaluates every icon and the description of the selected one.
  void refreshAll();
  /// After an upgrade of that skill: its icon, and the description when it is the selected one.
  void refreshSkill(int baseSkillId);
  void showDonation();
  void showBatPoint();
  int getSkillIdByTemplate(int icon) const;

  void snap();
  void updatePagePoint();
  void select(int icon) { mSelectedIcon = icon; }

  UILayer* mPresentLayer = nullptr;

 private:
  void Init();
  void initScrollView();
  void turnTo(int page);
  void onSkillupgradeImageClicked();
  void onMenuItemDevoteClick();
  /// What a tap on the grey raise button says: the first need of the next level that is not met.
  void sayWhyNotRaised() const;

  int mSelectedIcon = 1;
  int mPageCount = 1;
  int mPage = 0;
  engine::ScrollView* mScroll = nullptr;
  GuildSkillContainer* mContainer = nullptr;
  std::optional<engine::Color> mMetColour;
  events::Listening mHeard;
};
