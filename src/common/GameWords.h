#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/ItemGroup.h"

/// One piece of a GameWords. Its texts go into its record as they are, unescaped.
class WordsTag {
 public:
  virtual ~WordsTag() = default;
  virtual std::string toString() const { return {}; }
};

class TextTag : public WordsTag {
 public:
  TextTag(std::string text, int color) : mText(std::move(text)), mColor(color) {}
  std::string toString() const override;

 private:
  std::string mText;
  int mColor;
};

class LinkTag : public WordsTag {
 public:
  LinkTag(std::string href, std::string desc) : mHref(std::move(href)), mDesc(std::move(desc)) {}
  std::string toString() const override;

 private:
  std::string mHref;
  std::string mDesc;
};

class PetTag : public WordsTag {
 public:
  PetTag(int id, int model) : mId(id), mModel(model) {}
  std::string toString() const override;

 private:
  int mId;
  int mModel;
};

class ItemTag : public WordsTag {
 public:
  explicit ItemTag(ItemGroup item) : mItem(std::move(item)) {}
  std::string toString() const override;

 private:
  ItemGroup mItem;
};

/// A text of typed pieces, rendered as a bracketed row of records.
class GameWords {
 public:
  void appendTag(std::unique_ptr<WordsTag> tag);
  void appendTextTag(const std::string& text, int color);
  void appendLinkTag(const std::string& href, const std::string& desc);
  void appendPetTag(int id, int mod);
  void appendItemTag(const ItemGroup& item);

  std::string toString() const;

 private:
  std::vector<std::unique_ptr<WordsTag>> mTags;
};
