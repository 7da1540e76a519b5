// The core's speed beside the C library doing the nearest equivalent job:
// strtold to read an amount and snprintf("%.2Lf") to write it.

#include "conversion/conversion.h"
#include "conversion/currency_table.h"
#include "conversion/format_amount.h"
#include "conversion/legal_conversion.h"
#include "conversion/parse_amount.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace zelk;

// Decimal comma first, then the thousands point, so the results do not depend on the system
// locale.
const Separators kItalian{",", "."};

// Amounts as the fields hold them, and the same with a decimal point for the
// C library.
std::array<std::string, 8> FieldTexts()
{
    return {"123456,78", "0,50", "1,00", "999999,99", "42,00", "7,35", "100000,00", "31415,92"};
}

// Swaps the comma in each text for a point: 123456,78 becomes 123456.78. Each text must contain a
// comma, or find() would give npos as the index.
std::array<std::string, 8> PointTexts()
{
    auto texts = FieldTexts();
    for (auto& text : texts)
        text[text.find(',')] = '.';
    return texts;
}

void BM_EuroToNational(benchmark::State& state)
{
    const auto texts = FieldTexts();
    // The first window currency must have a stored rate, since it is dereferenced here.
    const Real6 rate = *WindowCurrencies()[0].storedRate;
    std::size_t i = 0;
    // The index wraps round the eight texts, so the time is an average over short and long
    // amounts.
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertToNational(texts[i++ % texts.size()], rate, kItalian));
}
BENCHMARK(BM_EuroToNational);

void BM_NationalToEuro(benchmark::State& state)
{
    const auto texts = FieldTexts();
    const Real6 rate = *WindowCurrencies()[0].storedRate;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ConvertToEuro(texts[i++ % texts.size()], rate, kItalian));
}
BENCHMARK(BM_NationalToEuro);

void BM_ParseAmount(benchmark::State& state)
{
    const auto texts = FieldTexts();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseAmount(texts[i++ % texts.size()], kItalian));
}
BENCHMARK(BM_ParseAmount);

// The batch converter's --legal reading: grouped amounts, exact decimals.
void BM_LegalNationalToEuro(benchmark::State& state)
{
    // With the point as thousands separator, 1.936.270 is the whole number 1936270, so an amount
    // without decimals is timed too.
    const std::array<std::string, 4> texts = {"123.456,78", "0,50", "1.936.270", "999.999.999,99"};
    // Built once before the loop, so its set-up is not timed.
    LegalConverter converter(*FindCurrency("ITL"), *FindCurrency("EUR"), 2, 3);
    std::string result;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(converter.Convert(texts[i++ % texts.size()], kItalian, true, result));
        // The converted text arrives in `result`, apart from the return value, so the compiler
        // must be kept from dropping both.
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LegalNationalToEuro);

void BM_FormatAmount(benchmark::State& state)
{
    Extended values[6];
    const char* texts[] = {"239045659,41", "968,135", "1936,27", "1936269980,64", "81323,34", "14231,58"};
    // Parsed ahead of the loop so that only formatting is timed; the count of 6 must match both
    // arrays and the modulus below.
    for (int k = 0; k < 6; ++k)
        values[k] = ParseAmount(texts[k], kItalian);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(FormatAmount(values[i++ % 6], kItalian));
}
BENCHMARK(BM_FormatAmount);

// Baseline: the C library's conversion both ways around the same product.
void BM_Baseline_StrtoldSnprintf(benchmark::State& state)
{
    const auto texts = PointTexts();
    const long double rate = 1936.27L;
    std::size_t i = 0;
    char out[64];
    // Reading, multiplying and writing are timed together. strtold takes the point as decimal sign
    // in the C locale a program starts in, hence PointTexts().
    for (auto _ : state) {
        const long double x = std::strtold(texts[i++ % texts.size()].c_str(), nullptr);
        benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%.2Lf", x * rate));
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_Baseline_StrtoldSnprintf);

}  // namespace

int main(int argc, char** argv)
{
    // Must come first: it reads the command-line options that decide which of the registered
    // benchmarks run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
