#pragma once
// A fresh temporary directory per test, removed afterwards.

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class TempDir {
public:
    TempDir();
    const QString& path() const { return m_path; }
    // path() + "/" + name
    QString file(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace testsupport
