#pragma once
// The read-only connection behind a LookupCursor, with what it needs to turn rows into texts and
// typed values into keys. Private to the data layer.

#include "platform/db/keysampler.h"
#include "platform/db/tablestorage.h"

#include <QList>

namespace db {

class LookupStorage {
public:
    struct KeyField {
        FieldDef def;
        int min = 0;
        int max = 0;
    };

    // Opens path read-only; shownDefs are the requested fields, found there by name.
    LookupStorage(const QString& path, const QList<FieldDef>& shownDefs, const QList<KeyField>& keys);

    TableStorage storage;
    QList<FieldDef> shown; // the requested fields; rows hold them first, in this order
    QList<KeyField> keys;  // the key fields, in key order, for converting typed values
    KeySampler sampler{storage.connection()};
};

} // namespace db
