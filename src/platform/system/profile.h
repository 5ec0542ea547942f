#pragma once
// Reading profile (INI) files.

#include <QString>

namespace sys {

// Number of characters a profile value can hold: the reader's buffer is 1024 characters with the
// closing zero.
inline constexpr int kProfileValueMax = 1023;

// Largest profile file read, in bytes: real settings files are a few hundred bytes; a larger file is
// not one and reads as a missing file.
inline constexpr qsizetype kProfileFileMax = 1024 * 1024;

// The value of key in section of the profile file fileName, or defaultValue when the file, the
// section or the key is missing or unreadable. Only a regular file (or a link to one) of at most
// kProfileFileMax bytes is read; anything else (a device, a FIFO, a directory) reads as a missing
// file, and opening it never blocks. A bare file name is looked for in the settings
// directory (settingsFilePath). Section and key are matched without regard to case; blanks (spaces,
// tabs) around names and values are dropped, and one pair of matching quotes around a value; lines
// starting with ';' are comments; lines end at CR, LF or CR LF. Of duplicate sections only the
// first is read, of duplicate keys in it the first counts; a key before any section belongs to none.
// The result (also the default, whose trailing blanks are dropped) ends at the first NUL and is cut
// to kProfileValueMax characters. Never throws for any file content.
QString readProfileString(const QString& fileName, const QString& section, const QString& key,
                          const QString& defaultValue);

} // namespace sys
