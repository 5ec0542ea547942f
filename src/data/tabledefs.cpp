/*
 * Describes the five tables as data: a table name, a list of fields and the number of leading
 * fields that form the key. Small helpers build one field description per type, and each table
 * function keeps its definition in a static that is built on the first call and shared by
 * reference afterwards. The last function gathers the definitions into one list. Position matters
 * as well as content, since the key is given just as a count.
 */
#include "data/tabledefs.h"

namespace jobdata {
namespace {

using db::FieldDef;
using db::FieldType;

FieldDef text(const char* name, int size) { return {QString::fromLatin1(name), FieldType::Text, size}; }
// The size is 0 because this type takes no size argument here; the same holds for floating,
// currency and date.
FieldDef smallInt(const char* name) { return {QString::fromLatin1(name), FieldType::SmallInt, 0}; }
FieldDef floating(const char* name) { return {QString::fromLatin1(name), FieldType::Float, 0}; }
FieldDef currency(const char* name) { return {QString::fromLatin1(name), FieldType::Currency, 0}; }
FieldDef date(const char* name) { return {QString::fromLatin1(name), FieldType::Date, 0}; }
FieldDef memo(const char* name, int size) { return {QString::fromLatin1(name), FieldType::Memo, size}; }

} // namespace

// The key count of 3 takes in Job Title, Department and Section; a field inserted before Section
// would push Section out of the key.
const TableDef& jobTableDef() {
    static const TableDef def{QStringLiteral("JOB.DB"),
                              {
                                  text("Job Title", 30),
                                  text("Department", 30),
                                  text("Section", 30),
                                  text("Grade", 4),
                                  text("Period of Pay", 1),
                                  floating("Weekly Hours"),
                                  floating("Holiday entitlement/year"),
                                  memo("Key Objectives", 8),
                                  memo("Key Responsibilities", 8),
                                  memo("Key Duties", 8),
                                  memo("Physical - M", 8),
                                  memo("Physical - D", 8),
                                  memo("Attainments - M", 8),
                                  memo("Attainments - D", 8),
                                  memo("Intelligence - M", 8),
                                  memo("Intelligence - D", 8),
                                  memo("Special Aptitudes - M", 8),
                                  memo("Special Aptitudes - D", 8),
                                  memo("Interest types - M", 8),
                                  memo("Interest types - D", 8),
                                  memo("Disposition - M", 8),
                                  memo("Disposition - D", 8),
                                  memo("Circumstances - M", 8),
                                  memo("Circumstances - D", 8),
                                  smallInt("Number"),
                              },
                              3};
    return def;
}

// Job Title, Department and Section have the size 30 they have in JOB.DB, so a job's values fit
// unchanged. The key stops after Job Title, which leaves Department and Section as ordinary fields
// in this table.
const TableDef& emplJobTableDef() {
    static const TableDef def{QStringLiteral("EMPLJOB.DB"),
                              {
                                  text("Employee ID", 9),
                                  text("Job Title", 30),
                                  text("Department", 30),
                                  text("Section", 30),
                                  text("Boss Surname", 25),
                                  text("Boss First Names", 35),
                                  text("Work Phone number", 15),
                                  date("Job start date"),
                                  date("Job end date"),
                                  text("Code", 2),
                                  smallInt("Status point in grade"),
                                  memo("Change reason", 8),
                                  smallInt("Level"),
                              },
                              2};
    return def;
}

// The key starts with the three key fields of JOB.DB, at the same sizes, and adds Element, Sub
// Element and Number to tell the entries of one job apart.
const TableDef& jobDescTableDef() {
    static const TableDef def{QStringLiteral("JobDesc"),
                              {
                                  text("Job Title", 30),
                                  text("Department", 30),
                                  text("Section", 30),
                                  text("Element", 35),
                                  text("Sub Element", 25),
                                  smallInt("Number"),
                                  memo("Description", 12),
                                  smallInt("Importance"),
                                  smallInt("Company Importance"),
                              },
                              6};
    return def;
}

// Section and Sub Section have the sizes 35 and 25 of Element and Sub Element in JobDesc. The
// longest name from sectionNames(), "Information Responsibility", has 26 characters: it fits in 35
// but not in 25.
const TableDef& jobElemTableDef() {
    static const TableDef def{QStringLiteral("JOBELEM.DB"),
                              {
                                  text("Section", 35),
                                  text("Sub Section", 25),
                                  smallInt("Number"),
                                  memo("Description", 8),
                              },
                              3};
    return def;
}

// Grade has size 4 here and in JOB.DB; change the two together, or a grade may be too long for one
// of them.
const TableDef& payTableDef() {
    static const TableDef def{QStringLiteral("PAY.DB"),
                              {
                                  text("Grade", 4),
                                  smallInt("Points on Scale"),
                                  currency("Bottom Pay"),
                                  currency("Top Pay"),
                                  currency("Overtime Rate/Hour"),
                              },
                              1};
    return def;
}

const QList<TableDef>& tableDefs() {
    // The list holds copies made on the first call, in the order that JobTables::tables() uses, so
    // index 3 is JobElem in both.
    static const QList<TableDef> defs{jobTableDef(), emplJobTableDef(), jobDescTableDef(), jobElemTableDef(),
                                      payTableDef()};
    return defs;
}

} // namespace jobdata
