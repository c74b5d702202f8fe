/*
 * Chooses a localised text for a server's error code and hands it to the running game as a tip
 * through coreSide(). tipIfError() is the usual way in: it lets a successful answer through, and
 * for a failed one has errorText() search the caller's list and the shared table before the
 * fallbacks.
 */
#include "core/Tips.h"

#include "core/CoreSide.h"
#include "protocol/ErrorCode.h"

namespace {

/// The texts of the error codes that mean the same whatever was asked.
constexpr ErrorText kSharedErrorTexts[] = {
    {ErrorCode::TooLittleGold, 31105},   {ErrorCode::BagFull, 31106},
    {ErrorCode::LevelTooLow, 31101},     {ErrorCode::PreviousCopyOpen, 31102},
    {ErrorCode::NotOpen, 31103},         {ErrorCode::NoEntriesLeft, 31107},
    {ErrorCode::NoResetsLeft, 31108},    {ErrorCode::TooFewDiamonds, 31111},
    {ErrorCode::PlayerBusy, 31110},      {ErrorCode::MissingItem, 31109},
    {ErrorCode::MailGone, 66091},        {ErrorCode::NothingToCollect, 66092},
    {ErrorCode::NoPetChosen, 66239},     {ErrorCode::OpponentBusy, 66240},
    {ErrorCode::RankingChanged, 66241},  {ErrorCode::Expired, 68522},
    {ErrorCode::OutfitNotOwned, 68526},  {ErrorCode::OutfitExpired, 68527},
    {ErrorCode::OutfitNotForYou, 68528}, {ErrorCode::RewardUnavailable, 68615},
    {ErrorCode::RewardClaimed, 68616},   {ErrorCode::ConditionsUnmet, 68614},
    {ErrorCode::NotNow, 68618},
};
// The text that the shared table gives ErrorCode::NotNow as well.
constexpr int kTextNotDone = 68618;

// A template so that it reads both the callers' initializer lists and the shared array. The first
// entry for a code wins over later duplicates.
template <typename Texts>
int textOf(int errorCode, const Texts& texts) {
  for (const ErrorText& text : texts) {
    if (text.code == errorCode) return text.textId;
  }
  // 0 stands for "no text here", so an entry listed with text 0 falls through to the next source.
  return 0;
}

}  // namespace

// The empty point is (0, 0), which the game takes as the centre of the screen.
void failTip(const std::string& text) { coreSide().showPromptTips(text, false, {}); }

void successTip(const std::string& text) { coreSide().showPromptTips(text, true, {}); }

std::string errorText(int errorCode, std::initializer_list<ErrorText> texts, int otherTextId) {
  // The order is the precedence: a caller that lists BagFull with a text of its own shows that one
  // instead of 31106.
  for (const int textId : {textOf(errorCode, texts), textOf(errorCode, kSharedErrorTexts), otherTextId}) {
    if (textId != 0) return localText(textId);
  }
  return localText(kTextNotDone);
}

bool tipIfError(int errorCode, std::initializer_list<ErrorText> texts, int otherTextId) {
  if (errorCode == 0) return false;
  failTip(errorText(errorCode, texts, otherTextId));
  return true;
}
