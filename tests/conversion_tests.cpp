// The exact conversion core against golden data: the tables under data/,
// exact decimal expansions of the stored rates, and an exact-integer proof
// that every power-of-ten factor is the extended value nearest to its power.

#include "conversion/conversion.h"
#include "conversion/currency_table.h"
#include "conversion/errors.h"
#include "conversion/format_amount.h"
#include "native_extended.h"
#include "conversion/parse_amount.h"
#include "conversion/plain_amount.h"
#include "conversion/powers_of_ten.h"
#include "conversion/real6.h"
#include "conversion/separators.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace zelk {
namespace {

const Separators kItalian{",", "."};
const Separators kUnitedStates{".", ","};

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

struct DataRow {
    std::string where;  // file:line, for the failure message
    std::vector<std::string> fields;
};

std::vector<DataRow> ReadTable(const std::string& name, std::size_t columns)
{
    const std::string path = std::string(ZELK_TEST_DATA_DIR) + "/" + name;
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot open " << path;
    std::vector<DataRow> rows;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        DataRow row{name + ":" + std::to_string(number), SplitTabs(line)};
        EXPECT_EQ(row.fields.size(), columns) << row.where;
        if (row.fields.size() == columns)
            rows.push_back(row);
    }
    EXPECT_FALSE(rows.empty()) << path;
    return rows;
}

Real6 RateOf(const std::string& code)
{
    const Currency* currency = FindCurrency(code);
    if (currency == nullptr || !currency->storedRate) {
        ADD_FAILURE() << "no stored rate for " << code;
        return {};
    }
    return *currency->storedRate;
}

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentRate = Real6{};
        SetCurrentSeparators(kItalian);
    }
};

// --- Stored rates -----------------------------------------------------------

TEST_F(CoreTest, StoredRatesWidenToTheirExactValues)
{
    const char* exact[kWindowCurrencyCount] = {
        "1936.2699999995529651641845703125",
        "40.33990000002086162567138671875",
        "1.955830000000787549652159214019775390625",
        "166.385999999940395355224609375",
        "6.559569999997620470821857452392578125",
        "0.787564000000202213414013385772705078125",
        "40.33990000002086162567138671875",
        "2.20371000000159256160259246826171875",
        "13.76029999999445863068103790283203125",
        "200.48200000007636845111846923828125",
        "5.9457299999994575046002864837646484375",
    };
    for (int row = 0; row < kWindowCurrencyCount; ++row) {
        const Currency& currency = WindowCurrencies()[static_cast<std::size_t>(row)];
        const Extended value = WidenRate(*currency.storedRate);
        const std::string expected = exact[row];
        const int decimals = static_cast<int>(expected.size() - expected.find('.') - 1);
        // glibc prints the exact binary value; ten extra places must be zeros.
        char printed[128];
        std::snprintf(printed, sizeof printed, "%.*Lf", decimals + 10, Native(value));
        EXPECT_EQ(std::string(printed), expected + std::string(10, '0')) << currency.code;
    }
}

TEST_F(CoreTest, WidenRateHandlesZeroSignAndExtremes)
{
    EXPECT_EQ(WidenRate(Real6{}), Ext(0.0L));
    EXPECT_FALSE(SignOf(WidenRate(Real6{{0x00, 1, 2, 3, 4, 0x80}}))) << "b0 = 0 is +0 whatever the rest";
    EXPECT_EQ(WidenRate(Real6{{0x81, 0, 0, 0, 0, 0}}), Ext(1.0L));
    EXPECT_EQ(WidenRate(Real6{{0x81, 0, 0, 0, 0, 0x80}}), Ext(-1.0L));
    EXPECT_EQ(WidenRate(Real6{{0x01, 0, 0, 0, 0, 0}}), Ext(std::ldexp(1.0L, -128)));
    EXPECT_EQ(WidenRate(Real6{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}), Ext(std::ldexp(2.0L - std::ldexp(1.0L, -39), 126)));
}

// The window's rows in the order of its flags; after a selection both
// conversions use that row's stored rate. A billion units each way: the
// national results show the stored rate's distance from the official one
// (1936.2699999995529... for ITL), and no two currencies but BEF and LUF,
// which share one rate, agree. Worked out from the exact stored values above.
TEST_F(CoreTest, SelectedRowDecidesTheCodeAndTheConversions)
{
    const struct {
        const char* code;
        const char* national;  // EuroToNational("1000000000")
        const char* euro;      // NationalToEuro("1000000000")
    } rows[] = {
        {"ITL", "1.936.269.999.999,55", "516.456,90"},
        {"BEF", "40.339.900.000,02", "24.789.352,48"},
        {"DEM", "1.955.830.000,00", "511.291.881,20"},
        {"ESP", "166.385.999.999,94", "6.010.121,04"},
        {"FRF", "6.559.570.000,00", "152.449.017,24"},
        {"IEP", "787.564.000,00", "1.269.738.078,43"},
        {"LUF", "40.339.900.000,02", "24.789.352,48"},
        {"NLG", "2.203.710.000,00", "453.780.216,09"},
        {"ATS", "13.760.299.999,99", "72.672.834,17"},
        {"PTE", "200.482.000.000,08", "4.987.978,97"},
        {"FIM", "5.945.730.000,00", "168.187.926,46"},
    };
    static_assert(std::size(rows) == kWindowCurrencyCount);
    for (int row = 0; row < kWindowCurrencyCount; ++row) {
        const auto& expected = rows[row];
        EXPECT_EQ(SelectCurrency(row), expected.code) << "row " << row;
        EXPECT_EQ(EuroToNational("1000000000"), expected.national) << expected.code;
        EXPECT_EQ(NationalToEuro("1000000000"), expected.euro) << expected.code;
    }
    EXPECT_THROW(SelectCurrency(11), std::out_of_range);
    EXPECT_THROW(SelectCurrency(-1), std::out_of_range);
}

// --- Powers of ten ----------------------------------------------------------

// Just enough unsigned big-integer arithmetic to compare 10^n with m * 2^e.
class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value = 0)
    {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }
    static BigUnsigned PowerOfTen(int n)
    {
        BigUnsigned result(1);
        for (int i = 0; i < n; ++i)
            result.MultiplyBy(10);
        return result;
    }
    void MultiplyBy(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    BigUnsigned ShiftedLeft(int bits) const
    {
        BigUnsigned result;
        result.limbs_.assign(static_cast<std::size_t>(bits / 32), 0);
        std::uint32_t carry = 0;
        const int shift = bits % 32;
        for (const auto limb : limbs_) {
            result.limbs_.push_back(shift == 0 ? limb : (limb << shift) | carry);
            carry = shift == 0 ? 0 : limb >> (32 - shift);
        }
        if (carry != 0)
            result.limbs_.push_back(carry);
        result.Trim();
        return result;
    }
    // |a - b|
    static BigUnsigned Distance(const BigUnsigned& a, const BigUnsigned& b)
    {
        const bool aLarger = Compare(a, b) >= 0;
        const BigUnsigned& larger = aLarger ? a : b;
        const BigUnsigned& smaller = aLarger ? b : a;
        BigUnsigned result = larger;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < result.limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{result.limbs_[i]} - borrow
                                      - (i < smaller.limbs_.size() ? std::int64_t{smaller.limbs_[i]} : 0);
            borrow = difference < 0;
            if (difference < 0)
                difference += std::int64_t{1} << 32;
            result.limbs_[i] = static_cast<std::uint32_t>(difference);
        }
        result.Trim();
        return result;
    }
    static int Compare(const BigUnsigned& a, const BigUnsigned& b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

private:
    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;
};

// The scaled value alone: scaling a finite value by a power within range
// raises no fault in these tests.
Extended Scaled(long double value, int m)
{
    const ExtendedResult result = ScaleByPowerOfTen(Ext(value), m);
    EXPECT_EQ(result.faults, 0u) << "10^" << m;
    return result.value;
}

// One rounded step of the stepwise products and quotients below.
Extended Times(Extended a, Extended b)
{
    return Multiply(a, b).value;
}

Extended Over(Extended a, Extended b)
{
    return Divide(a, b).value;
}

// v = m * 2^e is nearest to 10^n when |10^n - m 2^e| <= 2^(e-1), with
// equality only for an even m. Everything is scaled by 2^(1 + max(0, -e)) to
// stay in integers.
void ExpectNearestToPowerOfTen(Extended factor, int n)
{
    const std::uint64_t significand = factor.significand;  // factor = significand * 2^e
    const int e = BiasedExponentOf(factor) - kExtendedBias - 63;
    const int scale = 1 + (e < 0 ? -e : 0);
    const BigUnsigned exact = BigUnsigned::PowerOfTen(n).ShiftedLeft(scale);
    const BigUnsigned stored = BigUnsigned(significand).ShiftedLeft(e + scale);
    const BigUnsigned halfUlp = BigUnsigned(1).ShiftedLeft(e - 1 + scale);
    const int order = BigUnsigned::Compare(BigUnsigned::Distance(exact, stored), halfUlp);
    EXPECT_TRUE(order < 0 || (order == 0 && significand % 2 == 0)) << "10^" << n << " is not the nearest extended";
    if (n <= 27) {
        EXPECT_EQ(BigUnsigned::Compare(exact, stored), 0) << "10^" << n << " must be exact";
    }
}

TEST_F(CoreTest, PowerOfTenFactorsAreTheNearestExtendedValues)
{
    // 1 * 10^m goes through exactly one factor when m is a single table entry.
    for (int n = 0; n < 32; ++n)
        ExpectNearestToPowerOfTen(Scaled(1.0L, n), n);
    for (int n = 32; n < 512; n += 32)
        ExpectNearestToPowerOfTen(Scaled(1.0L, n), n);
    for (int n = 512; n < 5120; n += 512)
        ExpectNearestToPowerOfTen(Scaled(1.0L, n), n);
}

// The official rate is D / 10^k and the stored one m * 2^e, m the 40-bit
// significand. The stored one is the nearest when |D / 10^k - m 2^e| <
// 2^(e-1), that is |D 2^s - m 10^k 2^(e+s)| < 10^k 2^(e-1+s) with s = 1 +
// max(0, -e), all integers. Only the window's eleven have a stored rate.
TEST_F(CoreTest, StoredRatesAreTheNearestToTheOfficialRates)
{
    for (std::size_t row = 0; row < CurrencyTable.size(); ++row) {
        const Currency& currency = CurrencyTable[row];
        ASSERT_EQ(currency.storedRate.has_value(), row < static_cast<std::size_t>(kWindowCurrencyCount)) << currency.code;
        if (!currency.storedRate)
            continue;
        const auto& b = currency.storedRate->bytes;
        ASSERT_NE(b[0], 0) << currency.code;
        ASSERT_EQ(b[5] & 0x80, 0) << currency.code;
        std::uint64_t significand = std::uint64_t{1} << 39 | std::uint64_t{b[5] & 0x7Fu} << 32;
        for (int i = 1; i <= 4; ++i)
            significand |= std::uint64_t{b[static_cast<std::size_t>(i)]} << (8 * (i - 1));
        const int e = b[0] - 129 - 39;
        std::uint64_t digits = 0;
        int decimals = 0;
        bool fraction = false;
        for (const char c : currency.rate) {
            if (c == '.') {
                fraction = true;
                continue;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            decimals += fraction ? 1 : 0;
        }
        const int s = 1 + (e < 0 ? -e : 0);
        BigUnsigned stored(significand);
        for (int i = 0; i < decimals; ++i)
            stored.MultiplyBy(10);
        const BigUnsigned distance = BigUnsigned::Distance(BigUnsigned(digits).ShiftedLeft(s), stored.ShiftedLeft(e + s));
        const BigUnsigned halfUlp = BigUnsigned::PowerOfTen(decimals).ShiftedLeft(e - 1 + s);
        EXPECT_LT(BigUnsigned::Compare(distance, halfUlp), 0) << currency.code << " " << currency.rate;
    }
}

// The two ends that take no factor at all: 10^0 leaves the value as it is,
// and from 10^-5120 on the result is 0 whatever the value. The products and
// quotients in between are golden vectors (data/extended_vectors.txt).
TEST_F(CoreTest, ScalingByNoPowerOrBelowTheRange)
{
    EXPECT_EQ(Scaled(3.0L, 0), Ext(3.0L));
    EXPECT_EQ(Scaled(7.0L, -5120), Ext(0.0L));
    const Extended largest = PackExtended(false, kExtendedMaxExponent - 1, ~std::uint64_t{0});
    EXPECT_EQ(ScaleByPowerOfTen(largest, -5120).value, Ext(0.0L));
    EXPECT_EQ(ScaleByPowerOfTen(largest, -6000).faults, 0u);
    EXPECT_EQ(Scaled(12345.0L, -2), Ext(12345.0L / 100.0L));
}

// Up to 10^31 scaling is one step with one factor; 10^32 takes the medium
// factor alone and 10^33 both. The factors below are built independently:
// 10^19 is exact, and 10^19 * 10^12 rounded once is the extended value
// nearest to 10^31.
TEST_F(CoreTest, ScalingCrossesFromOneFactorToTwo)
{
    const Extended tenToThe19 = ExtendedFromInteger(10'000'000'000'000'000'000u);
    const Extended tenToThe31 = Times(tenToThe19, ExtendedFromInteger(1'000'000'000'000u));
    const Extended tenToThe32 = Scaled(1.0L, 32);
    const Extended ten = ExtendedFromInteger(10);
    const Extended value = Over(Ext(3.0L), Ext(7.0L));  // all 64 bits in use
    EXPECT_EQ(Scaled(3.0L, 1), Ext(30.0L));
    EXPECT_EQ(Scaled(7.0L, -1), Over(Ext(7.0L), ten));
    EXPECT_EQ(Scaled(7.0L, -2), Over(Ext(7.0L), ExtendedFromInteger(100)));
    EXPECT_EQ(ScaleByPowerOfTen(value, 19).value, Times(value, tenToThe19));
    EXPECT_EQ(ScaleByPowerOfTen(value, -19).value, Over(value, tenToThe19));
    EXPECT_EQ(ScaleByPowerOfTen(value, 31).value, Times(value, tenToThe31));
    EXPECT_EQ(ScaleByPowerOfTen(value, -31).value, Over(value, tenToThe31));
    EXPECT_EQ(ScaleByPowerOfTen(value, 32).value, Times(value, tenToThe32));
    EXPECT_EQ(ScaleByPowerOfTen(value, -32).value, Over(value, tenToThe32));
    EXPECT_EQ(ScaleByPowerOfTen(value, 33).value, Times(Times(value, ten), tenToThe32));
    EXPECT_EQ(ScaleByPowerOfTen(value, -33).value, Over(Over(value, ten), tenToThe32));
    // The step's fault comes through on either side of the boundary.
    const Extended largest = PackExtended(false, kExtendedMaxExponent - 1, ~std::uint64_t{0});
    for (const int m : {1, 31, 32, 33}) {
        const ExtendedResult result = ScaleByPowerOfTen(largest, m);
        EXPECT_EQ(result.faults, kOverflow) << "10^" << m;
        EXPECT_TRUE(IsInfinite(result.value)) << "10^" << m;
    }
}

// --- Conversions, from data/conversions.tsv ---------------------------------

TEST_F(CoreTest, ConversionTable)
{
    for (const DataRow& row : ReadTable("conversions.tsv", 6)) {
        const Separators separators{row.fields[0], row.fields[1]};
        const Real6 rate = RateOf(row.fields[2]);
        const std::string& direction = row.fields[3];
        const std::string& amount = row.fields[4];
        const std::string& expected = row.fields[5];
        ASSERT_TRUE(direction == "to-national" || direction == "to-euro") << row.where;
        std::string actual;
        try {
            actual = direction == "to-national" ? ConvertToNational(amount, rate, separators)
                                                : ConvertToEuro(amount, rate, separators);
        } catch (const Exception& error) {
            actual = "error: " + error.Message();
        }
        EXPECT_EQ(actual, expected) << row.where << ": " << amount << " " << direction << " " << row.fields[2];
    }
}

TEST_F(CoreTest, WindowConversionsUseCurrentRateAndSeparators)
{
    EXPECT_EQ(EuroToNational("5,00"), "0,00") << "no currency yet: the rate is zero";
    SelectCurrency(0);
    EXPECT_EQ(EuroToNational("1,00"), "1.936,27");
    EXPECT_EQ(NationalToEuro("1000000,00"), "516,46");
    SetCurrentSeparators(kUnitedStates);
    EXPECT_EQ(EuroToNational("1.00"), "1,936.27");
    EXPECT_THROW(EuroToNational("1,00"), EConvertError);
}

// --- FormatAmount, from data/format_amount.tsv ------------------------------

TEST_F(CoreTest, FormatAmountTable)
{
    for (const DataRow& row : ReadTable("format_amount.tsv", 2)) {
        const Extended value = Ext(std::strtold(row.fields[0].c_str(), nullptr));
        EXPECT_EQ(FormatAmount(value, kItalian), row.fields[1]) << row.where << ": " << row.fields[0];
    }
}

TEST_F(CoreTest, FormatAmountWritesMultiByteSeparators)
{
    const Separators french{",", "\u202F"};
    EXPECT_EQ(FormatAmount(Ext(1234567.891L), french), "1\u202F234\u202F567,89");
    EXPECT_EQ(FormatAmount(Ext(1.5e18L), Separators{"\u066B", "\u066C"}), "1\u066B5E18");
    EXPECT_EQ(FormatAmount(Ext(0.0L), Separators{"\u066B", "\u066C"}), "0\u066B00");
}

// --- ParseAmount ------------------------------------------------------------

struct ParseCase {
    const char* text;
    const char* value;  // C syntax for strtold, or nullptr when rejected
};

TEST_F(CoreTest, ParseAmountReadsOrRejects)
{
    const ParseCase cases[] = {
        {"  12,5  ", "12.5"}, {"+3", "3"}, {"-3", "-3"}, {",", "0"}, {"5,", "5"}, {",5", "0.5"},
        {"1E2", "100"}, {"1e2", "100"}, {"1E", "1"}, {"1E+", "1"}, {"1E-2", "0.01"}, {"007", "7"},
        {"123456,78", "123456.78"}, {"  ,", "0"}, {"0,1", "0.1"},
        {"12345678901234567,89", "12345678901234567.89"},       // 19 significant digits: nearest
        {"18446744073709551615", "18446744073709551615"},       // 2^64 - 1, still an exact integer
        {"1844674407370955161,6", "1844674407370955161.6"},     // 2^64 / 10: the step past 2^64 - 1
        {"0,000000001234567890123456789", "0.000000001234567890123456789"},  // 27 fraction digits
        {"1E-4960", "0"}, {"1E-4950", "0x3p-16445"},  // underflow is no error
        {"", nullptr}, {" ", nullptr}, {"+", nullptr}, {"-", nullptr}, {"+-1", nullptr},
        {"1.000", nullptr}, {"1,2,3", nullptr}, {"1 000", nullptr}, {"\t1", nullptr}, {"1\t", nullptr},
        {"12a", nullptr}, {"E2", nullptr}, {",E2", "0"}, {"1E2,", nullptr}, {"1E4999", nullptr},
        {"1E5000", nullptr}, {"1E-5000", nullptr}, {"\xE2\x82\xAC" "1", nullptr}, {"1\xC2\xA0", nullptr},
    };
    for (const ParseCase& c : cases) {
        if (c.value == nullptr) {
            EXPECT_THROW(ParseAmount(c.text, kItalian), EConvertError) << "'" << c.text << "'";
        } else {
            Extended value;
            EXPECT_NO_THROW(value = ParseAmount(c.text, kItalian)) << "'" << c.text << "'";
            EXPECT_EQ(value, Ext(std::strtold(c.value, nullptr))) << "'" << c.text << "'";
        }
    }
}

TEST_F(CoreTest, ParseAmountExponents)
{
    // Scaled by 10^3, 10^320 and 10^4608 in turn, each step rounded.
    const Extended stepwise = Times(Times(Times(Ext(1.0L), Scaled(1.0L, 3)), Scaled(1.0L, 320)), Scaled(1.0L, 4608));
    EXPECT_EQ(ParseAmount("1E4931", kItalian), stepwise);
    EXPECT_EQ(ParseAmount("1E0499", kItalian), ParseAmount("1e+499", kItalian));
    EXPECT_EQ(ParseAmount("12,5E-1", kItalian), ParseAmount("1,25", kItalian));
    // The exponent stops at the digit that reaches 500: "E4999" reads 4999
    // (and overflows), "E50000" leaves a digit over.
    EXPECT_THROW(ParseAmount("0E50000", kItalian), EConvertError);
    EXPECT_EQ(ParseAmount("0E4999", kItalian), Ext(0.0L));
}

TEST_F(CoreTest, ParseAmountOfThousandsOfDigits)
{
    // Leading zeros keep the value at zero however many there are.
    EXPECT_EQ(ParseAmount(std::string(100000, '0') + ",00", kItalian), Ext(0.0L));
    // A fraction of 6000 digits: the value itself stays finite, the scaling
    // by 10^-6000 gives zero.
    EXPECT_EQ(ParseAmount("0," + std::string(6000, '0') + "1", kItalian), Ext(0.0L));
    // 4933 integer digits overflow the extended range: rejected.
    EXPECT_THROW(ParseAmount(std::string(4933, '9'), kItalian), EConvertError);
    EXPECT_NO_THROW(ParseAmount(std::string(4932, '1'), kItalian));
}

TEST_F(CoreTest, ParseAmountMatchesMultiByteDecimalSeparator)
{
    const Separators arabic{"\u066B", "\u066C"};
    EXPECT_EQ(ParseAmount("12\u066B50", arabic), Ext(12.5L));
    EXPECT_THROW(ParseAmount("12\u066C500", arabic), EConvertError);
    // Only the separator's first byte present: not the separator.
    EXPECT_THROW(ParseAmount("12\xD9", arabic), EConvertError);
}

// --- Errors -----------------------------------------------------------------

TEST_F(CoreTest, ErrorMessagesAreExact)
{
    auto messageOf = [](auto&& call) -> std::string {
        try {
            call();
        } catch (const Exception& error) {
            return std::string(error.ClassName()) + ": " + error.Message();
        }
        return "no error";
    };
    EXPECT_EQ(messageOf([] { ParseAmount("12a", kItalian); }), "EConvertError: '12a' is not a valid floating point value");
    EXPECT_EQ(messageOf([] { ParseAmount("", kItalian); }), "EConvertError: '' is not a valid floating point value");
    EXPECT_EQ(messageOf([] { ParseAmount("  1 x ", kItalian); }), "EConvertError: '  1 x ' is not a valid floating point value") << "untrimmed";
    EXPECT_EQ(messageOf([] { NationalToEuro("5,00"); }), "EZeroDivide: Floating point division by zero");
    EXPECT_EQ(messageOf([] { NationalToEuro("0,00"); }), "EInvalidOp: Invalid floating point operation");
    SelectCurrency(0);
    EXPECT_EQ(messageOf([] { EuroToNational(std::string(4930, '9')); }), "EOverflow: Floating point overflow");
    // Digits that overflow, then a scale of 10^-9932 that gives 0: the text
    // is at fault, not the product.
    const std::string overflowedThenScaledAway = "," + std::string(4933, '9') + "E-4999";
    for (auto convert : {EuroToNational, NationalToEuro}) {
        EXPECT_EQ(messageOf([&] { convert(overflowedThenScaledAway); }),
                  "EConvertError: '" + overflowedThenScaledAway + "' is not a valid floating point value");
        // The host's status flags stay clear: the core's arithmetic is its
        // own. WebAssembly has no status flags, and its <cfenv> names none.
#if defined(FE_INVALID) && defined(FE_DIVBYZERO) && defined(FE_OVERFLOW)
        EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
#endif
    }
    EXPECT_THROW(ParseAmount(overflowedThenScaledAway, kItalian), EConvertError);
}

TEST_F(CoreTest, FormatAmountOfNonFiniteValues)
{
    EXPECT_EQ(FormatAmount(Ext(INFINITY), kItalian), "INF");
    EXPECT_EQ(FormatAmount(Ext(-INFINITY), kItalian), "-INF");
    EXPECT_EQ(FormatAmount(Ext(NAN), kItalian), "NAN");
}

TEST(FullStop, AppendedOnlyAfterCharactersAboveTheFullStop)
{
    struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"value", "value."}, {"10", "10."}, {"note:", "note:."}, {"done.", "done."}, {"a,", "a,"},
        {"a-", "a-"}, {"(a)", "(a)"}, {"it's'", "it's'"}, {"stop!", "stop!"}, {"a ", "a "},
        {"line\n", "line\n"}, {"", ""}, {"caf\xC3\xA9", "caf\xC3\xA9."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithFullStop(c.message), c.shown) << "'" << c.message << "'";
}

// --- Separators -------------------------------------------------------------

TEST(SeparatorRules, OneCharacterFromTheLocaleThenTheMonetaryOneThenTheConvention)
{
    struct {
        const char* decimal;
        const char* thousands;
        const char* monetaryThousands;
        Separators expected;
    } cases[] = {
        {",", ".", ".", {",", "."}},                 // Italian
        {".", "", "", {".", ","}},                   // the C locale has no grouping at all
        {",", "\u202F", "\u202F", {",", "\u202F"}},  // French: narrow no-break space
        {".", "\u2019", "\u2019", {".", "\u2019"}},  // Swiss: right single quotation mark
        {",", ".", "\u202F", {",", "."}},            // Austrian: the numeric one comes first
        {",", "", ".", {",", "."}},                  // Portuguese: no numeric grouping, money's "."
        {",", "", "\u202F", {",", "\u202F"}},        // Bulgarian: money's U+202F
        {",", "", "", {",", "."}},                   // no grouping at all beside a decimal comma
        {",", ",", ",", {",", "."}},                 // equal to the decimal separator
        {".", ".", "", {".", ","}},
        {",", ",", "\u00A0", {",", "\u00A0"}},
        {",", "..", "", {",", "."}},                 // longer texts fall back
        {",,", "..", "", {".", ","}},
        {",,", ".", "", {".", ","}},                 // the default decimal "." takes the place of ","
        {",,", "", ".", {".", ","}},
        {"\xE2\x82", "\xFF", "\xFF", {".", ","}},   // invalid UTF-8 falls back
        {",", "\xFF", "'", {",", "'"}},
        {"\u066B", "\u066C", "", {"\u066B", "\u066C"}},
        {"\u066B", "", "", {"\u066B", ","}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SeparatorsFromLocaleTexts(c.decimal, c.thousands, c.monetaryThousands), c.expected)
            << "'" << c.decimal << "' '" << c.thousands << "' '" << c.monetaryThousands << "'";
}

TEST(SeparatorRules, TheConventionGroupsWithTheOtherOfPointAndComma)
{
    EXPECT_EQ(ConventionalThousandsSeparator(","), ".");
    EXPECT_EQ(ConventionalThousandsSeparator("."), ",");
    EXPECT_EQ(ConventionalThousandsSeparator("\u066B"), ",");
}

// A pasted number is read as zelk-convert reads an amount, with no sign, no
// exponent and nothing around it.
TEST(PlainAmount, AsTheConverterReadsItWithoutSignOrExponent)
{
    const Separators french{",", "\u202F"};
    const Separators italian{",", "."};
    const Separators english{".", ","};
    const Separators swiss{".", "\u2019"};
    struct {
        const char* number;
        const Separators& separators;
        bool plain;
    } cases[] = {
        {"1234,56", italian, true},
        {"1.234,56", italian, true},
        {"1.234.567", italian, true},
        {",5", italian, true},
        {"12,", italian, true},
        {"007", italian, true},
        {"1.23,4", italian, false},       // a group of two
        {"1234.567,8", italian, false},   // four digits before the separator
        {"1,234.56", italian, false},
        {".5", italian, false},
        {"12,5,3", italian, false},
        {"1 234,56", french, true},       // a plain space for U+202F
        {"1\u00A0234,56", french, true},
        {"1\u202F234\u202F567,5", french, true},
        {"12.5", french, false},
        {"1234.5", french, false},
        {"1'234.56", french, false},
        {"1 23,4", french, false},
        {"12,5", english, false},
        {"1,234.56", english, true},
        {"1 234,56", english, false},
        {"1\u202F234,56", english, false},
        {"1'234.56", swiss, true},        // ' for U+2019
        {"1 234.56", swiss, false},
        {"1e3", italian, false},          // no exponent: 1e3 is no amount to type
        {"1E3", french, false},
        {"12,5e2", italian, false},
        {"+5", italian, false},           // no sign
        {"-5", italian, false},
        {" 5", italian, false},           // nothing around it
        {"5 ", italian, false},
        {"", italian, false},
        {"12a34", italian, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPlainAmount(c.number, c.separators), c.plain)
            << "'" << c.number << "' in '" << c.separators.decimal << "' '" << c.separators.thousands << "'";
}

TEST(SeparatorRules, Utf8LengthCountsCharactersAndRejectsMalformedText)
{
    EXPECT_EQ(Utf8Length(""), 0);
    EXPECT_EQ(Utf8Length("a\u00E9\u20AC\U0001F600"), 4);
    EXPECT_EQ(Utf8Length("\xC0\xAE"), -1) << "overlong";
    EXPECT_EQ(Utf8Length("\xED\xA0\x80"), -1) << "surrogate";
    EXPECT_EQ(Utf8Length("\xF4\x90\x80\x80"), -1) << "beyond U+10FFFF";
    EXPECT_EQ(Utf8Length("\x80"), -1);
    EXPECT_EQ(Utf8Length("\xE2\x82"), -1) << "truncated";
}

TEST(SeparatorRules, EncodeUtf8AtEachLength)
{
    EXPECT_EQ(EncodeUtf8(U','), ",");
    EXPECT_EQ(EncodeUtf8(U'\u00A0'), "\xC2\xA0");
    EXPECT_EQ(EncodeUtf8(U'\u202F'), "\xE2\x80\xAF");
    EXPECT_EQ(EncodeUtf8(U'\U0001F4B6'), "\xF0\x9F\x92\xB6");
    for (const char32_t c : {U'\u007F', U'\u0080', U'\u07FF', U'\u0800', U'\uFFFF', U'\U00010000', U'\U0010FFFF'})
        EXPECT_EQ(Utf8Length(EncodeUtf8(c)), 1) << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace zelk
