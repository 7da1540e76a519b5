/*
 * Builds the texts that explain why an amount was not converted. Each message starts from or
 * contains QuotedAmount, which bounds how much of the amount is repeated, and the callers add the
 * reason after it. The functions keep no state and return new strings.
 */
#include "cli/amount_messages.h"

#include "conversion/legal_conversion.h"

namespace zelk::cli {

namespace {

bool StartsCharacter(char byte)
{
    // Every byte but a UTF-8 continuation byte (10xxxxxx) starts a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string QuotedAmount(std::string_view amount)
{
    return QuotedAmount(amount, 0);
}

std::string TooLongMessage(std::string_view start, std::size_t cutCharacters)
{
    return QuotedAmount(start, cutCharacters) + " is too long to be an amount";
}

std::string OutOfMemoryMessage(std::string_view amount)
{
    return "there is not enough memory to convert " + QuotedAmount(amount);
}

std::string QuotedAmount(std::string_view amount, std::size_t charactersUnread)
{
    std::size_t characters = 0;
    std::size_t cut = amount.size();
    for (std::size_t i = 0; i < amount.size(); ++i) {
        if (!StartsCharacter(amount[i]))
            continue;
        // Set on reaching the 41st character, at its first byte, so the cut never splits a UTF-8
        // sequence. For 41 digits cut is 40, and the text ends in "(41 characters)".
        if (characters == kQuotedCharacters)
            cut = i;
        ++characters;
    }
    std::string quoted = "'";
    // Unread characters count towards the limit: 30 kept and 20 unread make 50, so all 30 are
    // quoted, followed by the dots and "(50 characters)".
    characters += charactersUnread;
    if (characters <= kQuotedCharacters) {
        quoted.append(amount);
        quoted += '\'';
        return quoted;
    }
    quoted.append(amount.substr(0, cut));
    quoted.append("...' (");
    quoted.append(std::to_string(characters));
    quoted.append(" characters)");
    return quoted;
}

std::string InvalidAmountMessage(std::string_view amount, bool legal)
{
    return QuotedAmount(amount) + (legal ? " is not a valid amount" : " is not a valid floating point value");
}

std::string MalformedGroupingMessage(std::string_view amount, const Separators& separators, bool legal)
{
    // The grouping rule is appended to the plain message, so both open with the same words.
    std::string message = InvalidAmountMessage(amount, legal);
    message.append(": the thousands separator '");
    message.append(separators.thousands);
    message.append("' may only stand between groups of three digits of the whole number");
    return message;
}

std::string TooLargeMessage(std::string_view amount, int decimals)
{
    std::string message = QuotedAmount(amount);
    message.append(" is too large: its result at ");
    message.append(std::to_string(decimals));
    // Only exactly 1 takes the singular; 0 reads "0 decimals".
    message.append(decimals == 1 ? " decimal" : " decimals");
    message.append(" would have more than ");
    message.append(std::to_string(kLegalMaxDigits));
    message.append(" digits");
    return message;
}

}  // namespace zelk::cli
