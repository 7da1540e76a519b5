/*
 * Turns the program's arguments into Options or a UsageError, and builds the texts for help,
 * version and the currency list. Parsing runs in two phases: the loop in ParseCommandLine records
 * switches and checks values that stand alone, then ResolveLegal and the checks after the loop
 * judge combinations, so options may come in any order. The separators and the default delimiter
 * are settled later, because they depend on the locale: ResolveSeparators goes first and
 * ResolveDelimiter takes its result. Errors of usage are returned as values, so a caller has to
 * look at which alternative the variant holds.
 */
#include "cli/command_line.h"

#include "cli/conversion_explanation.h"
#include "conversion/amount_text.h"
#include "conversion/cash_exchange.h"
#include "conversion/currency_table.h"
#include "conversion/legal_conversion.h"

#include <algorithm>
#include <cctype>
#include <array>
#include <cstdio>
#include <string_view>

#ifndef ZELK_VERSION
#error "ZELK_VERSION must be defined by the build"
#endif

namespace zelk::cli {

namespace {

// Options listed here take their value after '=' or from the next argument; the others are
// compared as a whole, so "--legal=1" is an unknown option. A new name needs a larger array size
// and a branch of its own in ParseCommandLine, whose last branch stores whatever is left as the
// euro decimals.
constexpr std::array<std::string_view, 7> kOptionsWithValue = {
    "--decimal-separator", "--thousands-separator", "--from", "--decimals", "--euro-decimals", "--field", "--delimiter",
};

// Only ASCII letters change, whatever the locale, so "itl" becomes "ITL" and the bytes of a
// multi-byte UTF-8 character stay as they are.
std::string ToUpper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c); });
    return text;
}

// Empty both for an unknown code and for a known currency without a stored rate; ResolveLegal
// calls FindCurrency again to tell the two apart.
std::optional<Real6> RateOf(const std::string& code)
{
    const Currency* currency = FindCurrency(code);
    return currency != nullptr ? currency->storedRate : std::nullopt;
}

// A separator is one character that cannot be read as part of a number.
std::optional<UsageError> CheckSeparator(const std::string& option, const std::string& value)
{
    // Counts characters, not bytes: a separator may take several bytes in UTF-8. Passing this
    // check also means that there is a first byte to look at below.
    if (Utf8Length(value) != 1)
        return UsageError{option + " takes exactly one character, not '" + value + "'"};
    // The first byte is enough, since the refused characters are all ASCII and a multi-byte UTF-8
    // character begins with a byte of 0x80 or more.
    const char c = value[0];
    if (IsDigit(c) || c == '+' || c == '-' || c == 'E' || c == 'e')
        return UsageError{option + " cannot be '" + value + "': it would be read as part of a number"};
    return std::nullopt;
}

// A count of decimals: plain digits, from `lowest` to kLegalMaxDecimals.
std::variant<int, UsageError> ReadDecimals(const std::string& option, const std::string& value, int lowest)
{
    // Built before the checks because both the malformed and the out-of-range value are answered
    // with it.
    const auto error = UsageError{option + " takes a whole number from " + std::to_string(lowest) + " to "
                                  + std::to_string(kLegalMaxDecimals) + ", not '" + value + "'"};
    // These conditions keep std::stoi from throwing: it gets one to three digits and nothing else,
    // so neither a sign, a space nor an overflow can reach it. Leading zeros count towards the
    // length: "007" reads as 7, "0007" is refused.
    if (value.empty() || value.size() > 3 || !std::all_of(value.begin(), value.end(), IsDigit))
        return error;
    const int number = std::stoi(value);
    if (number < lowest || number > kLegalMaxDecimals)
        return error;
    return number;
}

// A field number: plain digits, from 1 to a million (no ledger has more
// columns; the limit keeps the number small).
std::variant<std::size_t, UsageError> ReadField(const std::string& value)
{
    constexpr std::size_t kMostFields = 1'000'000;
    const auto error = UsageError{"--field takes a field number from 1 to " + std::to_string(kMostFields) + ", not '"
                                  + value + "'"};
    // Seven digits are just enough for the limit of 1000000 and cannot overflow std::stoul;
    // "9999999" passes here and fails the range check below.
    if (value.empty() || value.size() > 7 || !std::all_of(value.begin(), value.end(), IsDigit))
        return error;
    const auto number = static_cast<std::size_t>(std::stoul(value));
    if (number < 1 || number > kMostFields)
        return error;
    // Users count fields from 1, Options::field from 0: "3" gives 2. The range check has excluded
    // 0, which would wrap around here.
    return number - 1;
}

// One ASCII character that is neither a letter, a digit nor the quote that
// encloses fields, or "\t" (as a shell passes '\t') for a tab.
std::variant<char, UsageError> ReadDelimiter(const std::string& value)
{
    if (value == "\\t" || value == "\t")
        return '\t';
    const bool ascii = value.size() == 1 && static_cast<unsigned char>(value[0]) < 0x80;
    // Control characters other than the tab are refused along with 0x7F; a line feed, for one,
    // could not be told from the end of a record. Space and punctuation such as ';' or '|' pass.
    const bool usable = ascii && (value[0] == '\t' || (value[0] >= ' ' && value[0] != 0x7F)) && value[0] != '"'
                        && !IsDigit(value[0]) && !std::isalpha(static_cast<unsigned char>(value[0]));
    if (!usable)
        return UsageError{"--delimiter takes one ASCII character that is not a letter, a digit or '\"', or '\\t' "
                          "for a tab, not '" + value + "'"};
    return value[0];
}

// Values held as text until the whole command line is read: whether they are allowed depends on
// --legal, which may come after them, and the checks of --decimals and --euro-decimals need the
// route. A repeated option overwrites the earlier value.
struct RawOptions {
    std::optional<std::string> from;
    std::optional<std::string> decimals;
    std::optional<std::string> euroDecimals;
};

// What a later adopter without --legal is told.
constexpr const char* kLaterAdopterHint =
    " is converted only with --legal: the window holds only the eleven currencies of 1999";

// Checks what --legal and its options need, and fills in the route.
std::optional<UsageError> ResolveLegal(Options& options, const RawOptions& raw, const std::string& given)
{
    if (!options.legal) {
        // The first entry present is the one reported, in this order rather than that of the
        // command line. The values themselves are not looked at, so "--decimals abc" without
        // --legal is told that it needs --legal.
        const std::pair<const char*, bool> legalOnly[] = {
            {"--from", raw.from.has_value()},
            {"--decimals", raw.decimals.has_value()},
            {"--euro-decimals", raw.euroDecimals.has_value()},
        };
        for (const auto& [name, present] : legalOnly)
            if (present)
                return UsageError{std::string(name) + " needs --legal"};
        // With --all there is no CURRENCY to check; options.currency is still empty.
        if (options.all)
            return std::nullopt;
        // Two failures are told apart: a currency that the table knows but that has no window rate
        // gets the hint about --legal, and a code that is not found is quoted as the user typed
        // it, not in upper case.
        if (!RateOf(options.currency)) {
            if (FindCurrency(options.currency) != nullptr)
                return UsageError{options.currency + kLaterAdopterHint};
            return UsageError{"unknown currency '" + given + "'"};
        }
        return std::nullopt;
    }

    // With --all the euro stands in as the target, so the check for an unknown currency cannot
    // fail and `given`, which is empty then, is not quoted.
    const Currency* target = options.all ? &Euro : FindCurrency(options.currency);
    if (target == nullptr)
        return UsageError{"unknown currency '" + given + "'"};
    // Sets both ends of the route. An explicit source goes with the target found above; without
    // one, the euro is at one end and --to-euro decides which, except under --all, where both ends
    // are the euro.
    if (raw.from) {
        if (options.toEuro)
            return UsageError{"--from and --to-euro cannot be combined: give the target currency instead"};
        const Currency* source = FindCurrency(ToUpper(*raw.from));
        if (source == nullptr)
            return UsageError{"unknown currency '" + *raw.from + "'"};
        options.legalFrom = source;
        options.legalTo = target;
    } else if (options.all) {
        options.legalFrom = &Euro;
        options.legalTo = &Euro;
    } else if (options.toEuro) {
        options.legalFrom = target;
        options.legalTo = &Euro;
    } else {
        options.legalFrom = &Euro;
        options.legalTo = target;
    }
    // Has to follow the choice of legalTo, whose unit gives the default: 0 decimals for a result
    // in ITL, 2 for one in euro.
    options.decimals = options.legalTo->unitDecimals;
    if (raw.decimals) {
        const auto decimals = ReadDecimals("--decimals", *raw.decimals, 0);
        if (const auto* error = std::get_if<UsageError>(&decimals))
            return *error;
        options.decimals = std::get<int>(decimals);
        // Kept apart from `decimals` so that a count the user asked for can be told from a default
        // that happens to be equal.
        options.decimalsGiven = options.decimals;
    }
    if (raw.euroDecimals) {
        // Only a conversion between two national currencies has a euro
        // amount between them to round.
        const bool national = options.legalFrom != &Euro;
        // False under --all, where legalTo is the euro, which is why the next line also accepts
        // options.all. Currencies are compared by address. "--from DEM ITL" passes; "--from DEM
        // EUR", "--from EUR DEM" and "--from DEM DEM" do not.
        const bool toAnother = options.legalTo != &Euro && options.legalTo != options.legalFrom;
        const bool throughEuro = national && (options.all || toAnother);
        if (!raw.from || !throughEuro)
            return UsageError{"--euro-decimals needs --from with two different national currencies: only a "
                              "conversion between them rounds a euro amount"};
        const auto decimals = ReadDecimals("--euro-decimals", *raw.euroDecimals, kLegalMinEuroDecimals);
        if (const auto* error = std::get_if<UsageError>(&decimals))
            return *error;
        options.euroDecimals = std::get<int>(decimals);
    }
    return std::nullopt;
}

}  // namespace

// Arguments are read from left to right and the first error found ends the parsing. --help and
// --version return at once: "--help --bogus" shows the help, while "--bogus --help" is an error.
// Checks that involve several options wait until the loop is done.
std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& arguments)
{
    Options options;
    RawOptions raw;
    std::vector<std::string> positional;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An empty argument and a lone "-" count as positional. The length check also guarantees
        // that argument[1], read further down, exists.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            positional.push_back(argument);
            continue;
        }
        // Without '=' the position is npos and substr takes the whole argument as the name. Only
        // the first '=' splits, so "--delimiter==" gives the value "=".
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (std::find(kOptionsWithValue.begin(), kOptionsWithValue.end(), name) != kOptionsWithValue.end()) {
            std::string value;
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                // The next argument is taken whatever it looks like, even with a leading '-', and
                // the increment keeps the loop from reading it again: in "--decimals --legal",
                // "--legal" is the value and not a switch.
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
            } else if (name == "--field") {
                const auto field = ReadField(value);
                if (const auto* error = std::get_if<UsageError>(&field))
                    return *error;
                options.field = std::get<std::size_t>(field);
            } else if (name == "--delimiter") {
                const auto delimiter = ReadDelimiter(value);
                if (const auto* error = std::get_if<UsageError>(&delimiter))
                    return *error;
                options.delimiter = std::get<char>(delimiter);
                // Tells an explicit "," from the default of the same value, so that
                // ResolveDelimiter leaves the user's choice alone.
                options.delimiterGiven = true;
            } else {
                // Only --euro-decimals is left of kOptionsWithValue at this point.
                raw.euroDecimals = value;
            }
        } else if (argument == "--") {
            // The marker itself is dropped; a second "--" is positional like everything else after
            // the first.
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            options.action = Action::Help;
            return options;
        } else if (argument == "--version") {
            options.action = Action::Version;
            return options;
        } else if (argument == "--list") {
            // Does not return as --help does: the rest of the line is still read, so a
            // --decimal-separator after --list is recorded and an unknown option is still refused.
            options.action = Action::List;
        } else if (argument == "--to-euro") {
            options.toEuro = true;
        } else if (argument == "--legal") {
            options.legal = true;
        } else if (argument == "--no-grouping") {
            options.grouping = false;
        } else if (argument == "--header") {
            options.header = true;
        } else if (argument == "--explain") {
            options.explain = true;
        } else if (argument == "--total") {
            options.total = true;
        } else if (argument == "--all") {
            options.all = true;
        } else if (IsDigit(argument[1]) || argument[1] == '.' || argument[1] == ',') {
            // Something like "-5" or "-,50" is most likely a negative amount, so the message shows
            // how to pass it.
            std::string message = "unknown option '" + argument;
            message.append("': to convert a negative amount, put '--' before it, as in 'zelk-convert ITL -- ");
            message.append(argument);
            message.append("'");
            return UsageError{message};
        } else {
            return UsageError{"unknown option '" + argument + "'"};
        }
    }
    // Leaves before the checks below, which would ask for a currency that the list does not need.
    if (options.action == Action::List)
        return options;
    if (options.all) {
        if (options.field || options.total)
            return UsageError{std::string(options.field ? "--field" : "--total")
                              + " cannot be combined with --all, which writes a line for each currency"};
        // A currency code in first place is taken for the CURRENCY of the ordinary form and
        // refused, in any case. Only the first argument is looked at; the later ones are amounts
        // whatever they hold.
        if (!positional.empty() && FindCurrency(ToUpper(positional.front())) != nullptr)
            return UsageError{"--all converts into every currency: give no CURRENCY, only amounts"};
        if (auto error = ResolveLegal(options, raw, std::string()))
            return *error;
        options.amounts = std::move(positional);
    } else {
        if (positional.empty())
            return UsageError{"no currency given"};
        // The upper-case code is used for lookups, while ResolveLegal also gets the original
        // spelling for its messages.
        options.currency = ToUpper(positional.front());
        if (auto error = ResolveLegal(options, raw, positional.front()))
            return *error;
        // With --legal a currency may have no window rate; options.rate then keeps its initial
        // value.
        if (const auto rate = RateOf(options.currency))
            options.rate = *rate;
        options.amounts.assign(positional.begin() + 1, positional.end());
    }
    // Placed after both branches, since only they settle which positional arguments are amounts.
    if ((options.field || options.header) && !options.amounts.empty())
        return UsageError{std::string(options.field ? "--field" : "--header")
                          + " reads standard input: give no AMOUNT arguments"};
    return options;
}

// Takes the locale's pair, applies the options, and settles a clash only if exactly one option was
// given. With '.' and ',' from the locale, "--thousands-separator ." makes both '.', so the
// decimal separator becomes ',' and amounts look like 1.234,56.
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
    // Tested again because a clash can remain: both options given with the same character, or a
    // locale whose two separators are equal.
    if (result.decimal == result.thousands)
        return UsageError{"the decimal and thousands separators must differ, both are '" + result.decimal + "'"};
    return result;
}

char DefaultDelimiter(const Separators& separators)
{
    return separators.decimal == "," ? ';' : ',';
}

// Expects the result of ResolveSeparators, not the locale's pair: with "--decimal-separator ," in
// a locale that uses '.', the delimiter has to become ';'.
void ResolveDelimiter(Options& options, const Separators& separators)
{
    if (!options.delimiterGiven)
        options.delimiter = DefaultDelimiter(separators);
}

// The limits, defaults and currency codes are plain text here, while the checks use
// kLegalMaxDecimals, kLegalMinEuroDecimals and the currency table. A change to any of those has to
// be repeated by hand in this text.
std::string UsageText()
{
    return "Usage: zelk-convert [OPTION]... CURRENCY [AMOUNT]...\n"
           "  or:  zelk-convert --legal [OPTION]... [--from SOURCE] CURRENCY [AMOUNT]...\n"
           "  or:  zelk-convert --all [OPTION]... [AMOUNT]...\n"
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
           "  --field N                  read standard input as a delimited file (RFC 4180)\n"
           "                             and convert its N-th field, from 1, passing every\n"
           "                             other byte through\n"
           "  --delimiter C              field delimiter, one character, '\\t' for a tab\n"
           "                             (default ';' where the decimal separator is ',',\n"
           "                             ',' otherwise); a field holding it is quoted\n"
           "  --header                   pass the first line of standard input through,\n"
           "                             with the names of the columns that --all and\n"
           "                             --explain add\n"
           "  --explain                  follow each result with a record of how it was\n"
           "                             reached: rates, exact steps, rounding, legal basis\n"
           "  --total                    end with the sums of the amounts and the results,\n"
           "                             the sum converted, and the rounding difference\n"
           "                             (with --field, records with each figure under the\n"
           "                             field and its name in the first)\n"
           "  --all                      convert each amount into every currency: a line\n"
           "                             for each with the amount, the currency's code,\n"
           "                             the result and the rate\n"
           "  --decimal-separator C      decimal separator (default: the locale's)\n"
           "  --thousands-separator C    digit-grouping separator (default: the locale's)\n"
           "  --list                     list the currencies with their rates, the\n"
           "                             decimals of --legal and of the default mode, and\n"
           "                             whether their notes and coins are still exchanged\n"
           "  --version                  show the program's version\n"
           "  --help                     show this help\n"
           "  --                         end of options: an amount may start with '-'\n"
           "\n"
           "Exit status: 0 when every amount converted, 1 when any failed, 2 for a\n"
           "usage error.\n";
}

std::string VersionText()
{
    // ZELK_VERSION has to be defined as a string literal, quotes included, because it is appended
    // to a std::string; a bare number would not compile.
    return std::string("zelk-convert (Zelk) ") + ZELK_VERSION + "\n";
}

namespace {

// A kind of cash in --list: "unlimited", "until 2032-01-01" or
// "ended 2011-12-06", judged on the day the facts were read.
std::string ExchangeColumn(const CashExchange& exchange)
{
    // Returns before the date is read, so an exchange without a limit needs none. Below, any
    // status other than Until is shown as ended.
    if (exchange.status == ExchangeStatus::WithoutTimeLimit)
        return "unlimited";
    char text[32];
    // Both words have five letters, so with a four-digit year the text is 16 characters long, the
    // width of its column in CurrencyListText.
    std::snprintf(text, sizeof text, "%s %04d-%02d-%02d", exchange.status == ExchangeStatus::Until ? "until" : "ended",
                  exchange.date.year, exchange.date.month, exchange.date.day);
    return text;
}

}  // namespace

std::string CurrencyListText(const Separators& separators)
{
    // The headings are spaced by hand to match the field widths in the format string below; a
    // change to one width has to be made in both.
    std::string text = "CODE COUNTRY      RATE      LEGAL DECIMALS  WINDOW DECIMALS  WINDOW RATE BYTES  BANKNOTES        "
                       "COINS            REGULATION\n";
    // snprintf cuts a longer row, and its line feed with it. The columns take 114 bytes with a
    // one-byte decimal separator and "Council Regulation " 19 more, which leaves 25 for the
    // regulation's number.
    char line[160];
    for (const Currency& currency : CurrencyTable) {
        std::string stored = "-";
        std::string windowDecimals = "-";
        if (currency.storedRate) {
            const auto& b = currency.storedRate->bytes;
            // Six two-digit bytes with five spaces between them take 17 characters and the
            // terminating null.
            char bytes[24];
            std::snprintf(bytes, sizeof bytes, "%02X %02X %02X %02X %02X %02X", b[0], b[1], b[2], b[3], b[4], b[5]);
            stored = bytes;
            // The window writes two decimals in every currency.
            windowDecimals = "2";
        }
        // Null when no facts are held for the currency; both cash columns then show "-".
        const CashExchangeFacts* exchange = FindCashExchange(currency.code);
        const std::string banknotes = exchange ? ExchangeColumn(exchange->banknotes) : "-";
        const std::string coins = exchange ? ExchangeColumn(exchange->coins) : "-";
        // The decimal separator may take several bytes: the column is as
        // wide in characters (the law's rate is ASCII).
        const std::string rate = RateAsWritten(currency, separators.decimal);
        // printf counts a width in bytes. A separator of three bytes makes the rate two bytes
        // longer than the law's, so the width becomes 11 and the column still shows 9 characters.
        const int rateWidth = 9 + static_cast<int>(rate.size() - currency.rate.size());
        // The string_view members are printed with an explicit length because they need not end in
        // a null; the casts are there because '*' takes an int.
        std::snprintf(line, sizeof line, "%-4.*s %-12.*s %-*s %-15d %-16s %-18s %-16s %-16s Council Regulation %.*s\n",
                      static_cast<int>(currency.code.size()), currency.code.data(),
                      static_cast<int>(currency.country.size()), currency.country.data(), rateWidth, rate.c_str(),
                      currency.unitDecimals, windowDecimals.c_str(), stored.c_str(), banknotes.c_str(), coins.c_str(),
                      static_cast<int>(currency.regulation.size()), currency.regulation.data());
        text += line;
    }
    return text;
}

}  // namespace zelk::cli
