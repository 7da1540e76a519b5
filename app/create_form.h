#pragma once

#include <QPointer>
#include <QWidget>

namespace zelk {

// The first form created becomes the main window: closing it ends the program.
QWidget* MainWindow();
void SetMainWindow(QWidget* window);

// Allocates a form, stores it in `reference` and then builds it from its
// description. If building throws, the reference is cleared, the half-built
// form destroyed and the error passed on. The first form gets its native
// window at once (still hidden) and becomes the main window.
template <class Form>
void CreateForm(Form*& reference)
{
    reference = new Form();
    try {
        reference->Build();
    } catch (...) {
        delete reference;
        reference = nullptr;
        throw;
    }
    if (MainWindow() == nullptr) {
        reference->winId();
        SetMainWindow(reference);
    }
}

// Shows the main window, normal and activated. Linux launchers pass no show
// request; a front-end whose desktop does (maximised, minimised) reads it
// there and shows its own window accordingly.
void ShowMainWindow(QWidget* window);

}  // namespace zelk
