// The converter window's handlers without any screen: a fake view holds the
// controls' state as the window would (captions, visibility, field texts,
// focus), records every call in order, and runs a field's change handler
// nested when a reset changes its text, as an amount field does.

#include "window/converter_handlers.h"
#include "window/converter_view.h"
#include "window/translator.h"
#include "window/window_description.h"

#include "conversion/conversion.h"
#include "conversion/currency_table.h"
#include "conversion/errors.h"
#include "conversion/separators.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zelk {
namespace {

// The text of an empty amount under the separators that SetUp installs: a comma before the
// decimals. Resets write it, and tests compare against it.
const std::string kZero = "0,00";

// Changes made through the ConverterView interface go into the log. Reads (Caption, AmountText,
// IsVisible) and the user's Type do not, so comparing the log with an exact list shows what a
// handler did and in which order.
class FakeView : public ConverterView {
public:
    // Captions and visibility are seeded from the same descriptions that the tests take handlers
    // from, so a new view starts in the described start state: euro entry, with both results
    // captioned "0".
    FakeView()
    {
        for (const ControlDescription& description : Controls()) {
            visible_[IndexOf(description.id)] = description.visible;
            captions_[IndexOf(description.id)] = std::string(description.text);
        }
        // Written straight into the array instead of through Type, so construction reports no
        // change.
        texts_[IndexOf(ControlId::nEdit1)] = kZero;
        texts_[IndexOf(ControlId::NEdit2)] = kZero;
    }

    // The field's change event, as the window wires it.
    std::function<void(ControlId)> onChange;
    // Set to make ResetAmount of that field fail, as a change handler can.
    std::optional<ControlId> failingReset;

    // Tests clear this after their setup steps, so that an expected list holds the calls of the
    // step under test and nothing from before it.
    std::vector<std::string> calls;

    std::string Caption(ControlId label) const override { return captions_[IndexOf(label)]; }
    void SetCaption(ControlId label, std::string_view caption) override
    {
        calls.push_back("SetCaption " + Name(label) + " " + std::string(caption));
        captions_[IndexOf(label)] = caption;
    }
    void SetVisible(ControlId control, bool visible) override
    {
        // The parentheses matter: without them the + would bind to "Hide " alone, and a show would
        // be logged without the control's name.
        calls.push_back((visible ? "Show " : "Hide ") + Name(control));
        visible_[IndexOf(control)] = visible;
    }
    void Focus(ControlId field) override
    {
        calls.push_back("Focus " + Name(field));
        focus_ = field;
    }
    std::string AmountText(ControlId field) const override { return texts_[IndexOf(field)]; }
    void ResetAmount(ControlId field) override
    {
        // Logged before the possible throw, so a reset that fails still leaves its entry as the
        // last call.
        calls.push_back("ResetAmount " + Name(field));
        // An empty optional equals no field, so by default no reset fails. A failing one throws
        // before the text changes and keeps the old amount.
        if (failingReset == field)
            throw EOverflow();
        // Goes through Type so that a reset behaves like an edit: a field holding "8,00" runs its
        // change handler before ResetAmount returns, while one already at "0,00" reports nothing.
        Type(field, kZero);
    }

    // The user's typing, which the field reports as a change.
    void Type(ControlId field, const std::string& text)
    {
        // The same text is no change. This is why a flag clicked at start logs two resets but no
        // conversion.
        if (texts_[IndexOf(field)] == text)
            return;
        // Stored before the event, because the change handler reads the amount back through
        // AmountText and would otherwise convert the old one.
        texts_[IndexOf(field)] = text;
        // Views created inside a test have no handler unless the test sets one, and some tests
        // clear it to change a text without converting it.
        if (onChange)
            onChange(field);
    }

    bool IsVisible(ControlId id) const override { return visible_[IndexOf(id)]; }
    bool Visible(ControlId id) const { return visible_[IndexOf(id)]; }
    ControlId Focused() const { return focus_; }

private:
    // The log uses the names from the descriptions, so the expected strings spell each control
    // exactly as its description row does, including nEdit1 beside NEdit2.
    static std::string Name(ControlId id) { return std::string(DescriptionOf(id).name); }

    std::array<std::string, kControlCount> captions_;
    std::array<std::string, kControlCount> texts_;
    std::array<bool, kControlCount> visible_{};
    ControlId focus_ = ControlId::nEdit1;
};

// Gives each test a new view and new handlers, wired to each other as in the window, and a known
// global state.
class ConverterHandlersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // CurrentRate is a global that outlives the handlers. A rate left by an earlier flag would
        // make the tests that start without a currency convert instead of showing zero or failing.
        CurrentRate = Real6{};
        // Comma for decimals and point for groups, set here so that expected texts such as
        // "1.936,27" do not depend on the machine's settings.
        SetCurrentSeparators(Separators{",", "."});
        // Finds the handler through the field's description, so typing in nEdit1 or NEdit2 runs
        // what that row binds. An error in the handler comes out of Type or ResetAmount.
        view_.onChange = [this](ControlId field) { handlers_.Run(DescriptionOf(field).handler); };
    }
    void TearDown() override { CurrentRate = Real6{}; }

    // Must stay declared before handlers_, which is constructed from it: members are initialised
    // in declaration order.
    FakeView view_;
    ConverterHandlers handlers_{view_};
};

TEST_F(ConverterHandlersTest, NationalEntryHidesTheEuroRowAndFocusesTheNationalField)
{
    handlers_.Run(HandlerId::Label3Click);
    // The whole list is compared, so order counts too. Focus comes last, when NEdit2 has already
    // been shown.
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"Hide nEdit1", "Show NEdit2", "Hide Label1", "Show Label4",
                                                     "Focus NEdit2"}));
}

TEST_F(ConverterHandlersTest, EuroEntryShowsTheEuroRowAndFocusesTheEuroField)
{
    // Goes to national entry first, so that the euro sign has a real switch to undo. Clearing the
    // log then leaves just the calls of the switch back.
    handlers_.Run(HandlerId::Label3Click);
    view_.calls.clear();
    handlers_.Run(HandlerId::EB11Click);
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"Show nEdit1", "Hide NEdit2", "Hide Label4", "Show Label1",
                                                     "Focus nEdit1"}));
}

TEST_F(ConverterHandlersTest, ModeSwitchesKeepAmountsResultsAndCurrency)
{
    // A currency is needed first: the national amount is divided by the rate, which would fail
    // while the rate is zero.
    handlers_.Run(HandlerId::EB2Click);
    view_.Type(ControlId::nEdit1, "2,00");
    handlers_.Run(HandlerId::Label3Click);
    view_.Type(ControlId::NEdit2, "7,00");
    // Both results are taken before the switches and compared afterwards. At the German rate of
    // 1.95583, 2,00 euro gives "3,91" and 7,00 marks give "3,58", so a switch that cleared or
    // swapped them would show.
    const std::string euroResult = view_.Caption(ControlId::Label1);
    const std::string nationalResult = view_.Caption(ControlId::Label4);
    // Three switches starting from national entry end in euro entry, which is the state that the
    // visibility and focus checks below expect.
    handlers_.Run(HandlerId::EB11Click);
    handlers_.Run(HandlerId::Label3Click);
    handlers_.Run(HandlerId::EB11Click);
    EXPECT_EQ(view_.AmountText(ControlId::nEdit1), "2,00");
    EXPECT_EQ(view_.AmountText(ControlId::NEdit2), "7,00");
    EXPECT_EQ(view_.Caption(ControlId::Label1), euroResult);
    EXPECT_EQ(view_.Caption(ControlId::Label4), nationalResult);
    EXPECT_EQ(view_.Caption(ControlId::Label3), "DEM");
    EXPECT_TRUE(view_.Visible(ControlId::nEdit1) && view_.Visible(ControlId::Label1));
    EXPECT_FALSE(view_.Visible(ControlId::NEdit2) || view_.Visible(ControlId::Label4));
    EXPECT_EQ(view_.Focused(), ControlId::nEdit1);
}

// The mode key runs the very handler that a click runs in that mode: the
// code label's in euro entry, the euro sign's in national entry.
TEST_F(ConverterHandlersTest, TheModeKeyRunsTheClickHandlersOfTheOtherMode)
{
    // The handlers in "before" bring both windows to the same mode. The last row returns to euro
    // entry after a round trip, so the key must follow the current mode and not just the first
    // switch.
    const struct {
        const char* mode;
        std::vector<HandlerId> before;
        HandlerId clicked;
    } rows[] = {
        {"from euro entry, as at start", {}, HandlerId::Label3Click},
        {"from national entry", {HandlerId::Label3Click}, HandlerId::EB11Click},
        {"back to national entry", {HandlerId::Label3Click, HandlerId::EB11Click}, HandlerId::Label3Click},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        FakeView clicked;
        ConverterHandlers byClick{clicked};
        FakeView keyed;
        ConverterHandlers byKey{keyed};
        for (const HandlerId handler : row.before) {
            byClick.Run(handler);
            byKey.Run(handler);
        }
        clicked.calls.clear();
        keyed.calls.clear();
        byClick.Run(row.clicked);
        byKey.SwitchEntryMode();
        EXPECT_EQ(keyed.calls, clicked.calls);
        // Two empty logs would also be equal, so this makes sure that the key did something.
        EXPECT_FALSE(keyed.calls.empty());
        EXPECT_EQ(keyed.Focused(), clicked.Focused());
    }
}

// The sixteen handlers by name are the handlers that the description binds.
TEST_F(ConverterHandlersTest, EachNamedHandlerIsTheOneItsControlRuns)
{
    using Named = void (ConverterHandlers::*)();
    const std::pair<HandlerId, Named> rows[] = {
        {HandlerId::EB0Click, &ConverterHandlers::EB0Click},   {HandlerId::EB1Click, &ConverterHandlers::EB1Click},
        {HandlerId::EB2Click, &ConverterHandlers::EB2Click},   {HandlerId::EB3Click, &ConverterHandlers::EB3Click},
        {HandlerId::EB4Click, &ConverterHandlers::EB4Click},   {HandlerId::EB5Click, &ConverterHandlers::EB5Click},
        {HandlerId::EB6Click, &ConverterHandlers::EB6Click},   {HandlerId::EB7Click, &ConverterHandlers::EB7Click},
        {HandlerId::EB8Click, &ConverterHandlers::EB8Click},   {HandlerId::EB9Click, &ConverterHandlers::EB9Click},
        {HandlerId::EB10Click, &ConverterHandlers::EB10Click}, {HandlerId::EB11Click, &ConverterHandlers::EB11Click},
        {HandlerId::Label3Click, &ConverterHandlers::Label3Click},
        {HandlerId::Label2Click, &ConverterHandlers::Label2Click},
        {HandlerId::nEdit1Change, &ConverterHandlers::nEdit1Change},
        {HandlerId::NEdit2Change, &ConverterHandlers::NEdit2Change},
    };
    // Two windows with the same history run the same handler, one by its id and one through the
    // member pointer. Equal logs show that both ways lead to the same code.
    for (const auto& [id, named] : rows) {
        SCOPED_TRACE(static_cast<int>(id));
        // From national entry with a currency, so that every handler shows.
        FakeView byId;
        ConverterHandlers run{byId};
        FakeView byName;
        ConverterHandlers call{byName};
        for (ConverterHandlers* handlers : {&run, &call}) {
            // The German rate also keeps NEdit2Change from failing: with no currency its "0,00"
            // would be zero divided by zero.
            handlers->Run(HandlerId::EB2Click);
            handlers->Run(HandlerId::Label3Click);
        }
        byId.calls.clear();
        byName.calls.clear();
        run.Run(id);
        (call.*named)();
        EXPECT_EQ(byName.calls, byId.calls);
        // Label3Click runs here with national entry already on, so this also requires it to repeat
        // its calls instead of returning early.
        EXPECT_FALSE(byName.calls.empty());
    }
}

// Each flag button, by its description row: the code, then both fields
// reset (the national one first), and 1 euro at its rate.
class FlagTest : public ConverterHandlersTest, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

// Runs once for each row of the currency table, with the text expected for one euro.
TEST_P(FlagTest, SelectsItsCurrencyShowsTheCodeAndResetsBothFields)
{
    const auto [row, oneEuro] = GetParam();
    const ControlDescription& button = DescriptionOf(FlagButton(row));
    handlers_.Run(button.handler);
    const std::string code(CurrencyTable[static_cast<std::size_t>(row)].code);
    // No conversion appears between the resets because both fields still hold "0,00", so resetting
    // them is no change.
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"SetCaption Label3 " + code, "ResetAmount NEdit2",
                                                     "ResetAmount nEdit1"}));
    // The click must store the table's own rate, unrounded. The two decimals shown below could not
    // tell 1.95583 from 1.96.
    EXPECT_EQ(CurrentRate, *CurrencyTable[static_cast<std::size_t>(row)].storedRate);
    view_.Type(ControlId::nEdit1, "1,00");
    EXPECT_EQ(view_.Caption(ControlId::Label1), oneEuro);
}

// Rows 1 and 6 expect the same "40,34", so the amount cannot tell those two flags apart. The code
// in the caption check does.
INSTANTIATE_TEST_SUITE_P(EveryFlag, FlagTest,
                         ::testing::Values(std::pair{0, "1.936,27"}, std::pair{1, "40,34"}, std::pair{2, "1,96"},
                                           std::pair{3, "166,39"}, std::pair{4, "6,56"}, std::pair{5, "0,79"},
                                           std::pair{6, "40,34"}, std::pair{7, "2,20"}, std::pair{8, "13,76"},
                                           std::pair{9, "200,48"}, std::pair{10, "5,95"}));

TEST_F(ConverterHandlersTest, AFlagAtStartConvertsNothing)
{
    handlers_.Run(HandlerId::EB0Click);
    // "0" is the start caption, while a conversion would have written "0,00". The difference
    // proves that no change handler ran.
    EXPECT_EQ(view_.Caption(ControlId::Label1), "0");
    EXPECT_EQ(view_.Caption(ControlId::Label4), "0");
}

TEST_F(ConverterHandlersTest, AnotherFlagZeroesBothAmountsInsteadOfConvertingThem)
{
    handlers_.Run(HandlerId::EB0Click);
    view_.Type(ControlId::nEdit1, "100,00");
    // Both fields need an amount other than zero, or their resets would report no change and the
    // nested conversions below would be missing from the log.
    view_.Type(ControlId::NEdit2, "5000,00");
    ASSERT_EQ(view_.Caption(ControlId::Label1), "193.627,00");
    view_.calls.clear();
    handlers_.Run(HandlerId::EB2Click);
    // Each reset field converts its zero text, nested, at the new rate.
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"SetCaption Label3 DEM", "ResetAmount NEdit2",
                                                     "SetCaption Label4 0,00", "ResetAmount nEdit1",
                                                     "SetCaption Label1 0,00"}));
    EXPECT_EQ(view_.AmountText(ControlId::nEdit1), kZero);
    EXPECT_EQ(view_.AmountText(ControlId::NEdit2), kZero);
}

TEST_F(ConverterHandlersTest, EachChangeShowsItsConversionInTheOtherRow)
{
    // The rows run in order on one window and a chosen currency stays, so the row without one must
    // come first. There 5,00 times a zero rate shows "0,00" and does not fail. The second row is
    // sensitive to rounding: 1234.50 times 1936.27 is 2390325.315 by hand, and the expected text
    // ends in 31, not 32. For national amounts the rate divides: 1000 / 1936.27 is 0.516, shown as
    // "0,52".
    const struct {
        const char* flag;  // none: no currency chosen yet
        ControlId field;
        const char* text;
        ControlId result;
        const char* shown;
    } cases[] = {
        {nullptr, ControlId::nEdit1, "5,00", ControlId::Label1, "0,00"},
        {"EB0", ControlId::nEdit1, "1234,50", ControlId::Label1, "2.390.325,31"},
        {"EB0", ControlId::NEdit2, "1000,00", ControlId::Label4, "0,52"},
        {"EB2", ControlId::NEdit2, "1,96", ControlId::Label4, "1,00"},
        {"EB7", ControlId::nEdit1, "0,01", ControlId::Label1, "0,02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The flag is looked up by control name and clicked through its description. The click
        // sets both fields back to zero, so the text typed next is a real change.
        if (c.flag != nullptr)
            for (const ControlDescription& description : Controls())
                if (description.name == c.flag)
                    handlers_.Run(description.handler);
        view_.Type(c.field, c.text);
        EXPECT_EQ(view_.Caption(c.result), c.shown);
    }
}

TEST_F(ConverterHandlersTest, ContactLineTogglesBetweenABlankAndTheAddress)
{
    const std::string blank = " ";
    const std::string address = std::string(kContactAddress) + blank;
    // The caption starts empty, which is neither of the two toggled texts. The first click must
    // turn it into the blank, and the address appears on the second.
    ASSERT_EQ(view_.Caption(ControlId::Label2), "");
    for (const std::string& expected : {blank, address, blank, address}) {
        handlers_.Run(HandlerId::Label2Click);
        EXPECT_EQ(view_.Caption(ControlId::Label2), expected);
    }
}

// Errors end the handler where they are raised and leave the result as it was.
TEST_F(ConverterHandlersTest, NationalEntryBeforeAnyCurrencyFailsAndKeepsTheResult)
{
    handlers_.Run(HandlerId::Label3Click);
    // With the event off, Type just sets the text and the test calls the handler itself, so the
    // error rises inside EXPECT_THROW and not out of Type.
    view_.onChange = nullptr;
    // Each text fails in its own way while the rate is zero: 5 / 0 is a division by zero, 0 / 0 an
    // invalid operation, and an empty text cannot be read as a number. The check is a function
    // because EXPECT_THROW needs the exception type at compile time.
    const struct {
        const char* text;
        std::function<void()> expectThrow;
    } cases[] = {
        {"5,00", [this] { EXPECT_THROW(handlers_.Run(HandlerId::NEdit2Change), EZeroDivide); }},
        {"0,00", [this] { EXPECT_THROW(handlers_.Run(HandlerId::NEdit2Change), EInvalidOp); }},
        {"", [this] { EXPECT_THROW(handlers_.Run(HandlerId::NEdit2Change), EConvertError); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        view_.Type(ControlId::NEdit2, c.text);
        view_.calls.clear();
        c.expectThrow();
        EXPECT_EQ(view_.Caption(ControlId::Label4), "0");
        // An empty log shows that the error came before the result was written, not that the same
        // caption was set again.
        EXPECT_TRUE(view_.calls.empty());
    }
    // The next change after a flag converts again.
    handlers_.Run(HandlerId::EB0Click);
    // The change event is still off, so the handler is called by hand on the next line. 1936,27
    // lire at 1936.27 is exactly one euro.
    view_.Type(ControlId::NEdit2, "1936,27");
    handlers_.Run(HandlerId::NEdit2Change);
    EXPECT_EQ(view_.Caption(ControlId::Label4), "1,00");
}

TEST_F(ConverterHandlersTest, AnUnreadableEuroAmountFailsAndKeepsTheResult)
{
    handlers_.Run(HandlerId::EB0Click);
    view_.Type(ControlId::nEdit1, "3,00");
    // Three euro at the Italian rate, "5.808,81". It differs from the start caption and from zero,
    // so a cleared result would be noticed.
    const std::string result = view_.Caption(ControlId::Label1);
    view_.onChange = nullptr;
    view_.Type(ControlId::nEdit1, "");
    EXPECT_THROW(handlers_.Run(HandlerId::nEdit1Change), EConvertError);
    EXPECT_EQ(view_.Caption(ControlId::Label1), result);
}

TEST_F(ConverterHandlersTest, AFailedResetEndsTheFlagClick)
{
    handlers_.Run(HandlerId::EB0Click);
    view_.Type(ControlId::nEdit1, "8,00");
    view_.Type(ControlId::NEdit2, "9,00");
    // The national field is the first of the two that a flag resets, so a failure there shows
    // whether the click still goes on to the euro field.
    view_.failingReset = ControlId::NEdit2;
    view_.calls.clear();
    EXPECT_THROW(handlers_.Run(HandlerId::EB1Click), EOverflow);
    // The code caption is set before the resets and so already reads BEF. The log stops at the
    // failed reset, and nEdit1 keeps its 8,00.
    EXPECT_EQ(view_.calls, (std::vector<std::string>{"SetCaption Label3 BEF", "ResetAmount NEdit2"}));
    EXPECT_EQ(view_.AmountText(ControlId::nEdit1), "8,00");
}

// Ctrl+Down and Ctrl+Up, from each starting point: the flag they click.
struct CurrencyKeyCase {
    // Also becomes part of the test's name, where GoogleTest accepts just letters, digits and
    // underscores.
    const char* name;
    std::optional<int> chosen;  // none: no flag clicked yet
    // True runs SelectNextCurrency, false SelectPreviousCurrency.
    bool next;
    // The table row whose flag button the key must act like, counted from 0 for Italy to 10 for
    // Finland.
    int clicked;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failure would print the case as raw bytes.
void PrintTo(const CurrencyKeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class CurrencyKeyTest : public ConverterHandlersTest, public ::testing::WithParamInterface<CurrencyKeyCase> {};

TEST_P(CurrencyKeyTest, ClicksTheNeighbouringFlagExactlyAsTheMouseDoes)
{
    const CurrencyKeyCase& c = GetParam();
    // The same history on a second window, whose flag is clicked instead.
    FakeView clickedView;
    ConverterHandlers clickedHandlers(clickedView);
    clickedView.onChange = [&](ControlId field) { clickedHandlers.Run(DescriptionOf(field).handler); };
    // Both windows get their whole history before either one acts. They share the global
    // CurrentRate, so a key press in between would change the rate under the second window's
    // setup.
    for (auto [view, handlers] : {std::pair{&view_, &handlers_}, std::pair{&clickedView, &clickedHandlers}}) {
        view->Type(ControlId::nEdit1, "12,00");
        // A national amount before any currency would fail, as it should.
        if (c.chosen) {
            handlers->Run(DescriptionOf(FlagButton(*c.chosen)).handler);
            // Typed again because the flag click has just reset the field. With both amounts set,
            // the compared logs also contain the nested conversions.
            view->Type(ControlId::nEdit1, "12,00");
            view->Type(ControlId::NEdit2, "34,00");
        }
        view->calls.clear();
    }
    c.next ? handlers_.SelectNextCurrency() : handlers_.SelectPreviousCurrency();
    clickedHandlers.Run(DescriptionOf(FlagButton(c.clicked)).handler);
    EXPECT_EQ(view_.calls, clickedView.calls);
    EXPECT_EQ(view_.Caption(ControlId::Label3), CurrencyTable[static_cast<std::size_t>(c.clicked)].code);
    // The key changes the currency while the focus stays in the amount field.
    EXPECT_EQ(view_.Focused(), ControlId::nEdit1);
}

INSTANTIATE_TEST_SUITE_P(
    FromEachStart, CurrencyKeyTest,
    ::testing::Values(CurrencyKeyCase{"NextBeforeAnyFlagIsItaly", std::nullopt, true, 0},
                      CurrencyKeyCase{"PreviousBeforeAnyFlagIsFinland", std::nullopt, false, 10},
                      CurrencyKeyCase{"NextAfterItalyIsBelgium", 0, true, 1},
                      CurrencyKeyCase{"PreviousBeforeItalyWrapsToFinland", 0, false, 10},
                      CurrencyKeyCase{"NextAfterFinlandWrapsToItaly", 10, true, 0},
                      // Luxembourg shares Belgium's rate: the code tells them apart.
                      CurrencyKeyCase{"NextAfterLuxembourgIsTheNetherlands", 6, true, 7},
                      CurrencyKeyCase{"PreviousBeforeLuxembourgIsIreland", 6, false, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConverterHandlersTest, ElevenNextCurrenciesComeBackToTheFirst)
{
    std::vector<std::string> codes;
    // Twelve steps for eleven currencies: the first goes from no currency to ITL, the eleventh
    // reaches FIM, and the twelfth wraps round to ITL.
    for (int i = 0; i < 12; ++i) {
        handlers_.SelectNextCurrency();
        codes.push_back(view_.Caption(ControlId::Label3));
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"ITL", "BEF", "DEM", "ESP", "FRF", "IEP", "LUF", "NLG", "ATS", "PTE",
                                               "FIM", "ITL"}));
}

TEST_F(ConverterHandlersTest, CopyTakesTheResultRowOfTheEntryMode)
{
    EXPECT_EQ(handlers_.ResultToCopy(), "0,00");  // no currency: the start caption as the formatted zero
    handlers_.Run(HandlerId::EB0Click);
    view_.Type(ControlId::nEdit1, "1234,50");
    // Fills the other row as well, so the two results differ and copying from the wrong row would
    // be caught.
    view_.Type(ControlId::NEdit2, "1936,27");
    EXPECT_EQ(handlers_.ResultToCopy(), "2.390.325,31");
    handlers_.Run(HandlerId::Label3Click);
    // No amount changed since the last check. The mode switch alone moves the copy from Label1 to
    // Label4.
    EXPECT_EQ(handlers_.ResultToCopy(), "1,00");
}

TEST_F(ConverterHandlersTest, TooltipsConvertTheEuroAmountThatTheWindowShows)
{
    const SourceLanguage english;
    // The first line holds the country, code and amount. If there is no line break, find returns
    // npos and substr gives the whole text.
    auto firstLine = [&](int row) {
        const std::string tooltip = handlers_.FlagTooltipText(row, english);
        return tooltip.substr(0, tooltip.find('\n'));
    };
    // Works before any currency is chosen, because a tooltip converts at the rate of its own row
    // and not at CurrentRate.
    EXPECT_EQ(firstLine(2), "Germany (DEM): 0,00");
    handlers_.Run(HandlerId::EB0Click);
    view_.Type(ControlId::nEdit1, "1234,50");
    EXPECT_EQ(firstLine(0), "Italy (ITL): 2.390.325,31");
    // Italy is the chosen currency, yet the German row uses its own rate: 1234.50 times 1.95583 is
    // 2414.47.
    EXPECT_EQ(firstLine(2), "Germany (DEM): 2.414,47");
    // National entry: the euro result, grouped as shown, 1.000,00 euro.
    handlers_.Run(HandlerId::Label3Click);
    // 1936270 / 1936.27 is 1000 euro, large enough to put a group point in the result. The tooltip
    // must read "1.000,00" as a thousand: the German row then gives 1.955,83, and the Italian row
    // returns the typed amount.
    view_.Type(ControlId::NEdit2, "1936270,00");
    ASSERT_EQ(view_.Caption(ControlId::Label4), "1.000,00");
    EXPECT_EQ(firstLine(2), "Germany (DEM): 1.955,83");
    EXPECT_EQ(firstLine(0), "Italy (ITL): 1.936.270,00");
}

TEST_F(ConverterHandlersTest, ControlsWithoutAnEventRunNothing)
{
    handlers_.Run(HandlerId::None);
    // A caption, visibility, focus or reset call would each have left an entry.
    EXPECT_TRUE(view_.calls.empty());
}

}  // namespace
}  // namespace zelk
