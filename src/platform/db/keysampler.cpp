#include "platform/db/keysampler.h"

#include "platform/db/errors.h"
#include "platform/db/messages.h"

#include <sqlite3.h>

#include <cmath>

namespace db {

namespace {

// Multiplier of the stratum number that places the id looked up within its stratum.
constexpr qint64 kSpread = 7919;

struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() { sqlite3_reset(statement); }
};

} // namespace

KeySampler::KeySampler(SqliteConnection& connection) : m_connection(connection) {}

sqlite3_stmt* KeySampler::statement(sqlite3_stmt*& kept, const QString& sql) {
    if (!kept) {
        kept = m_connection.prepare(sql.toUtf8());
        if (!kept)
            m_connection.fail(msg::Message::CannotRead, sqlite3_extended_errcode(m_connection.handle()));
    }
    return kept;
}

// The name under which SQL reaches the row id: the first of its three names that no column takes.
QString KeySampler::rowIdName() const {
    for (const char* name : {"rowid", "_rowid_", "oid"}) {
        if (m_connection.columnIndex(QLatin1String(name)) < 0)
            return QLatin1String(name);
    }
    throw EDBEngineError(QStringLiteral("Cannot read table: %1 (no row ids)").arg(m_connection.path()));
}

KeySampler::Sample KeySampler::sample(int count) {
    const qint64 version = dataVersion();
    if (version != m_keptVersion || count != m_keptCount) {
        m_kept = takeSample(count);
        m_keptCount = count;
        m_keptVersion = version;
    }
    return m_kept;
}

qint64 KeySampler::dataVersion() {
    sqlite3_stmt* s = statement(m_version, QStringLiteral("PRAGMA data_version"));
    ResetOnExit reset{s};
    const int rc = SqliteConnection::step(s);
    if (rc != SQLITE_ROW)
        m_connection.fail(msg::Message::CannotRead, rc);
    return sqlite3_column_int64(s, 0);
}

KeySampler::Sample KeySampler::takeSample(int count) {
    Q_ASSERT(count >= 2);
    const QString table = SqliteConnection::quoted(m_connection.tableName());
    const QString rowId = rowIdName();
    // Each of the two reads the one end of the row-id tree; min() and max() together would scan it.
    sqlite3_stmt* bounds = statement(m_bounds, QStringLiteral("SELECT (SELECT %2 FROM %1 ORDER BY %2 LIMIT 1), "
                                                              "(SELECT %2 FROM %1 ORDER BY %2 DESC LIMIT 1)")
                                                   .arg(table, rowId));
    qint64 first = 0, last = 0;
    {
        ResetOnExit reset{bounds};
        const int rc = SqliteConnection::step(bounds);
        if (rc != SQLITE_ROW)
            m_connection.fail(msg::Message::CannotRead, rc);
        if (sqlite3_column_type(bounds, 0) == SQLITE_NULL)
            return {};
        first = sqlite3_column_int64(bounds, 0);
        last = sqlite3_column_int64(bounds, 1);
    }

    const auto& columns = m_connection.columns();
    QStringList keyNames;
    for (int k : m_connection.keyColumns())
        keyNames << SqliteConnection::quoted(columns[k].def.name);
    const QString keyList = keyNames.join(QLatin1Char(','));
    // The ids are spread over the file in strata of step ids, one id from each, at a place that
    // varies from stratum to stratum (so that a regular pattern of deleted rows cannot line up
    // with them); each is looked up by id (NOT INDEXED keeps the engine from walking the key index
    // instead) and the few rows found are sorted by key.
    sqlite3_stmt* s =
        statement(m_sample, QStringLiteral("WITH RECURSIVE stratum(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM stratum "
                                           "WHERE i + 1 < ?3) SELECT %3 FROM %1 NOT INDEXED WHERE %2 IN (SELECT ?1 + "
                                           "i * ?2 + (i * %4) % ?2 FROM stratum) ORDER BY %3")
                                .arg(table, rowId, keyList)
                                .arg(kSpread));
    const quint64 spread = quint64(last) - quint64(first); // last >= first; no overflow in unsigned
    const quint64 step = spread < quint64(count) ? 1 : spread / quint64(count) + 1;
    const qint64 strata = qint64(spread / step + 1);
    qint64 probes = 0; // the ids looked up that lie in the file's range
    for (qint64 i = 0; i < strata; ++i)
        probes += quint64(i) * step + quint64(i * kSpread) % step <= spread;
    ResetOnExit reset{s};
    sqlite3_bind_int64(s, 1, first);
    sqlite3_bind_int64(s, 2, qint64(step));
    sqlite3_bind_int64(s, 3, strata);
    Sample sample;
    int rc;
    while ((rc = SqliteConnection::step(s)) == SQLITE_ROW) {
        QVariantList key;
        for (int i = 0; i < keyNames.size(); ++i)
            key.append(SqliteConnection::column(s, i, columns[m_connection.keyColumns()[i]].def.type));
        sample.keys.append(std::move(key));
    }
    if (rc != SQLITE_DONE)
        m_connection.fail(msg::Message::CannotRead, rc);
    // Each id looked up stands for step ids of the file; the share of them that found a row is
    // the share of ids in use.
    const double ids = double(spread) + 1.0;
    sample.rows = std::max<qint64>(qint64(sample.keys.size()),
                                   qint64(std::llround(ids * double(sample.keys.size()) / double(probes))));
    return sample;
}

bool KeySampler::less(const QVariantList& a, const QVariantList& b) {
    const int n = int(m_connection.keyColumns().size());
    Q_ASSERT(a.size() == n && b.size() == n);
    QStringList left, right;
    for (int i = 1; i <= n; ++i) {
        left << QStringLiteral("?%1").arg(i);
        right << QStringLiteral("?%1").arg(n + i);
    }
    sqlite3_stmt* s = statement(
        m_less, QStringLiteral("SELECT (%1) < (%2)").arg(left.join(QLatin1Char(',')), right.join(QLatin1Char(','))));
    ResetOnExit reset{s};
    for (int i = 0; i < n; ++i) {
        SqliteConnection::bind(s, i + 1, a[i]);
        SqliteConnection::bind(s, n + i + 1, b[i]);
    }
    const int rc = SqliteConnection::step(s);
    if (rc != SQLITE_ROW)
        m_connection.fail(msg::Message::CannotRead, rc);
    return sqlite3_column_int(s, 0) != 0;
}

} // namespace db
