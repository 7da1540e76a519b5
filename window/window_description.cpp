/*
 * Keeps the whole window as one constant table and answers two kinds of lookup on it. Controls
 * gives the rows in painting order, for building the window; DescriptionOf finds one row by its
 * id. The second goes through an index computed from the table at compile time, so rows can be
 * reordered for painting without touching any lookup. Both hand out views of the same static data.
 */
#include "window/window_description.h"

namespace zelk {

namespace {

using enum ControlId;
using enum ControlKind;

constexpr Colour kRed{255, 0, 0};

// A flat button over one flag of the picture, selecting that flag's currency.
constexpr ControlDescription FlagButtonRow(ControlId id, std::string_view name, Rect rect, HandlerId handler,
                                           std::string_view accessibleName)
{
    // The values follow the field order of ControlDescription. The button is transparent and has
    // no picture of its own, so the flag drawn by Image1 beneath it shows through at rest.
    return {id,    name,          FlatButton, rect, {}, std::nullopt, {}, true, Sizing::Fixed, CursorKind::Arrow,
            handler, PictureId::None, true,   std::nullopt, accessibleName, {}};
}

// Row order matters: Image1 must come before the flag buttons that lie over it. At start nEdit1
// and Label1 are visible while Label4 and NEdit2, which share their places, are hidden, so the
// window opens for euro entry. A right-justified label keeps its right edge as its text grows:
// Label1 stays at 195 + 13 = 208.
constexpr ControlDescription kControls[] = {
    {Label1, "Label1", Label, {195, 59, 13, 29}, {23}, std::nullopt, "0", true, Sizing::AutoRightJustified,
     CursorKind::Arrow, HandlerId::None, PictureId::None, false, Label3, {}, "Result in national currency"},
    {Label3, "Label3", Label, {0, 67, 5, 16}, {13, true}, std::nullopt, "", true, Sizing::Auto,
     CursorKind::PointingHand, HandlerId::Label3Click, PictureId::None, false, std::nullopt, {}, "Currency code"},
    {Label4, "Label4", Label, {195, 20, 13, 29}, {23}, std::nullopt, "0", false, Sizing::AutoRightJustified,
     CursorKind::Arrow, HandlerId::None, PictureId::None, false, EB11, {}, "Result in euro"},
    {Image1, "Image1", Picture, {224, 0, 65, 113}, {}, std::nullopt, "", true, Sizing::Fixed, CursorKind::Arrow,
     HandlerId::None, PictureId::Flags, false, std::nullopt, "Flags", {}},
    {Label2, "Label2", Label, {16, 88, 201, 29}, {23, false, true}, kRed, "", true, Sizing::Fixed,
     CursorKind::PointingHand, HandlerId::Label2Click, PictureId::None, false, std::nullopt, {}, "Contact"},
    {nEdit1, "nEdit1", AmountField, {32, 15, 180, 33}, {23}, std::nullopt, "", true, Sizing::Fixed, CursorKind::IBeam,
     HandlerId::nEdit1Change, PictureId::None, false, std::nullopt, "Amount in euro", {}},
    {NEdit2, "NEdit2", AmountField, {32, 56, 180, 37}, {23}, std::nullopt, "", false, Sizing::Auto, CursorKind::IBeam,
     HandlerId::NEdit2Change, PictureId::None, false, std::nullopt, "Amount in national currency", {}},
    FlagButtonRow(EB0, "EB0", {264, 2, 25, 17}, HandlerId::EB0Click, "Italy (ITL)"),
    FlagButtonRow(EB1, "EB1", {224, 9, 25, 17}, HandlerId::EB1Click, "Belgium (BEF)"),
    FlagButtonRow(EB2, "EB2", {224, 29, 25, 17}, HandlerId::EB2Click, "Germany (DEM)"),
    FlagButtonRow(EB3, "EB3", {224, 49, 25, 17}, HandlerId::EB3Click, "Spain (ESP)"),
    FlagButtonRow(EB4, "EB4", {224, 69, 25, 17}, HandlerId::EB4Click, "France (FRF)"),
    FlagButtonRow(EB5, "EB5", {224, 89, 25, 17}, HandlerId::EB5Click, "Ireland (IEP)"),
    FlagButtonRow(EB6, "EB6", {264, 20, 25, 17}, HandlerId::EB6Click, "Luxembourg (LUF)"),
    FlagButtonRow(EB7, "EB7", {264, 39, 25, 17}, HandlerId::EB7Click, "Netherlands (NLG)"),
    FlagButtonRow(EB8, "EB8", {264, 58, 25, 17}, HandlerId::EB8Click, "Austria (ATS)"),
    FlagButtonRow(EB9, "EB9", {264, 77, 25, 17}, HandlerId::EB9Click, "Portugal (PTE)"),
    FlagButtonRow(EB10, "EB10", {264, 97, 25, 17}, HandlerId::EB10Click, "Finland (FIM)"),
    {EB11, "EB11", FlatButton, {0, 16, 25, 33}, {}, std::nullopt, "", true, Sizing::Fixed, CursorKind::PointingHand,
     HandlerId::EB11Click, PictureId::EuroSign, false, std::nullopt, "Euro entry", {}},
};
// RowIndex walks kControlCount rows, so the table must have exactly that many.
static_assert(std::size(kControls) == kControlCount);

// Row of each control in kControls, found once at compile time; every
// control has exactly one row.
constexpr std::array<std::size_t, kControlCount> RowIndex()
{
    std::array<std::size_t, kControlCount> rows{};
    std::array<int, kControlCount> seen{};
    for (std::size_t row = 0; row < kControlCount; ++row) {
        // Maps an id's enumerator value to its row: nEdit1 is value 0 but stands in row 5, Label1
        // is value 2 in row 0.
        rows[IndexOf(kControls[row].id)] = row;
        ++seen[IndexOf(kControls[row].id)];
    }
    // A duplicated id counts 2 and a missing one 0. Reaching the throw during constant evaluation
    // is a compile error, so such a table does not build.
    for (int count : seen)
        if (count != 1)
            throw "every control needs exactly one row";
    return rows;
}
// Being constexpr forces RowIndex to run in the compiler, which is what turns its throw into a
// build error.
constexpr std::array<std::size_t, kControlCount> kRowOf = RowIndex();

}  // namespace

std::span<const ControlDescription> Controls()
{
    // The span refers to the static table, so it stays valid for the whole run.
    return kControls;
}

const ControlDescription& DescriptionOf(ControlId id)
{
    // `id` must be one of the enumerators, since neither array access checks its index.
    return kControls[kRowOf[IndexOf(id)]];
}

}  // namespace zelk
