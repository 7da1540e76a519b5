/*
 * Adapts window/'s title rule to Qt strings and finds the executable path that the application
 * object feeds it.
 */
#include "app/application_title.h"

#include "window/application_title.h"

#include <QFileInfo>

namespace zelk {

QString ApplicationTitleFromPath(const QString& executablePath)
{
    // Lower case maps one code point to one, whatever the locale.
    return QString::fromStdString(ApplicationTitleFromPath(executablePath.toStdString(), PathSyntax::Posix,
                                                           [](char32_t c) { return QChar::toLower(c); }));
}

QString ExecutablePath(const char* argv0)
{
    QString resolved = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!resolved.isEmpty())
        return resolved;
    // A null argv0 gives an empty path.
    return QString::fromLocal8Bit(argv0 != nullptr ? argv0 : "");
}

}  // namespace zelk
