/*
 * Turns one settings string into an access level; the default "ERROR" equals neither digit and so
 * ends in Refused.
 */
#include "data/accesslevel.h"

#include "platform/system/profile.h"

AccessLevel readAccessLevel() {
    const QString level = sys::readProfileString("sc", "Security", "Level", "ERROR");
    if (level == QLatin1String("1"))
        return AccessLevel::Writable;
    if (level == QLatin1String("0"))
        return AccessLevel::ReadOnly;
    return AccessLevel::Refused;
}
