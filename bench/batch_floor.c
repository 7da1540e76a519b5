/* The least a batch converter of bench/batch's plain lines can do: read
   amounts like 123456,78 from standard input, one a line, multiply them in
   exact integer cents by the lira's rate (1936,27), round half up to two
   decimals and write the result with a decimal comma. No checks, no
   grouping, no locale: a speed floor, not a converter. */

#include <stdio.h>
#include <string.h>

enum { kBlock = 1 << 16 };

/* The rate in hundredths: 1936,27. */
static const unsigned long long kRateHundredths = 193627;

static char input[kBlock];
static char output[kBlock + 64];
static size_t written;

static void Flush(void)
{
    fwrite(output, 1, written, stdout);
    written = 0;
}

/* The cents times the rate's hundredths gives ten-thousandths; halves
   round up. */
static void WriteResult(unsigned long long cents)
{
    const unsigned long long hundredths = (cents * kRateHundredths + 50) / 100;
    char digits[24];
    int count = 0;
    unsigned long long whole = hundredths / 100;
    const unsigned fraction = (unsigned)(hundredths % 100);
    do {
        digits[count++] = (char)('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (written > kBlock)
        Flush();
    while (count > 0)
        output[written++] = digits[--count];
    output[written++] = ',';
    output[written++] = (char)('0' + fraction / 10);
    output[written++] = (char)('0' + fraction % 10);
    output[written++] = '\n';
}

int main(void)
{
    unsigned long long cents = 0;
    size_t count;
    while ((count = fread(input, 1, sizeof input, stdin)) != 0) {
        for (size_t i = 0; i < count; ++i) {
            const char c = input[i];
            if (c == '\n') {
                WriteResult(cents);
                cents = 0;
            } else if (c != ',') {
                cents = cents * 10 + (unsigned long long)(c - '0');
            }
        }
    }
    Flush();
    return 0;
}
