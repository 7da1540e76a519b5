#include "app/error_box.h"

#include "ui/cancel_mode_event.h"
#include "window/error_report.h"
#include "conversion/errors.h"
#include "ui/fixed_frame.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace zelk {

namespace {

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

bool StaysOnTop(const QWidget* window)
{
    return window->windowHandle() != nullptr && window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

void SetStaysOnTop(QWidget* window, bool on)
{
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

void ShowErrorBox(const QString& message)
{
    CancelMode();

    const QString text = QString::fromStdString(WithFullStop(message.toStdString()));
    const QString caption = QCoreApplication::applicationName();

    QPointer<QWidget> active = QApplication::activeWindow();
    // A window that stays on top would cover the box: it stays on top again
    // once the box is gone.
    std::vector<QPointer<QWidget>> disabled;
    std::vector<QPointer<QWidget>> lifted;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->isEnabled()) {
            window->setEnabled(false);
            disabled.emplace_back(window);
            if (StaysOnTop(window)) {
                SetStaysOnTop(window, false);
                lifted.emplace_back(window);
            }
        }
    }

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
    for (const QPointer<QWidget>& window : lifted)
        if (window && window->windowHandle() != nullptr)
            SetStaysOnTop(window, true);
    if (active)
        active->activateWindow();
}

void InstallErrorBox()
{
    SetErrorReporter([](const std::exception& error) { ShowErrorBox(QString::fromStdString(ErrorMessage(error))); });
}

}  // namespace zelk
