#include "command_line.h"

#include "currency_table.h"

#include <algorithm>

namespace zelk::cli {

namespace {

// A rate of exactly one: b0 = 129 is 2^0, with an empty fraction.
constexpr Real6 kEuroRate{{0x81, 0, 0, 0, 0, 0}};

std::string ToUpper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c); });
    return text;
}

std::optional<Real6> RateOf(const std::string& code)
{
    if (code == "EUR")
        return kEuroRate;
    for (const Currency& currency : CurrencyTable)
        if (currency.code == code)
            return currency.storedRate;
    return std::nullopt;
}

// A separator is one character that cannot be read as part of a number.
std::optional<UsageError> CheckSeparator(const std::string& option, const std::string& value)
{
    if (Utf8Length(value) != 1)
        return UsageError{option + " takes exactly one character, not '" + value + "'"};
    const char c = value[0];
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'E' || c == 'e')
        return UsageError{option + " cannot be '" + value + "': it would be read as part of a number"};
    return std::nullopt;
}

}  // namespace

std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& arguments)
{
    Options options;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.action = Action::Help;
            return options;
        } else if (argument == "--list") {
            options.action = Action::List;
        } else if (argument == "--to-euro") {
            options.toEuro = true;
        } else if (argument.starts_with("--decimal-separator") || argument.starts_with("--thousands-separator")) {
            const std::size_t equals = argument.find('=');
            const std::string name = argument.substr(0, equals);
            if (name != "--decimal-separator" && name != "--thousands-separator")
                return UsageError{"unknown option '" + argument + "'"};
            std::string value;
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                return UsageError{name + " needs a character"};
            }
            if (auto error = CheckSeparator(name, value))
                return *error;
            (name == "--decimal-separator" ? options.decimalSeparator : options.thousandsSeparator) = value;
        } else {
            return UsageError{"unknown option '" + argument + "'"};
        }
    }
    if (options.action == Action::List)
        return options;
    if (positional.empty())
        return UsageError{"no currency given"};
    options.currency = ToUpper(positional.front());
    const auto rate = RateOf(options.currency);
    if (!rate)
        return UsageError{"unknown currency '" + positional.front() + "'"};
    options.rate = *rate;
    options.amounts.assign(positional.begin() + 1, positional.end());
    return options;
}

std::variant<Separators, UsageError> ResolveSeparators(const Options& options, const Separators& locale)
{
    Separators result = locale;
    if (options.decimalSeparator)
        result.decimal = *options.decimalSeparator;
    if (options.thousandsSeparator)
        result.thousands = *options.thousandsSeparator;
    if (result.decimal == result.thousands) {
        if (options.decimalSeparator && !options.thousandsSeparator)
            result.thousands = locale.decimal;
        else if (options.thousandsSeparator && !options.decimalSeparator)
            result.decimal = locale.thousands;
    }
    if (result.decimal == result.thousands)
        return UsageError{"the decimal and thousands separators must differ, both are '" + result.decimal + "'"};
    return result;
}

std::string UsageText()
{
    return "Usage: zelk-convert [OPTION]... CURRENCY [AMOUNT]...\n"
           "Converts euro amounts to a legacy euro-zone currency at its fixed official\n"
           "rate, or back with --to-euro, exactly as the Zelk window does.\n"
           "\n"
           "CURRENCY is ITL, BEF, DEM, ESP, FRF, IEP, LUF, NLG, ATS, PTE or FIM, in any\n"
           "case, or EUR to read and reformat amounts only. Without AMOUNTs, one amount\n"
           "is read from each line of standard input. Each result is written on a line\n"
           "of its own; a failed amount leaves its line empty and is reported on\n"
           "standard error.\n"
           "\n"
           "  --to-euro                  convert national amounts to euro\n"
           "  --decimal-separator C      decimal separator (default: the locale's)\n"
           "  --thousands-separator C    digit-grouping separator (default: the locale's)\n"
           "  --list                     list the currencies with their rates\n"
           "  --help                     show this help\n"
           "  --                         end of options: an amount may start with '-'\n"
           "\n"
           "Exit status: 0 when every amount converted, 1 when any failed, 2 for a\n"
           "usage error.\n";
}

}  // namespace zelk::cli
