#pragma once

#include "web/dom_keys.h"
#include "web/web_amount_field.h"
#include "window/catalogue.h"
#include "window/converter_handlers.h"
#include "window/converter_view.h"
#include "window/screen_adaptation.h"
#include "window/window_description.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk::web {

// The converter window in the page: the controls of the description as
// elements, laid out for the page's device pixels, the portable handlers
// and commands behind them. Everything a user does arrives here as a call
// from web/page.js (web/exports.cpp); nothing here decides what it means.
class WebConverter : public ConverterView {
public:
    // `languages` are the browser's, most wanted first.
    explicit WebConverter(const std::vector<std::string>& languages);

    // Lays the window out for a device pixel ratio, again whenever it
    // changes (another screen, a zoom), and draws what depends on it. On a
    // touch screen, `touchRoom` is the width in CSS pixels that the page
    // leaves the window, which is drawn as large as it allows (TouchZoom);
    // elsewhere it is 0.
    void Layout(double devicePixelRatio, int touchRoom);

    void Click(ControlId control);
    WebAmountField* Field(ControlId id);
    // Whether the window took the key for one of its commands.
    bool WindowKey(const DomKey& key);
    void OpenFieldMenu(ControlId field, double x, double y);
    void OpenResultMenu(ControlId label, double x, double y);
    void CopyResult();
    // The tooltip of a control as it is now (a flag's or a result's), which
    // is also its accessible description; empty for none.
    std::string Tooltip(ControlId control) const;
    const Translator& Language() const { return language_; }

    // ConverterView
    std::string Caption(ControlId label) const override;
    void SetCaption(ControlId label, std::string_view caption) override;
    void SetVisible(ControlId control, bool visible) override;
    bool IsVisible(ControlId control) const override;
    void Focus(ControlId field) override;
    std::string AmountText(ControlId field) const override;
    void ResetAmount(ControlId field) override;

private:
    void CreateControls();
    void FitLabels();
    void FitLabel(const ControlDescription& description);
    void PaintFlatButton(const ControlDescription& description);
    int FontPixels(const ControlDescription& description) const;
    // The window font's line height at a ratio of device pixels to CSS ones.
    static int WindowLineHeight(double ratio);

    CatalogueTranslator language_;
    ConverterHandlers handlers_{*this};
    WebAmountField euroField_{ControlId::nEdit1};
    WebAmountField nationalField_{ControlId::NEdit2};
    std::array<std::string, kControlCount> captions_;
    std::array<bool, kControlCount> visible_{};
    // The layout of the moment, in device pixels.
    std::array<Rect, kControlCount> designRects_{};
    std::array<Rect, kControlCount> rects_{};
    int density_ = kDesignDensity;
    int lineHeight_ = kDesignLineHeight;
    int windowFontPixels_ = kDesignWindowFontPixels;
    bool laidOut_ = false;
};

}  // namespace zelk::web
