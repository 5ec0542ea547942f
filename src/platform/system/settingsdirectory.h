#pragma once
// Where the settings files and the help file live.

#include <QString>

namespace sys {

// $WINDIR when it is set and not empty; else $XDG_CONFIG_HOME/Quorix when that is an absolute
// path; else ~/.config/Quorix. The directory need not exist.
QString settingsDirectory();

// A bare file name (no directory part) inside settingsDirectory(); any other name as given.
QString settingsFilePath(const QString& fileName);

} // namespace sys
