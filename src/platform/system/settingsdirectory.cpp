#include "platform/system/settingsdirectory.h"

#include <QDir>
#include <QtGlobal>

namespace sys {

QString settingsDirectory() {
    const QString windir = qEnvironmentVariable("WINDIR");
    if (!windir.isEmpty())
        return windir;
    // A relative XDG_CONFIG_HOME is invalid by the base-directory rules and is ignored.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.isEmpty() && QDir::isAbsolutePath(config))
        return config + QStringLiteral("/Quorix");
    return QDir::homePath() + QStringLiteral("/.config/Quorix");
}

QString settingsFilePath(const QString& fileName) {
    if (fileName.contains(QLatin1Char('/')))
        return fileName;
    return settingsDirectory() + QLatin1Char('/') + fileName;
}

} // namespace sys
