#include "error_box.h"

#include "cancel_mode_event.h"
#include "errors.h"
#include "fixed_frame.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace zelk {

namespace {

QPointer<QWidget> g_stayOnTopWindow;

// A message of thousands of digits would make a box wider and taller than
// any screen: the box shows its beginning and end, broken into lines, and the
// whole text stays selectable and can be copied from the box's details.
constexpr qsizetype kLongestShownMessage = 400;
constexpr qsizetype kShownLineLength = 80;

QString ShortenedForDisplay(const QString& text)
{
    const QString shown = text.left(kLongestShownMessage / 2) + QChar(0x2026) + text.right(kLongestShownMessage / 4);
    QString wrapped;
    for (qsizetype i = 0; i < shown.size(); i += kShownLineLength) {
        if (i > 0)
            wrapped += QLatin1Char('\n');
        wrapped += shown.mid(i, kShownLineLength);
    }
    return wrapped;
}

void SetStaysOnTop(QWidget* window, bool on)
{
    if (window == nullptr || window->windowHandle() == nullptr)
        return;
    // On the native window only: the widget's own flags would re-create it.
    window->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, on);
    RefreshFixedFrame(window);
}

void CancelMode()
{
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    CancelModeEvent notice;
    for (QWidget* widget : QApplication::allWidgets())
        QCoreApplication::sendEvent(widget, &notice);
}

}  // namespace

void SetStayOnTopWindow(QWidget* window)
{
    g_stayOnTopWindow = window;
}

void ShowErrorBox(const QString& message)
{
    CancelMode();

    const QString text = QString::fromStdString(WithFullStop(message.toStdString()));
    const QString caption = QCoreApplication::applicationName();

    QPointer<QWidget> active = QApplication::activeWindow();
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isEnabled()) {
            window->setEnabled(false);
            disabled.emplace_back(window);
        }
    }
    const bool liftedOnTop = g_stayOnTopWindow && g_stayOnTopWindow->windowHandle() != nullptr
                             && (g_stayOnTopWindow->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    if (liftedOnTop)
        SetStaysOnTop(g_stayOnTopWindow, false);

    {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.setTextFormat(Qt::PlainText);
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        if (text.size() > kLongestShownMessage) {
            box.setText(ShortenedForDisplay(text));
            box.setDetailedText(text);
        }
        box.exec();
    }

    for (const QPointer<QWidget>& window : disabled)
        if (window)
            window->setEnabled(true);
    if (liftedOnTop && g_stayOnTopWindow)
        SetStaysOnTop(g_stayOnTopWindow, true);
    if (active)
        active->activateWindow();
}

}  // namespace zelk
