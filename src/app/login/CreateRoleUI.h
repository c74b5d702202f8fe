#pragma once

#include <string>
#include <vector>

#include "engine/widgets/EditBox.h"
#include "uilogic/UILayer.h"

/// Makes a character: one of seven professions, and a name that is typed or proposed by the server.
class CreateRoleUI : public UILayer, public engine::EditBoxDelegate {
 public:
  /// What no character's name may contain, besides the words of the filter.
  static const std::vector<std::string> sForbitWords;

  /// The one in the creation scene; null when there is none.
  static CreateRoleUI* current();

  CreateRoleUI();

  void onEnter() override;
  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
  void editBoxReturn(engine::EditBox*) override { detectionInputStr(); }

  /// Takes the server's proposal, which is not checked.
  void getRandomName(const std::string& name);
  void setBtnEnable(bool enabled);
  /// Whether the player asked for the character and waits for the answer (the create button is held down meanwhile).
  bool awaitsCreation() const;
  void setBackBtnEnable(bool enabled);
  void showRoleNameHasExits(bool show);

 private:
  void Init();
  /// Professions count from 1.
  void setControlContent(int profession);
  void setSex(int profession) { mSex = profession % 2 != 0; }
  void setPersonDesc(int profession);
  void setModelProfile(int profession);
  void playmRoleAnimation(int templateId);

  void ProduceRandomName();
  void setName(const std::string& name);
  /// False after a tip that says what is wrong with the name, which is then cleared.
  bool detectionInputStr();
  bool accountInputDetection() const;
  void showNameTip(int textId);

  void onMenuItemRandNameClicked();
  void onMenuItemGotoGameClicked();
  void onMenuItemGoBackClicked();

  engine::EditBox* mNameBox = nullptr;
  std::string mName;
  bool mIsNameFromServer = false;
  int mProfession = 0;  // 0 before the first choice
  int mTemplateId = 0;
  bool mSex = false;  // as the request for a name has it
  Node* mModel = nullptr;
};
