/*
 * Carries out the window's events by reading and writing controls through the view, the only
 * member kept here. Run maps a handler id to its method, and the keyboard commands end in the same
 * methods as the clicks. Amounts are converted in the two change handlers, which a flag click
 * reaches by resetting the fields. The queries work out mode and currency from the controls each
 * time they are asked.
 */
#include "window/converter_handlers.h"

#include "conversion/conversion.h"
#include "conversion/currency_table.h"
#include "window/flag_tooltip.h"
#include "window/result_copy.h"
#include "window/result_tooltip.h"

#include <string>

namespace zelk {

// Run gets a flag's row by subtracting EB0Click from its id (EB3Click gives 3), so an id inserted
// among the flags must break the build here.
static_assert(static_cast<int>(HandlerId::EB10Click) - static_cast<int>(HandlerId::EB0Click) == 10,
              "the flag handlers follow one another in currency-table order");

void ConverterHandlers::Run(HandlerId handler)
{
    switch (handler) {
    case HandlerId::None:
        return;
    case HandlerId::nEdit1Change:
        return nEdit1Change();
    case HandlerId::NEdit2Change:
        return NEdit2Change();
    case HandlerId::Label3Click:
        return Label3Click();
    case HandlerId::Label2Click:
        return Label2Click();
    case HandlerId::EB11Click:
        return EB11Click();
    case HandlerId::EB0Click:
    case HandlerId::EB1Click:
    case HandlerId::EB2Click:
    case HandlerId::EB3Click:
    case HandlerId::EB4Click:
    case HandlerId::EB5Click:
    case HandlerId::EB6Click:
    case HandlerId::EB7Click:
    case HandlerId::EB8Click:
    case HandlerId::EB9Click:
    case HandlerId::EB10Click:
        // The eleven flag handlers are one family, in currency-table order.
        return SelectFlag(static_cast<int>(handler) - static_cast<int>(HandlerId::EB0Click));
    }
}

void ConverterHandlers::SelectFlag(int row)
{
    // The currency must be selected before the resets, since these can run the change handlers,
    // which convert at the current rate.
    view_.SetCaption(ControlId::Label3, SelectCurrency(row));
    view_.ResetAmount(ControlId::NEdit2);
    view_.ResetAmount(ControlId::nEdit1);
}

void ConverterHandlers::Label3Click()
{
    view_.SetVisible(ControlId::nEdit1, false);
    view_.SetVisible(ControlId::NEdit2, true);
    view_.SetVisible(ControlId::Label1, false);
    view_.SetVisible(ControlId::Label4, true);
    // Focus comes last because a hidden control cannot hold it: NEdit2 has to be visible by now.
    view_.Focus(ControlId::NEdit2);
}

void ConverterHandlers::EB11Click()
{
    view_.SetVisible(ControlId::nEdit1, true);
    view_.SetVisible(ControlId::NEdit2, false);
    view_.SetVisible(ControlId::Label4, false);
    view_.SetVisible(ControlId::Label1, true);
    view_.Focus(ControlId::nEdit1);
}

void ConverterHandlers::nEdit1Change()
{
    view_.SetCaption(ControlId::Label1, EuroToNational(view_.AmountText(ControlId::nEdit1)));
}

void ConverterHandlers::NEdit2Change()
{
    view_.SetCaption(ControlId::Label4, NationalToEuro(view_.AmountText(ControlId::NEdit2)));
}

void ConverterHandlers::Label2Click()
{
    const std::string blank = " ";
    // From the empty start caption the address takes two clicks: the first writes the space, the
    // second finds it.
    view_.SetCaption(ControlId::Label2,
                     view_.Caption(ControlId::Label2) != blank ? blank : std::string(kContactAddress) + blank);
}

void ConverterHandlers::SwitchEntryMode()
{
    Run(InEuroEntry() ? HandlerId::Label3Click : HandlerId::EB11Click);
}

void ConverterHandlers::SelectNextCurrency()
{
    const std::optional<int> chosen = ChosenCurrencyRow();
    // The remainder wraps the end round to the start: with eleven currencies, row 10 gives 11 % 11
    // = 0.
    SelectFlag(chosen ? (*chosen + 1) % kWindowCurrencyCount : 0);
}

void ConverterHandlers::SelectPreviousCurrency()
{
    const std::optional<int> chosen = ChosenCurrencyRow();
    // The count is added before the remainder because -1 % 11 is -1 in C++; row 0 gives 10 % 11 =
    // 10, the last row.
    SelectFlag(chosen ? (*chosen + kWindowCurrencyCount - 1) % kWindowCurrencyCount : kWindowCurrencyCount - 1);
}

std::optional<int> ConverterHandlers::ChosenCurrencyRow() const
{
    const std::string code = view_.Caption(ControlId::Label3);
    const auto currencies = WindowCurrencies();
    for (int row = 0; row < kWindowCurrencyCount; ++row)
        if (currencies[static_cast<std::size_t>(row)].code == code)
            return row;
    return std::nullopt;
}

bool ConverterHandlers::InEuroEntry() const
{
    return view_.IsVisible(ControlId::nEdit1);
}

std::string ConverterHandlers::ResultToCopy() const
{
    // Switching modes converts nothing, so the hidden label can still hold an older result; the
    // mode picks the visible one.
    return ResultForClipboard(view_.Caption(InEuroEntry() ? ControlId::Label1 : ControlId::Label4),
                              CurrentSeparators());
}

std::string ConverterHandlers::EuroAmountShown() const
{
    return InEuroEntry() ? view_.AmountText(ControlId::nEdit1) : view_.Caption(ControlId::Label4);
}

std::string ConverterHandlers::FlagTooltipText(int row, const Translator& translator) const
{
    return FlagTooltip(row, EuroAmountShown(), CurrentSeparators(), translator);
}

std::string ConverterHandlers::ResultTooltipText(ControlId label, const Translator& translator) const
{
    // This guard must precede toNational, which would treat any other control as Label4.
    if (label != ControlId::Label1 && label != ControlId::Label4)
        return {};
    const bool toNational = label == ControlId::Label1;
    // The label, not the entry mode, fixes the direction, so a result is paired with the field it
    // was converted from.
    return ResultTooltip(ChosenCurrencyRow(), toNational,
                         view_.AmountText(toNational ? ControlId::nEdit1 : ControlId::NEdit2), view_.Caption(label),
                         CurrentSeparators(), translator);
}

}  // namespace zelk
