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

// How whoever started the program asked for its window to be shown.
enum class StartupShowState { Normal, Maximised, MinimisedWithoutActivating };

// Linux launchers pass no show request; a port to a desktop that does fills
// this in.
StartupShowState RequestedShowState();

// Shows the main window as requested: maximised, minimised without
// activation (restoring shows it normal), or normal and activated.
void ShowMainWindow(QWidget* window, StartupShowState state);

}  // namespace zelk
