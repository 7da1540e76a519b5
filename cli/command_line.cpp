#include "cli/command_line.h"

#include "conversion/amount_text.h"
#include "conversion/currency_table.h"
#include "conversion/legal_conversion.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#ifndef ZELK_VERSION
#error "ZELK_VERSION must be defined by the build"
#endif

namespace zelk::cli {

namespace {

constexpr std::array<std::string_view, 5> kOptionsWithValue = {
    "--decimal-separator", "--thousands-separator", "--from", "--decimals", "--euro-decimals",
};

std::string ToUpper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c); });
    return text;
}

std::optional<Real6> RateOf(const std::string& code)
{
    const Currency* currency = FindCurrency(code);
    return currency != nullptr ? currency->storedRate : std::nullopt;
}

// A separator is one character that cannot be read as part of a number.
std::optional<UsageError> CheckSeparator(const std::string& option, const std::string& value)
{
    if (Utf8Length(value) != 1)
        return UsageError{option + " takes exactly one character, not '" + value + "'"};
    const char c = value[0];
    if (IsDigit(c) || c == '+' || c == '-' || c == 'E' || c == 'e')
        return UsageError{option + " cannot be '" + value + "': it would be read as part of a number"};
    return std::nullopt;
}

// A count of decimals: plain digits, from `lowest` to kLegalMaxDecimals.
std::variant<int, UsageError> ReadDecimals(const std::string& option, const std::string& value, int lowest)
{
    const auto error = UsageError{option + " takes a whole number from " + std::to_string(lowest) + " to "
                                  + std::to_string(kLegalMaxDecimals) + ", not '" + value + "'"};
    if (value.empty() || value.size() > 3 || !std::all_of(value.begin(), value.end(), IsDigit))
        return error;
    const int number = std::stoi(value);
    if (number < lowest || number > kLegalMaxDecimals)
        return error;
    return number;
}

struct RawOptions {
    std::optional<std::string> from;
    std::optional<std::string> decimals;
    std::optional<std::string> euroDecimals;
};

// Checks what --legal and its options need, and fills in the route.
std::optional<UsageError> ResolveLegal(Options& options, const RawOptions& raw, const std::string& given)
{
    if (!options.legal) {
        const std::pair<const char*, bool> legalOnly[] = {
            {"--from", raw.from.has_value()},
            {"--decimals", raw.decimals.has_value()},
            {"--euro-decimals", raw.euroDecimals.has_value()},
        };
        for (const auto& [name, present] : legalOnly)
            if (present)
                return UsageError{std::string(name) + " needs --legal"};
        if (!RateOf(options.currency)) {
            if (FindCurrency(options.currency) != nullptr)
                return UsageError{options.currency + " needs --legal: the window has no stored rate for it"};
            return UsageError{"unknown currency '" + given + "'"};
        }
        return std::nullopt;
    }

    const Currency* target = FindCurrency(options.currency);
    if (target == nullptr)
        return UsageError{"unknown currency '" + given + "'"};
    if (raw.from) {
        if (options.toEuro)
            return UsageError{"--from and --to-euro cannot be combined: give the target currency instead"};
        const Currency* source = FindCurrency(ToUpper(*raw.from));
        if (source == nullptr)
            return UsageError{"unknown currency '" + *raw.from + "'"};
        options.legalFrom = source;
        options.legalTo = target;
    } else if (options.toEuro) {
        options.legalFrom = target;
        options.legalTo = &Euro;
    } else {
        options.legalFrom = &Euro;
        options.legalTo = target;
    }
    options.decimals = options.legalTo->unitDecimals;
    if (raw.decimals) {
        const auto decimals = ReadDecimals("--decimals", *raw.decimals, 0);
        if (const auto* error = std::get_if<UsageError>(&decimals))
            return *error;
        options.decimals = std::get<int>(decimals);
    }
    if (raw.euroDecimals) {
        const auto decimals = ReadDecimals("--euro-decimals", *raw.euroDecimals, kLegalMinEuroDecimals);
        if (const auto* error = std::get_if<UsageError>(&decimals))
            return *error;
        options.euroDecimals = std::get<int>(decimals);
    }
    return std::nullopt;
}

}  // namespace

std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& arguments)
{
    Options options;
    RawOptions raw;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            positional.push_back(argument);
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (std::find(kOptionsWithValue.begin(), kOptionsWithValue.end(), name) != kOptionsWithValue.end()) {
            std::string value;
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                return UsageError{name + (name.ends_with("separator") ? " needs a character" : " needs a value")};
            }
            if (name == "--decimal-separator" || name == "--thousands-separator") {
                if (auto error = CheckSeparator(name, value))
                    return *error;
                (name == "--decimal-separator" ? options.decimalSeparator : options.thousandsSeparator) = value;
            } else if (name == "--from") {
                raw.from = value;
            } else if (name == "--decimals") {
                raw.decimals = value;
            } else {
                raw.euroDecimals = value;
            }
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.action = Action::Help;
            return options;
        } else if (argument == "--version") {
            options.action = Action::Version;
            return options;
        } else if (argument == "--list") {
            options.action = Action::List;
        } else if (argument == "--to-euro") {
            options.toEuro = true;
        } else if (argument == "--legal") {
            options.legal = true;
        } else if (argument == "--no-grouping") {
            options.grouping = false;
        } else {
            return UsageError{"unknown option '" + argument + "'"};
        }
    }
    if (options.action == Action::List)
        return options;
    if (positional.empty())
        return UsageError{"no currency given"};
    options.currency = ToUpper(positional.front());
    if (auto error = ResolveLegal(options, raw, positional.front()))
        return *error;
    if (const auto rate = RateOf(options.currency))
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
           "  or:  zelk-convert --legal [OPTION]... [--from SOURCE] CURRENCY [AMOUNT]...\n"
           "Converts euro amounts to a legacy euro-zone currency at its fixed official\n"
           "rate, or back with --to-euro.\n"
           "\n"
           "By default it computes exactly as the Zelk window does: the rate as the\n"
           "window stores it, 80-bit extended arithmetic, two decimals. With --legal it\n"
           "converts as Council Regulation (EC) No 1103/97 prescribes: the official rate\n"
           "as written, exact decimal arithmetic, the result rounded to the currency's\n"
           "unit with a half away from zero, and between two national currencies\n"
           "through the euro.\n"
           "\n"
           "CURRENCY is ITL, BEF, DEM, ESP, FRF, IEP, LUF, NLG, ATS, PTE or FIM, in any\n"
           "case, or EUR to read and reformat amounts only. With --legal it may also be\n"
           "GRD, SIT, CYP, MTL, SKK, EEK, LVL, LTL, HRK or BGN. Without AMOUNTs, one\n"
           "amount is read from each line of standard input. An amount may be grouped\n"
           "with the thousands separator, as results are written. Each result is\n"
           "written on a line of its own; a failed amount leaves its line empty and is\n"
           "reported on standard error.\n"
           "\n"
           "  --to-euro                  convert national amounts to euro\n"
           "  --legal                    convert as the euro regulations prescribe\n"
           "  --from SOURCE              with --legal: convert from SOURCE (a currency\n"
           "                             or EUR) to CURRENCY, between two national\n"
           "                             currencies through the euro\n"
           "  --decimals N               with --legal: round results to N decimals, 0 to\n"
           "                             30 (default: 0 for BEF, LUF, ESP, ITL, PTE and\n"
           "                             GRD, 2 for the others and EUR)\n"
           "  --euro-decimals N          with --legal: decimals of the euro amount between\n"
           "                             two national currencies, 3 to 30 (default 3)\n"
           "  --no-grouping              write results without thousands separators\n"
           "  --decimal-separator C      decimal separator (default: the locale's)\n"
           "  --thousands-separator C    digit-grouping separator (default: the locale's)\n"
           "  --list                     list the currencies with their rates\n"
           "  --version                  show the program's version\n"
           "  --help                     show this help\n"
           "  --                         end of options: an amount may start with '-'\n"
           "\n"
           "Exit status: 0 when every amount converted, 1 when any failed, 2 for a\n"
           "usage error.\n";
}

std::string VersionText()
{
    return std::string("zelk-convert (Zelk) ") + ZELK_VERSION + "\n";
}

std::string CurrencyListText()
{
    std::string text = "CODE COUNTRY      RATE      DECIMALS  WINDOW RATE BYTES  REGULATION\n";
    char line[160];
    for (const Currency& currency : CurrencyTable) {
        std::string stored = "-";
        if (currency.storedRate) {
            const auto& b = currency.storedRate->bytes;
            char bytes[24];
            std::snprintf(bytes, sizeof bytes, "%02X %02X %02X %02X %02X %02X", b[0], b[1], b[2], b[3], b[4], b[5]);
            stored = bytes;
        }
        std::snprintf(line, sizeof line, "%-4.*s %-12.*s %-9.*s %-9d %-18s Council Regulation %.*s\n",
                      static_cast<int>(currency.code.size()), currency.code.data(),
                      static_cast<int>(currency.country.size()), currency.country.data(),
                      static_cast<int>(currency.rate.size()), currency.rate.data(), currency.unitDecimals,
                      stored.c_str(), static_cast<int>(currency.regulation.size()), currency.regulation.data());
        text += line;
    }
    return text;
}

}  // namespace zelk::cli
