#pragma once

#include "conversion/separators.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zelk::cli {

// An amount longer than this many characters is quoted in a message by
// its start and its length: a line of 200,000 digits would otherwise fill a
// terminal's scroll-back with one message.
inline constexpr std::size_t kQuotedCharacters = 40;

// The amount in apostrophes, whole when it has at most kQuotedCharacters
// characters (UTF-8 sequences count as one), otherwise its first
// kQuotedCharacters followed by "..." and its length:
// "'7777777777777777777777777777777777777777...' (200000 characters)".
std::string QuotedAmount(std::string_view amount);
// The same for an amount of which only the start was kept, `charactersUnread`
// more characters following it.
std::string QuotedAmount(std::string_view amount, std::size_t charactersUnread);

// The message for an amount too long to be one, of which `cutCharacters`
// characters were dropped unread after `start`: "'7777...' (2000000000
// characters) is too long to be an amount".
std::string TooLongMessage(std::string_view start, std::size_t cutCharacters);
// The message for an amount that there was not memory enough to convert.
std::string OutOfMemoryMessage(std::string_view amount);
// The message for an amount that cannot be read. The window's way keeps the
// window's words ("is not a valid floating point value"); --legal, which
// reads decimals exactly, says "is not a valid amount".
std::string InvalidAmountMessage(std::string_view amount, bool legal);
// The message for an amount whose thousands separators are misplaced.
std::string MalformedGroupingMessage(std::string_view amount, const Separators& separators, bool legal);
// The message for an amount whose --legal result would be too long.
std::string TooLargeMessage(std::string_view amount, int decimals);

}  // namespace zelk::cli
