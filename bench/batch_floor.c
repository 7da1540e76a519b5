/* The least a batch converter of bench/batch's plain lines does, written as
   such a filter plainly is, with the C library's line reading and printf:
   read amounts like 123456,78 from standard input, one a line, multiply
   them in exact integer cents by the lira's rate (1936,27), round half up to
   two decimals and write the result with a decimal comma. No checks, no
   grouping, no locale: a speed floor, not a converter. */

#include <stdio.h>

/* The rate in hundredths: 1936,27. */
static const unsigned long long kRateHundredths = 193627;

int main(void)
{
    char line[64];
    while (fgets(line, sizeof line, stdin) != NULL) {
        unsigned long long cents = 0;
        for (const char* p = line; *p != '\n' && *p != '\0'; ++p) {
            if (*p != ',')
                cents = cents * 10 + (unsigned long long)(*p - '0');
        }
        /* Cents times hundredths are ten-thousandths of a lira. */
        const unsigned long long hundredths = (cents * kRateHundredths + 50) / 100;
        printf("%llu,%02llu\n", hundredths / 100, hundredths % 100);
    }
    return 0;
}
