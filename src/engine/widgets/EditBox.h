#pragma once

#include <string>

#include "engine/input/Keyboard.h"
#include "engine/widgets/Control.h"

namespace engine {

class EditBox;
class Label;

class EditBoxDelegate {
 public:
  virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
  /// After each change that the player makes; not after setText().
  virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
  virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
  /// Follows editBoxEditingDidEnd(), unless the player left with the escape key.
  virtual void editBoxReturn(EditBox* /*box*/) {}

 protected:
  ~EditBoxDelegate() = default;
};

/// The numeric modes refuse other characters.
enum class InputMode { Any, EmailAddress, Numeric, PhoneNumber, Url, Decimal, SingleLine };

/// Only Password changes anything here; the others are hints for an on-screen keyboard.
enum class InputFlag { Password, Sensitive, InitialCapsWord, InitialCapsSentence, InitialCapsAllCharacters };

/// One line of text input, anchored at its centre. A tap begins the editing; the return key or a touch elsewhere ends
/// it.
class EditBox : public Control, public TextInput {
 public:
  /// `background` is a frame or an image file; empty for none.
  EditBox(Size size, const std::string& background);
  ~EditBox() override;

  /// Not owned.
  void setDelegate(EditBoxDelegate* delegate) { mDelegate = delegate; }

  void setText(const std::string& text);
  const std::string& getText() const { return mText; }
  /// What shows while the text is empty.
  void setPlaceholder(const std::string& text);
  const std::string& getPlaceholder() const { return mPlaceholder; }
  /// How many characters the player can type; 0 or less is no limit.
  void setMaxLength(int characters) { mMaxLength = characters; }
  int getMaxLength() const { return mMaxLength; }
  /// How many bytes of UTF-8 the player can type, for a field whose limit is in bytes; 0 is no limit.
  void setMaxBytes(std::size_t bytes) { mMaxBytes = bytes; }
  void setInputMode(InputMode mode) { mMode = mode; }
  InputMode getInputMode() const { return mMode; }
  void setInputFlag(InputFlag flag);
  InputFlag getInputFlag() const { return mFlag; }
  void setFontSize(float size);
  void setFontColor(Color color);
  Color getFontColor() const { return mFontColor; }

  void beginEditing();
  void endEditing();
  bool isEditing() const { return mEditing; }

  void onExit() override;
  void onTextTyped(std::string_view text) override;
  void onTextComposed(std::string_view text) override;
  void onEditKey(EditKey key) override;
  void onFocusLost() override { finishEditing(true); }

 protected:
  void needsLayout() override;

 private:
  bool accepts(std::string_view character) const;
  void textEdited();
  void finishEditing(bool confirmed);
  bool dropFocus();
  void blink();

  EditBoxDelegate* mDelegate = nullptr;
  Handle<Label> mLabel;
  Handle<Node> mCaret;
  std::string mText;
  std::string mComposition;
  std::string mPlaceholder;
  Color mFontColor = color::kWhite;
  int mMaxLength = 0;
  std::size_t mMaxBytes = 0;
  InputMode mMode = InputMode::Any;
  InputFlag mFlag = InputFlag::InitialCapsAllCharacters;
  bool mEditing = false;
};

}  // namespace engine
