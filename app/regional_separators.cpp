/*
 * Passes a QLocale's separators to the conversions as UTF-8, where one character may take several
 * bytes.
 */
#include "app/regional_separators.h"

#include <QLocale>

namespace zelk {

Separators SeparatorsOfLocale(const QLocale& locale)
{
    return SeparatorsFromLocaleTexts(locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString());
}

void ReadRegionalSeparators()
{
    SetCurrentSeparators(SeparatorsOfLocale(QLocale::system()));
}

}  // namespace zelk
