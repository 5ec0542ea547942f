#pragma once
// A ZIP archive built in memory (libzip), the container of ODF and Office Open XML documents.
// Entries are written in the order they are added.

#include <QByteArray>
#include <QList>
#include <QString>

namespace richtext {

class ZipContainer {
public:
    enum class Compression { Stored, Deflated };

    ZipContainer();
    ~ZipContainer();
    ZipContainer(const ZipContainer&) = delete;
    ZipContainer& operator=(const ZipContainer&) = delete;

    // Adds an entry holding data under name (a path with '/').
    void add(const QString& name, const QByteArray& data, Compression compression = Compression::Deflated);
    // The whole archive. Throws sys::Exception with libzip's reason when it cannot be built.
    QByteArray finish();

private:
    struct Entry {
        QString name;
        QByteArray data;
        Compression compression;
    };
    QList<Entry> m_entries;
};

} // namespace richtext
