#pragma once

#include "window/converter_view.h"
#include "window/translator.h"
#include "window/window_description.h"

#include <optional>
#include <string>

namespace zelk {

// The sixteen handlers of the converter window, the same on every front-end:
// choosing a currency by its flag, the two entry modes, the conversion on
// every change of an amount field and the contact line. A front-end calls
// Run with the handler that its description row names when the control's
// event fires (a click released over the control, a change of a field's
// text); the handlers act on the screen through the view alone.
//
// The state lives in the controls, not here: the entry mode is the
// visibility of nEdit1, Label1, NEdit2 and Label4; the currency is
// CurrentRate (conversion/conversion.h) with the caption of Label3.
//
// Errors: a conversion that fails (an unreadable amount text, a division by
// the zero rate before any flag, an overflow) throws its error out of the
// handler at once, so that the result label keeps its caption and nothing
// after the failed step runs. Nothing here catches: the front-end's event
// boundary reports the error and goes on. A change handler that runs nested
// in a flag click (through ResetAmount) ends that click as well.
class ConverterHandlers {
public:
    explicit ConverterHandlers(ConverterView& view) : view_(view) {}

    void Run(HandlerId handler);

    // The sixteen handlers, by the names of the controls and events they
    // are bound to; each runs to its end or throws.
    //
    // EB0Click to EB10Click, one family: SelectFlag with the button's number.
    void EB0Click() { SelectFlag(0); }
    void EB1Click() { SelectFlag(1); }
    void EB2Click() { SelectFlag(2); }
    void EB3Click() { SelectFlag(3); }
    void EB4Click() { SelectFlag(4); }
    void EB5Click() { SelectFlag(5); }
    void EB6Click() { SelectFlag(6); }
    void EB7Click() { SelectFlag(7); }
    void EB8Click() { SelectFlag(8); }
    void EB9Click() { SelectFlag(9); }
    void EB10Click() { SelectFlag(10); }
    // Euro entry: shows nEdit1, hides NEdit2, hides Label4, shows Label1,
    // focuses nEdit1. Nothing is converted or copied.
    void EB11Click();
    // National entry: hides nEdit1, shows NEdit2, hides Label1, shows
    // Label4, focuses NEdit2. Nothing is converted or copied.
    void Label3Click();
    // The contact line: a caption of exactly one space becomes the contact
    // address and a space; any other (the empty start caption, the address)
    // becomes one space.
    void Label2Click();
    // Label1 shows EuroToNational of nEdit1's text.
    void nEdit1Change();
    // Label4 shows NationalToEuro of NEdit2's text.
    void NEdit2Change();

    // Flag button `row`: SelectCurrency(row), its code into Label3, then
    // the zero text into NEdit2 and nEdit1, in that order, whatever the
    // mode. A field whose text this changes converts it at the new rate,
    // nested; the mode and the focus stay.
    void SelectFlag(int row);

    // F6: the other entry mode, exactly as a click on Label3 (in euro
    // entry) or on EB11 (in national entry).
    void SwitchEntryMode();

    // Ctrl+Down and Ctrl+Up: the flag after or before the chosen currency's
    // in currency-table order (Italy ... Finland), wrapping around, clicked:
    // exactly SelectFlag, nested change handlers included. With no currency
    // chosen, Ctrl+Down takes the first (Italy) and Ctrl+Up the last
    // (Finland). The chosen currency is read from Label3, since Belgium and
    // Luxembourg share one rate.
    void SelectNextCurrency();
    void SelectPreviousCurrency();

    // The row of the currency that Label3 shows; none before the first flag.
    std::optional<int> ChosenCurrencyRow() const;
    // Whether the window is in euro entry (nEdit1 shown).
    bool InEuroEntry() const;
    // The result row of the entry mode, Label1 or Label4, as Copy puts it on
    // the clipboard (window/result_copy.h).
    std::string ResultToCopy() const;
    // The euro amount the window shows: the typed one in euro entry, the
    // result in national entry.
    std::string EuroAmountShown() const;
    // Flag `row`'s tooltip and accessible description (window/flag_tooltip.h)
    // for the euro amount shown now. Computed only when asked for.
    std::string FlagTooltipText(int row, const Translator& translator) const;
    // The tooltip of result label `label` (Label1 or Label4): its amount by
    // the regulation (window/result_tooltip.h), empty before any currency
    // and for any other control. Computed only when asked for.
    std::string ResultTooltipText(ControlId label, const Translator& translator) const;

private:
    ConverterView& view_;
};

}  // namespace zelk
