// The window's description as the front-ends read it: every control once,
// each event bound to its own handler, each flag button to its currency, and
// a name for every control that a screen reader would otherwise meet blank.

#include "window/window_description.h"

#include "conversion/currency_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zelk {
namespace {

TEST(WindowDescription, EveryControlHasOneRowUnderItsOwnName)
{
    std::set<ControlId> ids;
    std::set<std::string_view> names;
    for (const ControlDescription& description : Controls()) {
        ids.insert(description.id);
        names.insert(description.name);
        EXPECT_EQ(&DescriptionOf(description.id), &description) << description.name;
    }
    EXPECT_EQ(ids.size(), kControlCount);
    EXPECT_EQ(names.size(), kControlCount);
}

TEST(WindowDescription, EachFlagButtonSelectsTheCurrencyItIsNamedFor)
{
    for (int row = 0; row < kWindowCurrencyCount; ++row) {
        const ControlDescription& button = DescriptionOf(FlagButton(row));
        const std::string code(CurrencyTable[static_cast<std::size_t>(row)].code);
        SCOPED_TRACE(code);
        EXPECT_EQ(button.name, "EB" + std::to_string(row));
        EXPECT_EQ(FlagRowOf(button.id), row);
        EXPECT_EQ(static_cast<int>(button.handler) - static_cast<int>(HandlerId::EB0Click), row);
        EXPECT_TRUE(button.accessibleName.ends_with(" (" + code + ")")) << button.accessibleName;
        EXPECT_EQ(button.kind, ControlKind::FlatButton);
    }
    EXPECT_EQ(FlagRowOf(ControlId::EB11), std::nullopt);
    EXPECT_EQ(FlagRowOf(ControlId::Label3), std::nullopt);
}

TEST(WindowDescription, HandlersAreBoundToTheControlsTheyAreNamedAfter)
{
    const std::pair<ControlId, HandlerId> bound[] = {
        {ControlId::nEdit1, HandlerId::nEdit1Change}, {ControlId::NEdit2, HandlerId::NEdit2Change},
        {ControlId::Label3, HandlerId::Label3Click},  {ControlId::Label2, HandlerId::Label2Click},
        {ControlId::EB11, HandlerId::EB11Click},      {ControlId::Label1, HandlerId::None},
        {ControlId::Label4, HandlerId::None},         {ControlId::Image1, HandlerId::None},
    };
    for (const auto& [control, handler] : bound)
        EXPECT_EQ(DescriptionOf(control).handler, handler) << DescriptionOf(control).name;
}

// A control without a text of its own is read by its accessible name; a
// caption by its text, told apart by its description.
TEST(WindowDescription, EveryControlCanBeToldApartByAScreenReader)
{
    std::set<std::string_view> said;
    for (const ControlDescription& description : Controls()) {
        const bool hasText = description.kind == ControlKind::Label;
        const std::string_view identity = hasText ? description.accessibleDescription : description.accessibleName;
        EXPECT_FALSE(identity.empty()) << description.name;
        said.insert(identity);
    }
    EXPECT_EQ(said.size(), kControlCount);
}

TEST(WindowDescription, StartsInEuroEntryWithNothingChosen)
{
    EXPECT_TRUE(DescriptionOf(ControlId::nEdit1).visible);
    EXPECT_TRUE(DescriptionOf(ControlId::Label1).visible);
    EXPECT_FALSE(DescriptionOf(ControlId::NEdit2).visible);
    EXPECT_FALSE(DescriptionOf(ControlId::Label4).visible);
    EXPECT_EQ(DescriptionOf(ControlId::Label3).text, "");
    EXPECT_EQ(DescriptionOf(ControlId::Label2).text, "");
    EXPECT_EQ(kTabOrder.front(), ControlId::nEdit1);
}

}  // namespace
}  // namespace zelk
