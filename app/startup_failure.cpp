#include "app/startup_failure.h"

#include "app/application_title.h"
#include "ui/error_report.h"
#include "conversion/errors.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

namespace zelk {

std::string ErrorClassName(const std::exception& error)
{
    if (const auto* ours = dynamic_cast<const Exception*>(&error))
        return ours->ClassName();
    return "Exception";
}

std::string StartupFailureText(const std::string& className, const std::string& module, const void* address,
                               const std::string& message)
{
    char head[512];
    std::snprintf(head, sizeof head, "Exception %s in module %s at %p.", className.c_str(), module.c_str(), address);
    std::string text = head;
    text += '\n';
    text += message;
    // Unlike the error box's rule, only a full stop itself is not repeated.
    if (!message.empty() && message.back() != '.')
        text += '.';
    return text;
}

void ReportStartupFailure(const std::exception& error, const void* address, bool displayAvailable)
{
    const std::string module = QFileInfo(ExecutablePath(nullptr)).fileName().toStdString();
    const std::string text = StartupFailureText(ErrorClassName(error), module, address, ErrorMessage(error));
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
    if (displayAvailable && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), QString::fromStdString(text),
                        QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
}

}  // namespace zelk
