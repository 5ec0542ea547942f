/*
 * Builds the table layout and row texts purely from worker and number, so a reader can recompute
 * any expected row without hearing from the process that posted it.
 */
#include "postrow.h"

namespace dbprocess {

QList<db::FieldDef> postTableFields() {
    return {{"Worker", db::FieldType::Text, 12},
            {"Seq", db::FieldType::SmallInt, 0},
            {"Title", db::FieldType::Text, 40},
            {"Notes", db::FieldType::Memo, 8}};
}

QString titleFor(const QString& worker, int seq) { return QStringLiteral("%1 row %2").arg(worker).arg(seq); }

QString notesFor(const QString& worker, int seq) {
    const QString line = QStringLiteral("%1/%2: the quick brown fox jumps over the lazy dog\r\n").arg(worker).arg(seq);
    QString notes;
    // Whole lines are appended, so the result is at least 6000 characters and passes that by less
    // than one line.
    while (notes.size() < 6000)
        notes += line;
    return notes;
}

} // namespace dbprocess
