#include "platform/db/sqliteconnection.h"

#include "platform/db/busytimeout.h"
#include "platform/db/faultcounter.h"
#include "platform/db/messages.h"
#include "platform/db/storedvalue.h"
#include "platform/db/textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace db {

namespace {

[[noreturn]] void notATableFile(const QString& path, const QString& why = {}) {
    if (why.isEmpty())
        msg::raise(msg::Message::NotATableFile, {path});
    msg::raise(msg::Message::NotATableFileWhy, {path, why});
}

// Resets the statement on each way out of a scope, exceptions included. A statement left in the
// middle of its rows would keep its read lock on the file and hold up writers.
struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() { sqlite3_reset(statement); }
};

QString columnText(sqlite3_stmt* statement, int index) {
    return textcodec::decode(reinterpret_cast<const char*>(sqlite3_column_text(statement, index)),
                             sqlite3_column_bytes(statement, index));
}

} // namespace

SqliteConnection::SqliteConnection(const QString& path, bool readOnly)
    : m_path(path), m_folder(QFileInfo(path).absolutePath()), m_folderName(QFile::encodeName(m_folder)) {
    checkFile(readOnly);
    // A connection is used by the thread that opened it only: no locking of the engine's own mutex
    // around every call (the engine's multi-thread mode for this connection).
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    m_db.reset(db); // closed by the member's destructor on every way out
    if (rc != SQLITE_OK) {
        // SQLite normally returns a handle even when opening fails, and the handle knows the more
        // exact code. It is null when there was no memory for it.
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        msg::raise(msg::Message::CannotOpen, {path, QString::fromUtf8(sqlite3_errstr(code))});
    }
    // From here on step gives codes such as SQLITE_IOERR_READ, so code that compares with a
    // primary code has to mask the low byte first, as readSchema does.
    sqlite3_extended_result_codes(db, 1);
    // Set before the first statement, so that reading the schema already waits for a lock held by
    // another process.
    sqlite3_busy_timeout(db, busyTimeout());
    if (readOnly) {
        if (exec("PRAGMA query_only=1") != SQLITE_OK)
            fail(msg::Message::CannotOpen, sqlite3_extended_errcode(db));
    }
    readSchema();
    // After the schema: the pragma reads it, and a damaged one is reported as readSchema reports it.
    const QByteArray cacheSize = "PRAGMA cache_size=-" + QByteArray::number(kPageCacheKiB);
    // The minus sign makes SQLite read the number as KiB; a positive one would count pages.
    if (const int rc2 = exec(cacheSize.constData()); rc2 != SQLITE_OK)
        fail(msg::Message::CannotOpen, rc2);
    if (!readOnly) {
        // Rollback journal, fully synced: safe on network folders and across a killed process.
        int rc2 = exec("PRAGMA journal_mode=DELETE");
        if (rc2 == SQLITE_OK)
            rc2 = exec("PRAGMA synchronous=FULL");
        if (rc2 != SQLITE_OK)
            fail(msg::Message::CannotOpen, rc2);
    }
}

SqliteConnection::~SqliteConnection() = default;

void SqliteConnection::Close::operator()(sqlite3* db) const {
    // The statements are finalized by now; close_v2 still frees the connection if one were not.
    sqlite3_close_v2(db);
}

void SqliteConnection::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// Checks the file before SQLite sees it: SQLite would take a zero-byte file for an empty database,
// and it reads a truncated one until it stumbles on a missing page.
void SqliteConnection::checkFile(bool readOnly) {
    const QFileInfo info(m_path);
    // Stops a missing path as well as a directory.
    if (!info.isFile())
        notATableFile(m_path);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        msg::raise(msg::Message::CannotRead, {m_path, file.errorString()});
    const QByteArray header = file.read(100);
    if (header.isEmpty())
        notATableFile(m_path, QStringLiteral("empty file"));
    // The length 16 is given because the signature ends in a zero byte, at which a plain C string
    // would stop.
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
        notATableFile(m_path);
    // Numbers in the header are big-endian. The page size has 16 bits, too few for 65536, which
    // the format therefore writes as 1.
    const auto* h = reinterpret_cast<const uchar*>(header.constData());
    // Bytes 18 and 19 are the format's write and read versions, where 2 means write-ahead logging.
    // Reading such a file can require creating files beside it.
    if (readOnly && (h[18] == 2 || h[19] == 2))
        notATableFile(m_path, QStringLiteral("write-ahead log mode cannot be read read-only"));
    // The page count in the header is valid when its change counter matches the one at offset 92.
    const quint32 pageSize = qFromBigEndian<quint16>(h + 16) == 1 ? 65536u : qFromBigEndian<quint16>(h + 16);
    const quint32 pages = qFromBigEndian<quint32>(h + 28);
    const bool pagesValid = qFromBigEndian<quint32>(h + 24) == qFromBigEndian<quint32>(h + 92) && pages != 0;
    // With a journal present the file may have been left in the middle of a change, and SQLite may
    // still roll it back to its proper size, so its length proves nothing yet.
    const bool hotJournal = QFileInfo::exists(m_path + QStringLiteral("-journal"));
    // For example, 10 pages of 4096 bytes need 40960 bytes, so a file of 36864 is refused. A
    // longer file passes. The product is taken in 64 bits because it can exceed 32.
    if (pagesValid && !hotJournal && quint64(info.size()) < quint64(pageSize) * pages)
        notATableFile(m_path, QStringLiteral("the file is truncated"));
}

// Fills m_tableName, m_columns and m_keyColumns. The file is refused when it lacks the table, has
// a column type that parseDeclaredType does not know, or has no primary key; the rest of the class
// counts on all three.
void SqliteConnection::readSchema() {
    // Only the last suffix is dropped: "JOB.DB" looks for table JOB, and "A.B.DB" for A.B.
    const QString base = QFileInfo(m_path).completeBaseName();
    // Separates trouble in reaching the file (locks, I/O, permissions), which may pass, from an
    // answer that means the content is no usable table.
    auto schemaError = [&](int rc) {
        // An extended code keeps its primary code in the low byte: 266, SQLITE_IOERR_READ, gives
        // 10, SQLITE_IOERR.
        const int primary = rc & 0xFF;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_IOERR ||
            primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM)
            fail(msg::Message::CannotRead, rc);
        notATableFile(m_path, QString::fromUtf8(sqlite3_errstr(rc)));
    };
    {
        // The case of the file name may differ from that of the table. The spelling found in the
        // schema is kept and used from then on.
        sqlite3_stmt* s = prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
        if (!s)
            schemaError(sqlite3_extended_errcode(m_db.get()));
        ResetOnExit reset{s};
        bind(s, 1, base);
        const int rc = step(s);
        if (rc == SQLITE_DONE)
            notATableFile(m_path, QStringLiteral("it holds no table %1").arg(base));
        if (rc != SQLITE_ROW)
            schemaError(rc);
        m_tableName = columnText(s, 0);
    }
    // The pk column is 0 outside the key and otherwise the column's place in the key, counted from
    // 1. Ordering by cid keeps m_columns in declared order.
    sqlite3_stmt* s = prepare("SELECT name, type, pk FROM pragma_table_info(?1) ORDER BY cid");
    if (!s)
        schemaError(sqlite3_extended_errcode(m_db.get()));
    ResetOnExit reset{s};
    bind(s, 1, m_tableName);
    QList<QPair<int, int>> keys; // (pk position, column)
    int rc;
    while ((rc = step(s)) == SQLITE_ROW) {
        Column c;
        c.def.name = columnText(s, 0);
        const QString declared = columnText(s, 1);
        if (!parseDeclaredType(declared, &c.def.type, &c.def.size))
            notATableFile(m_path, QStringLiteral("column '%1' has the unknown type '%2'").arg(c.def.name, declared));
        const int pk = sqlite3_column_int(s, 2);
        if (pk > 0)
            keys.append({pk, int(m_columns.size())});
        m_columns.append(c);
    }
    if (rc != SQLITE_DONE)
        schemaError(rc);
    if (keys.isEmpty())
        notATableFile(m_path, QStringLiteral("table %1 has no key").arg(m_tableName));
    // The key may list columns in another order than the table does. For columns A, B with PRIMARY
    // KEY (B, A) the pairs are (2,0) and (1,1); sorted, they make m_keyColumns {1, 0} and give B
    // keyPosition 0 and A keyPosition 1.
    std::sort(keys.begin(), keys.end());
    for (const auto& [pos, col] : keys) {
        m_columns[col].keyPosition = int(m_keyColumns.size());
        m_keyColumns.append(col);
    }
}

// Ignores case and gives -1 for an unknown name, which KeySampler uses to find a row-id name that
// no column hides.
int SqliteConnection::columnIndex(const QString& name) const {
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].def.name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The caller gets a borrowed pointer that must not be finalized; m_statements owns it, so it can
// be kept for as long as the connection lives. Null means failure, and the reason must be read
// from the handle before another call replaces it.
sqlite3_stmt* SqliteConnection::prepare(const QByteArray& sql) {
    sqlite3_stmt* s = nullptr;
    const int rc =
        sqlite3_prepare_v3(m_db.get(), sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    std::unique_ptr<sqlite3_stmt, Finalize> owned(s);
    if (rc != SQLITE_OK)
        return nullptr;
    m_statements.push_back(std::move(owned));
    return s;
}

// An injected failure returns before the engine runs, so the statement has no effect. It shows in
// the return value alone, since the handle's own error code is not set by it.
int SqliteConnection::step(sqlite3_stmt* statement) {
    if (faultinjection::nextCallFails())
        return SQLITE_IOERR;
    return sqlite3_step(statement);
}

int SqliteConnection::exec(const char* sql) {
    if (faultinjection::nextCallFails())
        return SQLITE_IOERR;
    const int rc = sqlite3_exec(m_db.get(), sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? rc : sqlite3_extended_errcode(m_db.get());
}

// Chooses the SQL type by the variant's type, so values must come in their stored form, as
// readColumn delivers them; a date, for instance, is text here. Results of the bind calls are not
// reported.
void SqliteConnection::bind(sqlite3_stmt* statement, int index, const QVariant& stored) {
    switch (stored.typeId()) {
    case QMetaType::UnknownType:
        sqlite3_bind_null(statement, index);
        break;
    case QMetaType::QString: {
        const QByteArray utf8 = textcodec::encode(stored.toString());
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because utf8 is gone before the
        // statement is stepped.
        sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
        break;
    }
    case QMetaType::QByteArray: {
        // A memo key value. A non-null pointer: an empty blob, not NULL.
        const QByteArray& bytes = *static_cast<const QByteArray*>(stored.constData());
        sqlite3_bind_blob64(statement, index, bytes.isEmpty() ? "" : bytes.constData(), sqlite3_uint64(bytes.size()),
                            SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::Double:
        sqlite3_bind_double(statement, index, stored.toDouble());
        break;
    default:
        // A variant can have a type and still be null; without this test it would be bound as the
        // number 0.
        if (stored.isNull()) {
            sqlite3_bind_null(statement, index);
        } else if (stored.metaType() == QMetaType::fromType<storedvalue::TextBytes>()) {
            // Text that could not be decoded exactly goes back byte for byte, so that it still
            // equals the value in the file.
            const QByteArray bytes = stored.value<storedvalue::TextBytes>().utf8;
            sqlite3_bind_text64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT,
                                SQLITE_UTF8);
        } else {
            sqlite3_bind_int64(statement, index, stored.toLongLong());
        }
        break;
    }
}

// Differs from bind only for memo bytes: a non-empty memo goes in as text unless memoAsBlob wants
// a blob. The choice matters to comparisons, because in SQLite a blob never equals a text and
// sorts after it.
void SqliteConnection::bindValue(sqlite3_stmt* statement, int index, const QVariant& stored) {
    if (stored.typeId() == QMetaType::QByteArray) {
        const QByteArray& bytes = *static_cast<const QByteArray*>(stored.constData());
        if (!bytes.isEmpty() && !storedvalue::memoAsBlob(bytes)) {
            sqlite3_bind_text64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT,
                                SQLITE_UTF8);
            return;
        }
    }
    bind(statement, index, stored);
}

QVariant SqliteConnection::column(sqlite3_stmt* statement, int index, FieldType type) {
    QVariant stored;
    readColumn(statement, index, type, &stored);
    return stored;
}

// Gives the stored form, which bind accepts again unchanged; markers for blank keys are kept,
// unlike in readValue. The caller's variant is overwritten, and a string already in it is reused,
// which spares an allocation per row.
void SqliteConnection::readColumn(sqlite3_stmt* statement, int index, FieldType type, QVariant* stored) {
    if (type == FieldType::Text || type == FieldType::Date) {
        // No pointer for NULL; the empty text has one.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        if (!text) {
            *stored = QVariant();
            return;
        }
        // Asked after sqlite3_column_text, which may convert the value and thereby change its
        // length.
        const int size = sqlite3_column_bytes(statement, index);
        if (stored->typeId() != QMetaType::QString)
            *stored = QString();
        bool exact = true;
        textcodec::decode(text, size, static_cast<QString*>(stored->data()), &exact);
        // Decoding lost something, so the raw bytes replace the string; a key rebuilt from the
        // lossy string would not find its row.
        if (!exact)
            *stored = QVariant::fromValue(storedvalue::TextBytes{QByteArray(text, size)});
        return;
    }
    if (sqlite3_column_type(statement, index) == SQLITE_NULL) {
        *stored = QVariant();
        return;
    }
    switch (type) {
    case FieldType::Text:
    case FieldType::Date:
        break; // read above
    case FieldType::Memo: {
        // An empty blob also has no pointer. NULL was dealt with above, so here a missing pointer
        // means an empty memo, which becomes an empty array and not a null value.
        const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, index));
        *stored = QByteArray(data ? data : "", sqlite3_column_bytes(statement, index));
        return;
    }
    case FieldType::SmallInt:
        *stored = qint64(sqlite3_column_int64(statement, index));
        return;
    case FieldType::Float:
    case FieldType::Currency:
        *stored = sqlite3_column_double(statement, index);
        return;
    }
    *stored = QVariant();
}

// Gives the value as a field shows it, where NULL, empty text and the markers for blank keys all
// become an invalid QVariant. Memos come out as QString here, whereas readColumn leaves them as
// bytes.
void SqliteConnection::readValue(sqlite3_stmt* statement, int index, FieldType type, QVariant* value) {
    const char* data = nullptr;
    switch (type) {
    case FieldType::Text: // no pointer for NULL
        data = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        break;
    case FieldType::Memo: // no pointer for NULL or an empty blob
        data = static_cast<const char*>(sqlite3_column_blob(statement, index));
        break;
    case FieldType::SmallInt:
    case FieldType::Float:
    case FieldType::Currency:
        if (sqlite3_column_type(statement, index) == SQLITE_NULL) {
            *value = QVariant();
        } else if (type == FieldType::SmallInt) {
            // Compared in 64 bits, before the value is narrowed to int.
            const qint64 v = sqlite3_column_int64(statement, index);
            *value = v == storedvalue::kBlankSmallIntKey ? QVariant() : QVariant(int(v));
        } else {
            // Negative infinity marks a blank number; it sorts below every other number but is not
            // NULL.
            const double v = sqlite3_column_double(statement, index);
            *value = std::isinf(v) && v < 0 ? QVariant() : QVariant(v);
        }
        return;
    case FieldType::Date:
        *value = storedvalue::fromStored(type, column(statement, index, type));
        return;
    }
    const int size = data ? sqlite3_column_bytes(statement, index) : 0;
    if (size == 0) {
        *value = QVariant(); // NULL or the empty text: an empty field
        return;
    }
    if (value->typeId() != QMetaType::QString)
        *value = QString();
    // No exactness is asked for, so the result suits reading but not looking up a row by its key.
    textcodec::decode(data, size, static_cast<QString*>(value->data()));
}

// Finds out before a write whether it can succeed, so that the message can name the file or the
// folder as the cause. It throws when either refuses and changes nothing itself.
void SqliteConnection::checkWritable() const {
    auto reason = [](const QString& path, int mode) -> QString {
        if (::access(QFile::encodeName(path).constData(), mode) == 0)
            return {};
        return QString::fromLocal8Bit(std::strerror(errno));
    };
    // SQLite opens a file it may not write read-only and says so here.
    if (sqlite3_db_readonly(m_db.get(), "main") == 1) {
        // The system may permit writing although the connection is read-only, for instance when it
        // was opened so; then there is no system error to quote and a fixed text is used.
        const QString why = reason(m_path, W_OK);
        msg::raise(msg::Message::CannotWrite, {m_path, why.isEmpty() ? QStringLiteral("the file is read-only") : why});
    }
    // The rollback journal is created beside the table file, so a writable file is not enough: its
    // folder must allow entries to be made (W_OK) and reached (X_OK).
    if (::access(m_folderName.constData(), W_OK | X_OK) != 0) {
        // Read at once, as a later library call may overwrite errno.
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        msg::raise(msg::Message::CannotWriteFolder, {m_path, m_folder, why});
    }
}

// The reason comes from rc and not from the handle, so it is also right for a failure that the
// engine never saw. The message must be one that takes a path and a reason.
void SqliteConnection::fail(msg::Message message, int rc) const {
    msg::raise(message, {m_path, QString::fromUtf8(sqlite3_errstr(rc))});
}

// Names cannot be bound as parameters, so they are put into the SQL in double quotes with inner
// quotes doubled: a"b becomes "a""b".
QString SqliteConnection::quoted(const QString& identifier) {
    QString q = identifier;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace db
