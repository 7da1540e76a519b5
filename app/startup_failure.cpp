/*
 * Reports a failed start on standard error first, then in a modal box if one can be shown.
 */
#include "app/startup_failure.h"

#include "app/application_title.h"
#include "window/error_report.h"
#include "window/startup_failure_text.h"
#include "conversion/errors.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

namespace zelk {

void ReportStartupFailure(const std::exception& error, const void* address, bool displayAvailable)
{
    // With null for argv[0], the name is empty when /proc/self/exe cannot be read.
    const std::string module = QFileInfo(ExecutablePath(nullptr)).fileName().toStdString();
    const std::string text = StartupFailureText(ErrorClassName(error), module, address, ErrorMessage(error));
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    // A message box needs a QApplication, so the caller's flag alone is not enough: the cast gives
    // null while none exists.
    if (displayAvailable && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), QString::fromStdString(text),
                        QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
}

}  // namespace zelk
