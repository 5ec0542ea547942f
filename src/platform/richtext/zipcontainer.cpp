#include "platform/richtext/zipcontainer.h"

#include "platform/system/exception.h"

#include <zip.h>

#include <cstdio>
#include <memory>

namespace richtext {

namespace {

// The error's text is libzip's own (it stays with the error, which its owner frees).
[[noreturn]] void fail(zip_error_t* error) {
    throw sys::Exception(
        QStringLiteral("the archive could not be built (%1)").arg(QString::fromUtf8(zip_error_strerror(error))));
}

[[noreturn]] void fail(zip_t* archive) { fail(zip_get_error(archive)); }

[[noreturn]] void failOwned(zip_error_t* error) {
    const QString reason = QString::fromUtf8(zip_error_strerror(error));
    zip_error_fini(error);
    throw sys::Exception(QStringLiteral("the archive could not be built (%1)").arg(reason));
}

} // namespace

ZipContainer::ZipContainer() = default;
ZipContainer::~ZipContainer() = default;

void ZipContainer::add(const QString& name, const QByteArray& data, Compression compression) {
    m_entries.append({name, data, compression});
}

QByteArray ZipContainer::finish() {
    zip_error_t error;
    zip_error_init(&error);
    // The archive is written into this buffer source, which outlives the archive for reading.
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        failOwned(&error);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> bufferOwner(buffer, zip_source_free);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive)
        failOwned(&error);
    zip_source_keep(buffer); // closing the archive would free it otherwise
    std::unique_ptr<zip_t, decltype(&zip_discard)> archiveOwner(archive, zip_discard);

    for (const Entry& entry : m_entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.data.constData(), entry.data.size(), 0);
        if (!source)
            fail(archive);
        const zip_int64_t index = zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            fail(archive);
        }
        const zip_int32_t method = entry.compression == Compression::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(archive, zip_uint64_t(index), method, 0) < 0)
            fail(archive);
    }
    if (zip_close(archive) < 0)
        fail(archive);
    archiveOwner.release(); // closed and freed

    QByteArray bytes;
    if (zip_source_open(buffer) < 0 || zip_source_seek(buffer, 0, SEEK_END) < 0)
        fail(zip_source_error(buffer));
    const zip_int64_t size = zip_source_tell(buffer);
    if (size < 0 || zip_source_seek(buffer, 0, SEEK_SET) < 0)
        fail(zip_source_error(buffer));
    bytes.resize(qsizetype(size));
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), zip_uint64_t(size));
    if (read != size)
        fail(zip_source_error(buffer));
    zip_source_close(buffer);
    return bytes;
}

} // namespace richtext
