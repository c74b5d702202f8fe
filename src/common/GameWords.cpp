#include "common/GameWords.h"

#include "common/Format.h"

std::string TextTag::toString() const {
  return strFormat(R"({"type"="text" "text"="%s" "color"="%d"})", mText, mColor);
}

std::string LinkTag::toString() const { return strFormat(R"({"type"="link" "href"="%s" "desc"="%s"})", mHref, mDesc); }

std::string PetTag::toString() const { return strFormat(R"({"type"="pet" "id"="%d" "mod"="%d"})", mId, mModel); }

std::string ItemTag::toString() const {
  return strFormat(R"({"type":"item", "id":"%d", "json":"%s"})", mItem.itemId, mItem.text);
}

void GameWords::appendTag(std::unique_ptr<WordsTag> tag) { mTags.push_back(std::move(tag)); }

void GameWords::appendTextTag(const std::string& text, int color) { appendTag(std::make_unique<TextTag>(text, color)); }

void GameWords::appendLinkTag(const std::string& href, const std::string& desc) {
  appendTag(std::make_unique<LinkTag>(href, desc));
}

void GameWords::appendPetTag(int id, int mod) { appendTag(std::make_unique<PetTag>(id, mod)); }

void GameWords::appendItemTag(const ItemGroup& item) { appendTag(std::make_unique<ItemTag>(item)); }

std::string GameWords::toString() const {
  std::string text = "[";
  for (const auto& tag : mTags) text += tag->toString();
  return text + "]";
}
