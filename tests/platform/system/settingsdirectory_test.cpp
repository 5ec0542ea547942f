/*
 * Checks where settings files live: WINDIR as given if set, else a Quorix directory under
 * XDG_CONFIG_HOME, else one under .config in the home directory. Each test sets the variables
 * through EnvVar objects, which restore the environment when their scope ends, so the cases do not
 * affect one another.
 */
#include "platform/system/settingsdirectory.h"

#include <QDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Sets or unsets an environment variable for one scope and restores it afterwards.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<QByteArray> value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvVar() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

TEST(SettingsDirectory, WindirThenXdgConfigHomeThenHome) {
    struct Case {
        const char* name;
        std::optional<QByteArray> windir;
        std::optional<QByteArray> xdg;
        QString expected;
    };
    const QString home = QDir::homePath() + "/.config/Quorix";
    // A nullopt removes the variable for that row. The relative path cfg is skipped rather than
    // resolved against the working directory.
    const Case cases[] = {
        {"WINDIR wins", "/opt/win", "/xdg", "/opt/win"},
        {"XDG_CONFIG_HOME", std::nullopt, "/xdg", "/xdg/Quorix"},
        {"empty WINDIR counts as unset", "", "/xdg", "/xdg/Quorix"},
        {"neither", std::nullopt, std::nullopt, home},
        {"empty XDG_CONFIG_HOME", std::nullopt, "", home},
        {"relative XDG_CONFIG_HOME is ignored", std::nullopt, "cfg", home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnvVar windir("WINDIR", c.windir);
        EnvVar xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(sys::settingsDirectory(), c.expected);
    }
}

TEST(SettingsDirectory, OnlyBareNamesAreResolvedInIt) {
    EnvVar windir("WINDIR", "/opt/win");
    EXPECT_EQ(sys::settingsFilePath("Quorix.ini"), "/opt/win/Quorix.ini");
    // A slash anywhere makes the name a path: conf/sc stays relative and is not moved under
    // /opt/win.
    EXPECT_EQ(sys::settingsFilePath("/etc/sc"), "/etc/sc");
    EXPECT_EQ(sys::settingsFilePath("conf/sc"), "conf/sc");
}

} // namespace
