// Code page 437: the PC's character set, as bytes and as Unicode.
//
// Codes 0-31 are the PC's graphic symbols (1 "☺" ... 31 "▼"), 127 is "⌂";
// code 0 is U+0000 (shown blank). The table is one-to-one, so every code
// survives utf8FromCp437 followed by cp437FromUtf8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::platform {

/// The Unicode character of a code page 437 code.
char32_t unicodeFromCp437(std::uint8_t code);

/// The code page 437 code of a Unicode character, or nothing when the code
/// page has no such character. Besides the table's own characters a few
/// look-alikes are accepted for the code that shows them: Greek small beta
/// U+03B2 (225 "ß"), Greek small mu U+03BC (230 "µ"), ohm sign U+2126 (234 "Ω"),
/// phi symbol U+03D5 (237 "φ"), element of U+2208 (238 "ε"), and the
/// triangles U+25B6 "▶" (16) and U+25C0 "◀" (17). The control characters
/// U+0000-U+001F and U+007F stand for their own byte (so "\r\n" and escape
/// pass through).
std::optional<std::uint8_t> cp437FromUnicode(char32_t character);

/// Decodes the UTF-8 character that starts at `utf8Text[position]` and moves
/// `position` past it. Nothing when the bytes there are no well-formed
/// character (a stray or cut sequence, an overlong form, a surrogate, beyond
/// U+10FFFF); `position` then moves past the first byte only.
std::optional<char32_t> decodeUtf8(std::string_view utf8Text, std::size_t& position);

/// Code page 437 bytes as UTF-8 text.
std::string utf8FromCp437(std::string_view cp437Text);

/// UTF-8 text as code page 437 bytes. Throws std::invalid_argument naming the
/// character (and its U+ number) when one is not in code page 437, or when
/// the text is not valid UTF-8.
std::string cp437FromUtf8(std::string_view utf8Text);

} // namespace vesk::platform
