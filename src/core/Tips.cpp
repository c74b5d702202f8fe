#include "core/Tips.h"

#include "core/CoreSide.h"

namespace {

/// The texts of the error codes that mean the same whatever was asked.
constexpr ErrorText kSharedErrorTexts[] = {
    {15, 31105},  {17, 31106},  {91, 31101},  {92, 31102},  {95, 31103},  {101, 31107}, {102, 31108}, {105, 31111},
    {112, 31110}, {130, 31109}, {140, 66091}, {141, 66092}, {193, 66239}, {194, 66240}, {195, 66241}, {527, 68522},
    {610, 68526}, {611, 68527}, {612, 68528}, {669, 68615}, {670, 68616}, {676, 68614}, {677, 68618},
};
constexpr int kTextNotDone = 68618;

template <typename Texts>
int textOf(int errorCode, const Texts& texts) {
  for (const ErrorText& text : texts) {
    if (text.code == errorCode) return text.textId;
  }
  return 0;
}

}  // namespace

void failTip(const std::string& text) { coreSide().showPromptTips(text, false, {}); }

void successTip(const std::string& text) { coreSide().showPromptTips(text, true, {}); }

bool tipIfError(int errorCode, std::initializer_list<ErrorText> texts, int otherTextId) {
  if (errorCode == 0) return false;
  for (const int textId : {textOf(errorCode, texts), textOf(errorCode, kSharedErrorTexts), otherTextId, kTextNotDone}) {
    if (textId == 0) continue;
    failTip(textId);
    break;
  }
  return true;
}
