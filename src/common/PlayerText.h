#pragma once

// What other players write (their names, their chat lines) and what a player types, as the game takes them in.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace playertext {

/// The most characters of a name that the game shows; the server allows far fewer.
inline constexpr std::size_t kMostNameCharacters = 32;
/// The most characters of a chat line that the game shows: a line that a player types is much shorter, even with
/// the marks of its emoji.
inline constexpr std::size_t kMostLineCharacters = 512;

/// A text that another player wrote, made safe to show: shown as text, whatever it holds. The marks of coloured text
/// lose their meaning (a segment's colour goes, its words stay), bytes that are not UTF-8 become the replacement sign,
/// control characters (line feeds and NUL too) become spaces, invisible characters go, and what is past `most`
/// characters is cut.
std::string asText(std::string_view text, std::size_t most);

/// Whether the text holds characters that draw nothing and may hide a word or turn its direction (zero widths,
/// joiners, direction marks, overrides and isolates), which no name may hold.
bool hidesCharacters(std::string_view text);

/// Whether the character belongs to a word: a letter, a digit or a mark of any script, but no blank or sign.
bool isWordCharacter(char32_t character);

/// A text as two names or words are compared when a player could disguise one: letters in one case and one width,
/// blanks of every width as the ordinary one, without invisible characters and combining marks, and a Cyrillic or
/// Greek letter that looks like a Latin one read as that, in a word that mixes them with Latin letters. `origins`
/// receives, for each byte of the result, the bytes [first, second) of the character of `text` that it comes from.
std::string folded(std::string_view text, std::vector<std::pair<std::size_t, std::size_t>>* origins = nullptr);

}  // namespace playertext
