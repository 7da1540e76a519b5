/*
 * Turns the path the program runs from into its display title, preferring the link under /proc to
 * argv[0].
 */
#include "app/application_title.h"

#include <QFileInfo>

namespace zelk {

QString ApplicationTitleFromPath(const QString& executablePath)
{
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole text.
    QString name = executablePath.mid(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype stop = name.indexOf(QLatin1Char('.'));
    if (stop >= 0)
        name.truncate(stop);
    if (name.size() > 1)
        name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString ExecutablePath(const char* argv0)
{
    QString resolved = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!resolved.isEmpty())
        return resolved;
    return QString::fromLocal8Bit(argv0 != nullptr ? argv0 : "");
}

}  // namespace zelk
