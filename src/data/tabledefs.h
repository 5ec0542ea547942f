#pragma once
// The five tables as their files declare them: name, fields in the order of the field objects, and
// the number of leading fields that form the key. The field objects (JobTables) and the
// table-creation tool both build on these lists.

#include "platform/db/field.h"

#include <QList>
#include <QString>

namespace jobdata {

struct TableDef {
    QString tableName;          // as the table is opened: "JOB.DB", ..., "JobDesc"
    QList<db::FieldDef> fields; // in the order of the field objects
    int keyCount = 0;           // the first keyCount fields are the key, in this order
};

const TableDef& jobTableDef();     // "JOB.DB": key Job Title, Department, Section
const TableDef& emplJobTableDef(); // "EMPLJOB.DB": key Employee ID, Job Title
const TableDef& jobDescTableDef(); // "JobDesc": key Job Title .. Number (six fields)
const TableDef& jobElemTableDef(); // "JOBELEM.DB": key Section, Sub Section, Number
const TableDef& payTableDef();     // "PAY.DB": key Grade

// All five in the fixed order Job, EmplJob, JobDesc, JobElem, Pay.
const QList<TableDef>& tableDefs();

} // namespace jobdata
