#pragma once

// Searching and replacing in byte strings.

#include <initializer_list>
#include <string>
#include <string_view>

/// Replaces the first `what` in `text`; false when there is none.
bool find_first_and_replace(std::string& text, std::string_view what, std::string_view with);

/// Replaces every `what` in `text`, never looking into a replacement, and returns the result.
std::string find_and_replace_all(std::string& text, std::string_view what, std::string_view with);

/// Puts each value in place of the first remaining "{:str:}" and returns how many found a place.
int find_and_replace(std::string& text, std::initializer_list<std::string_view> values);

std::string str_cat(std::initializer_list<std::string_view> pieces);

/// Whether the whole of `text` matches `pattern`, in which "?" is any byte and "*" any run of bytes. At the end of the
/// text only a single "*" may be left over.
bool SafeFNMatch(std::string_view pattern, std::string_view text);
