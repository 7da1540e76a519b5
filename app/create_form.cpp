#include "app/create_form.h"

namespace zelk {

namespace {

QPointer<QWidget> g_mainWindow;

}  // namespace

QWidget* MainWindow()
{
    // cppcheck-suppress CastIntegerToAddressAtReturn ; QPointer converts to the pointer it guards
    return g_mainWindow;
}

void SetMainWindow(QWidget* window)
{
    g_mainWindow = window;
}

StartupShowState RequestedShowState()
{
    return StartupShowState::Normal;
}

void ShowMainWindow(QWidget* window, StartupShowState state)
{
    switch (state) {
    case StartupShowState::Maximised:
        window->showMaximized();
        window->activateWindow();
        break;
    case StartupShowState::MinimisedWithoutActivating:
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->showMinimized();
        break;
    case StartupShowState::Normal:
        window->show();
        window->activateWindow();
        break;
    }
}

}  // namespace zelk
