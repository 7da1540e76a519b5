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

void ShowMainWindow(QWidget* window)
{
    window->show();
    window->activateWindow();
}

}  // namespace zelk
