#pragma once

#include "conversion/currency_table.h"
#include "conversion/real6.h"
#include "conversion/separators.h"

#include <optional>
#include <variant>
#include <string>
#include <vector>

namespace zelk::cli {

enum class Action { Convert, Help, List, Version };

struct Options {
    Action action = Action::Convert;
    bool toEuro = false;
    std::string currency;  // upper case: one of the eleven codes, or EUR
    Real6 rate;
    std::optional<std::string> decimalSeparator;
    std::optional<std::string> thousandsSeparator;
    bool grouping = true;  // false with --no-grouping
    std::vector<std::string> amounts;

    // --legal: the regulations' exact conversion, from `legalFrom` to
    // `legalTo` (either may be the euro), rounded to `decimals` decimals,
    // through a euro amount of `euroDecimals` decimals between two national
    // currencies.
    bool legal = false;
    const Currency* legalFrom = nullptr;
    const Currency* legalTo = nullptr;
    int decimals = 2;
    // --decimals N, for every target currency; without it each currency's
    // unit decides.
    std::optional<int> decimalsGiven;
    int euroDecimals = 3;

    // Standard input as a delimited file: --field N converts the N-th field
    // (from 0 here) of each record and passes every other byte through.
    std::optional<std::size_t> field;
    // The field delimiter: --delimiter's, or once the separators in use are
    // known, the one they choose (ResolveDelimiter).
    char delimiter = ',';
    bool delimiterGiven = false;
    bool header = false;   // the first line passes through unchanged
    bool explain = false;  // each result followed by how it was reached
    bool total = false;    // a last line with the totals
    // Every amount into every currency (the eleven, or with --legal all
    // twenty-one): no CURRENCY is given.
    bool all = false;
};

// A usage error, with the one-line description that precedes the hint.
struct UsageError {
    std::string message;
};

// Reads the arguments after the program name. Options may stand anywhere
// before "--"; everything after it is an amount.
std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& arguments);

// The separators to use: each option overrides the locale's. When only one
// option is given and it equals the locale's other separator, that other
// separator takes the locale's value of the overridden one, so that
// "--decimal-separator ," in the C locale means Italian-style amounts.
std::variant<Separators, UsageError> ResolveSeparators(const Options& options, const Separators& locale);

// The delimiter that spreadsheets choose as their list separator beside
// `separators`: ';' where the decimal separator is ',', and ',' elsewhere.
// It may be the thousands separator: a field that holds the delimiter is
// quoted, and a quoted field is read whole.
char DefaultDelimiter(const Separators& separators);

// Without --delimiter, the delimiter becomes the default one of the
// separators in use.
void ResolveDelimiter(Options& options, const Separators& separators);

std::string UsageText();
std::string VersionText();
// The table of --list, rates written with `separators`' decimal separator.
std::string CurrencyListText(const Separators& separators);

}  // namespace zelk::cli
