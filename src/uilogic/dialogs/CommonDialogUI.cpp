#include "uilogic/dialogs/CommonDialogUI.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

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

constexpr float kLinesAboveBody = 8;  // between the last of the lines over the body and the body's first

/// Centres each line of a block of lines, labels set from the left and a row of them a line, on the block's middle,
/// and sets the lines a whole line's height apart, the first at the top. The step from a line to the next is returned.
float centreLines(Node& block) {
  std::map<float, std::vector<Label*>, std::greater<>> rows;  // from the top
  float step = 0;
  for (Node* child : block.getChildren()) {
    auto* line = dynamic_cast<Label*>(child);
    if (!line) continue;
    rows[line->getPosition().y].push_back(line);
    step = std::max(step, line->getContentSize().height);
  }
  float y = 0;
  for (const auto& [top, labels] : rows) {
    float left = labels.front()->getPosition().x;
    float right = left;
    for (const Label* label : labels) {
      left = std::min(left, label->getPosition().x);
      // The blank where a line breaks stays at its end, unseen.
      if (label->getString().find_first_not_of(' ') == std::string::npos) continue;
      right = std::max(right, label->getPosition().x + label->getContentSize().width);
    }
    for (Label* label : labels) label->setPosition({label->getPosition().x - (left + right) / 2, y});
    y -= step;
  }
  return step;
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

// The lines stand centred over the body, each whole, rather than from a fixed left edge, which set a boss's offer and
// the body under it as a staircase.
void CommonDialogUI::addLinesOverBody(Node& lines) {
  const float step = centreLines(lines);
  float lowest = 0;
  for (const Node* line : lines.getChildren()) lowest = std::min(lowest, line->getPosition().y);
  const Label& body = label(kRoot, kBody);
  const Point bodyAt = body.getWorldPosition();
  lines.setPosition({bodyAt.x, bodyAt.y + body.getFontSize() * 0.6f + kLinesAboveBody - lowest + step / 2});
  addChild(&lines);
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
    if (node) dialog.addLinesOverBody(*node);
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
