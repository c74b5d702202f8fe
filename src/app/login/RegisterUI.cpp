/*
 * Takes a new account from three text fields to its first login. Each field keeps its text, its
 * hint label and whether its last check passed; the checks run shortly after a field is left and
 * again on confirming. The registration's answer comes back through recieveThreadMessage, and a
 * success sends a login with the same account, whose answer takes the same way. The checks write
 * to the hint labels, so they must not run before onEnter() has set up the fields.
 */
#include "app/login/RegisterUI.h"

#include <algorithm>

#include "app/GameMgr.h"
#include "app/ShellAlerts.h"
#include "app/login/LoginLayer.h"
#include "app/login/LoginUI.h"
#include "app/login/WebAnswers.h"
#include "common/Settings.h"
#include "common/Utils.h"
#include "platform/AndroidPlatFormManage.h"
#include "uilogic/UIMgr.h"

ZORQ_SCREEN(RegisterUI, .layout = "Register.layout");

namespace {

enum Tag {
  kPanel = 1200,
  kFirstCaption = 1201,
  kLastCaption = 1205,
  kAccountMarker = 1206,
  kPasswordMarker = 1207,
  kConfirmMarker = 1208,
  kRegisterMenu = 1210,
  kRegisterItem = 1211,
  kAccountHint = 1212,
  kPasswordHint = 1213,
  kConfirmHint = 1214,
  kBackMenu = 1300,
  kBackItem = 1301,
};

enum Text {
  kTextNameTaken = 10404,
  kTextBadRequest = 10405,
  kTextRefused = 10406,
  kTextUnreadable = 10407,
  kTextNoConnection = 10408,
};

constexpr AccountLoginTexts kAccountLoginTexts{.noConnection = kTextNoConnection,
                                               .refusals = {10409, kTextBadRequest, 10410},
                                               .emptyAnswer = 10411,
                                               .errorPage = 10412};

constexpr engine::Size kBoxSize{250, 45};
constexpr float kCheckDelay = 0.1f;
constexpr std::size_t kShortestPassword = 6;

/// One edition allows any characters, and asks for longer account names.
bool allowsAnyCharacter() { return MultiLanguageAdapter::Instance().getLanguageType() == 2; }
std::size_t shortestAccount() { return allowsAnyCharacter() ? 6 : 4; }

bool hasOnlyLettersDigitsOr(std::string_view others, const std::string& text) {
  // With language type 2 the characters are not looked at. Otherwise each byte must be an ASCII
  // letter or digit or be listed in others, so an accented letter fails. An empty text passes,
  // which is why the callers test the length first.
  return allowsAnyCharacter() || std::all_of(text.begin(), text.end(), [others](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                  others.find(c) != std::string_view::npos;
         });
}

// These two give the key of a hint, or null when the text will do.

const char* accountHint(const std::string& account) {
  // With a minimum of 4, "abc" is too short, "ab_c" is long enough but fails on the underscore,
  // and "a.b@c" passes. The length is in bytes, so a character of several bytes counts more than
  // once.
  if (account.size() < shortestAccount()) return "AccountTip1";
  return hasOnlyLettersDigitsOr(".@", account) ? nullptr : "AccountTip3";
}

const char* passwordHint(const std::string& password) {
  // "abc1." has five bytes and is too short; "abcd1." is long enough, but the dot, allowed in an
  // account, is refused here unless any character is allowed.
  if (password.size() < kShortestPassword) return "Password1";
  return hasOnlyLettersDigitsOr("", password) ? nullptr : "Password2";
}

}  // namespace

RegisterUI* RegisterUI::current() { return GameMgr::mCreation ? GameMgr::mCreation->getRegisterUI() : nullptr; }

RegisterUI::RegisterUI() {
  on("onMenuItemConfirmClicked", &RegisterUI::onMenuItemConfirmClicked);
  on("onMenuItemGoBackClicked", [] { GameMgr::replaceScene(GameMgr::createLogin()); });
}

void RegisterUI::onEnter() {
  UILayer::onEnter();
  Init();
}

void RegisterUI::Init() {
  addField(mAccount, "EditAccount", kAccountMarker, kAccountHint);
  addField(mPassword, "EditPassword", kPasswordMarker, kPasswordHint);
  addField(mConfirmPassword, "EditPassword", kConfirmMarker, kConfirmHint);
  for (int tag = kFirstCaption; tag <= kLastCaption; ++tag) outline(label(kPanel, tag), engine::color::kWhite);
}

void RegisterUI::addField(Field& field, const char* section, int markerTag, int hintTag) {
  // Set before the box is made, so showHint() has its label even if the box could not be created.
  field.hint = &outline(label(kPanel, hintTag), engine::color::kWhite);
  const engine::Point place = convertToLocal(node(kPanel, markerTag).getWorldPosition());
  field.box = UIMgr::createCEditBox(section, this, place.x, place.y, kBoxSize.width, kBoxSize.height);
  if (!field.box) return;
  field.box->setInputMode(engine::InputMode::SingleLine);
  addChild(field.box);
}

RegisterUI::Field& RegisterUI::fieldOf(const engine::EditBox* box) {
  if (box == mAccount.box) return mAccount;
  // The confirmation is the fallback for any box that is neither of the other two.
  return box == mPassword.box ? mPassword : mConfirmPassword;
}

// Also marks the field as passed while it is being edited. That holds only for now, since
// confirming checks all three again.
void RegisterUI::editBoxEditingDidBegin(engine::EditBox* box) { showHint(fieldOf(box), nullptr); }

void RegisterUI::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
  fieldOf(box).text = LoginUI::deleteStringLastSpace(text);
}

void RegisterUI::editBoxEditingDidEnd(engine::EditBox* box) {
  mLastEditedBox = box;
  // The delayed check reads mLastEditedBox when it runs, so if two boxes are left within the
  // delay, the later one decides what is checked.
  scheduleOnce(&RegisterUI::detectionInPut, kCheckDelay);
}

void RegisterUI::detectionInPut() {
  if (mLastEditedBox == mAccount.box) {
    accountInputDetection();
  } else if (mLastEditedBox == mPassword.box) {
    passwordInputDection();
  } else {
    confirmPassworldDection();
  }
}

void RegisterUI::accountInputDetection() { showHint(mAccount, accountHint(mAccount.text)); }

void RegisterUI::passwordInputDection() {
  accountInputDetection();
  showHint(mPassword, passwordHint(mPassword.text));
}

// Each check first runs those of the fields above it: leaving this field refreshes all three
// hints, leaving the account only its own. A password changed afterwards is compared again only
// here, at the latest on confirming.
void RegisterUI::confirmPassworldDection() {
  passwordInputDection();
  // Two empty texts match and give no hint here; the password's own length check still stops them.
  showHint(mConfirmPassword, mConfirmPassword.text == mPassword.text ? nullptr : "Password3");
}

void RegisterUI::showHint(Field& field, const char* key) {
  field.isOk = key == nullptr;
  // A space blanks the label. The flag and the hint change together, so a failed field has a text
  // that the confirm button can show as its notice.
  field.hint->setString(key ? UIMgr::getstringFromExpressionini("RegisterUI", key) : " ");
}

void RegisterUI::setBtnEnable(bool enable) {
  menuItem(kPanel, kRegisterMenu, kRegisterItem).setEnabled(enable);
  menuItem(kBackMenu, kBackItem).setEnabled(enable);
}

void RegisterUI::onDestory() { removeFromParent(); }

void RegisterUI::onMenuItemConfirmClicked() {
  confirmPassworldDection();
  // In the order of the checks, so only the first field that failed is reported.
  for (const Field* field : {&mAccount, &mPassword, &mConfirmPassword}) {
    if (!field->isOk) return showNotice(field->hint->getString());
  }
  if (!GameMgr::mIsConnent && !GameMgr::connectServer()) return;

  platformManager().reqRegisterDovAnu(this, mAccount.text, mPassword.text);
  Settings::holdAccountAndPassword(mAccount.text, mPassword.text);  // saved when the new account logs in
  Settings::saveLastServerInfo(GameMgr::mCurServer);
  LoginUI::askWebNotices();
}

void RegisterUI::recieveThreadMessage(ThreadMessage& message) {
  if (message.type == ThreadMessageType::AccountRegistration) onRegistered(message);
  if (message.type == ThreadMessageType::AccountLogin) onAccountLogin(message);
}

void RegisterUI::onRegistered(const ThreadMessage& answer) {
  // Done before the outcome is looked at, so each failure below leaves the buttons usable.
  setBtnEnable(true);
  const auto fail = [](Text text) { showAlert(kTitleNotice, localText(text)); };
  if (answer.value != 0) return fail(kTextNoConnection);
  // The answer is a number in text form. Text that is no number falls back to 0 and shares its
  // alert; a value outside the four cases, such as 57, counts as success.
  switch (Utils::safe_atoi(answer.text, 0)) {
    case -1: return fail(kTextNameTaken);
    case -2: return fail(kTextBadRequest);
    case -3: return fail(kTextRefused);
    case 0: return fail(kTextUnreadable);
    default: return platformManager().registerSuccessReqLoginDovAnu(this, mAccount.text, mPassword.text);
  }
}

void RegisterUI::onAccountLogin(const ThreadMessage& answer) {
  // The account exists by now, so a failure here concerns only its login.
  if (!finishAccountLogin(answer, kAccountLoginTexts)) setBtnEnable(true);
}
