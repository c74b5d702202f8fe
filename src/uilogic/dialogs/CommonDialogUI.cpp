#include "uilogic/dialogs/CommonDialogUI.h"

#include <array>

#include "common/MultiLanguageAdapter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "uilogic/UIMgr.h"

using namespace engine;

ZORQ_SCREEN(CommonDialogUI, .layout = "CommonToolTip.layout", .depth = 500);

namespace {

constexpr int kTextUnderNode = 66183;
constexpr std::array kWaitingTexts{66165, 66180, 66181, 66182};
constexpr float kWaitingSeconds = 0.2f;
constexpr int kDeleteRoleDepth = 10;

void fill(CommonDialogUI& dialog, const std::string& title, const std::string& content, DialogCallback confirm,
          DialogCallback cancel, const std::string& confirmText, const std::string& cancelText) {
  dialog.setTitleLabel(title);
  dialog.setShowLabel(content);
  dialog.setConfconfirmImageDialog(std::move(confirm));
  dialog.setCancelIamgeDialog(std::move(cancel));
  dialog.setLabel(confirmText, cancelText);
}

void makeFullScreen(CommonDialogUI* dialog) {
  if (!dialog) return;
  uiMgr().removeAllLayer();
  uiMgr().moveTownHud({});
  uiMgr().addLayer(dialog);
}

}  // namespace

void CommonDialogUI::setShowLabelPos(float offset) {
  Label& body = label(kRoot, kBody);
  body.setPosition(body.getPosition() - Point(10, offset));
}

void CommonDialogUI::setContentForSynPvp() {
  Label& body = label(kRoot, kBody);
  outline(label(kRoot, kWaitingBody)).setString(body.getString());
  body.setString(" ");
  schedule(&CommonDialogUI::updateContentForSynPvp, kWaitingSeconds);
}

void setCommonDialogWaiting() {
  if (CommonDialogUI* dialog = uiMgr().find<CommonDialogUI>()) dialog->setContentForSynPvp();
}

void CommonDialogUI::updateContentForSynPvp() {
  Label& body = label(kRoot, kWaitingBody);
  for (size_t i = 0; i < kWaitingTexts.size(); ++i) {
    if (body.getString() != localText(kWaitingTexts[i])) continue;
    body.setString(localText(kWaitingTexts[(i + 1) % kWaitingTexts.size()]));
    return;
  }
}

void UIMgr::showCommonDialog(const std::string& title, const std::string& content, DialogCallback confirm,
                             DialogCallback cancel, const std::string& confirmText, const std::string& cancelText) {
  show<CommonDialogUI>(
      [&](CommonDialogUI& dialog) { fill(dialog, title, content, confirm, cancel, confirmText, cancelText); });
}

void UIMgr::showOneBtnCommonDialog(const std::string& title, Node* node, DialogCallback callback,
                                   const std::string& caption) {
  show<CommonDialogUI>([&](CommonDialogUI& dialog) {
    fill(dialog, title, localText(kTextUnderNode), callback, {}, caption, {});
    dialog.setIsOneBtn();
    dialog.setShowLabelPos(30);
    if (node) node->setPosition(screenCenter() + Point(isEnglish() ? -145 : -80, 35));
    dialog.addChild(node);
  });
}

void UIMgr::showCommonDialogForSyncCopy(const std::string& title, const std::string& content, DialogCallback confirm,
                                        DialogCallback cancel, const std::string& confirmText,
                                        const std::string& cancelText, Color contentColor, float contentFontSize) {
  makeFullScreen(show<CommonDialogUI>([&](CommonDialogUI& dialog) {
    fill(dialog, title, content, confirm, cancel, confirmText, cancelText);
    dialog.setContentColor(contentColor);
    dialog.setCotentFontsize(contentFontSize);
  }));
}

void UIMgr::showOneBtnCommonDialogForSynPvp(const std::string& title, const std::string& content,
                                            DialogCallback callback, const std::string& caption) {
  makeFullScreen(show<CommonDialogUI>([&](CommonDialogUI& dialog) {
    fill(dialog, title, content, callback, {}, caption, {});
    dialog.setIsOneBtn();
  }));
}

void UIMgr::closeCommonDialog() { close<CommonDialogUI>(); }

void UIMgr::showDeleteRleDailog(const std::string& title, const std::string& content, DialogCallback confirm,
                                DialogCallback cancel, const std::string& confirmText, const std::string& cancelText) {
  // Characters are chosen in the login scene, so that is the one that runs.
  Scene* scene = Director::get().getRunningScene();
  if (!scene || (mDeleteRoleDialog && mDeleteRoleDialog->getParent() == scene)) return;
  auto* dialog = UILayer::load<CommonDialogUI>();
  if (!dialog) return;
  fill(*dialog, title, content, std::move(confirm), std::move(cancel), confirmText, cancelText);
  mDeleteRoleDialog = dialog;
  scene->addChild(dialog, kDeleteRoleDepth);
}

void UIMgr::closeDeleteRoleDialog() { closeScreen(std::exchange(mDeleteRoleDialog, nullptr)); }
