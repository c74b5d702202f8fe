#pragma once

#include <string>

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// What both kinds of label are: `dynamic_cast<Text*>(node)` finds either.
class Text {
 public:
  /// UTF-8; a line feed starts a new line. The label has its new size at once.
  virtual void setString(const std::string& text) = 0;
  virtual const std::string& getString() const = 0;

 protected:
  ~Text() = default;
};

}  // namespace engine
