#pragma once

// A fresh start for tests that drive the whole converter window: no currency,
// Italian separators, the window built at the design layout, shown and active.

#include "conversion/conversion.h"
#include "ui/converter_window.h"
#include "conversion/separators.h"
#include "ui/window_layout.h"

#include <QTest>

#include <memory>

namespace zelk::testing {

inline std::unique_ptr<TForm1> StartConverterWindow()
{
    CurrentRate = Real6{};
    SetCurrentSeparators(Separators{",", "."});
    auto form = std::make_unique<TForm1>();
    form->Build();
    form->AdaptLayout(kDesignDensity, kDesignLineHeight);
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

}  // namespace zelk::testing
