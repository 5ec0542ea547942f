/*
 * Checks the five job tables against real table files: their order, names, keys, field objects and
 * data sources, the number ranges some fields accept, the cutting of long titles, and who deletes
 * the objects. The fixture creates empty files from the table definitions in a temporary directory
 * and opens one JobTables on them, so its tests start without records. The member lists at the top
 * tie field objects to positions in their table, which lets one loop compare objects, fields and
 * definitions. The last test needs no files and makes its own owner.
 */
#include "data/jobtables.h"

#include "data/tabledefs.h"
#include "platform/db/errors.h"
#include "platform/db/tablefile.h"
#include "tempdir.h"

#include <QPointer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using jobdata::JobTables;
using Member = db::Field* JobTables::*;

// The field objects of each table in the order of the table's fields.
const std::vector<Member> kJobMembers{
    &JobTables::JobJobTitle,
    &JobTables::JobDepartment,
    &JobTables::JobSection,
    &JobTables::JobGrade,
    &JobTables::JobPeriodofPay,
    &JobTables::JobWeeklyHours,
    &JobTables::JobHolidayentitlementyear,
    &JobTables::JobKeyObjectives,
    &JobTables::JobKeyResponsibilities,
    &JobTables::JobKeyDuties,
    &JobTables::JobPhysicalM,
    &JobTables::JobPhysicalD,
    &JobTables::JobAttainmentsM,
    &JobTables::JobAttainmentsD,
    &JobTables::JobIntelligenceM,
    &JobTables::JobIntelligenceD,
    &JobTables::JobSpecialAptitudesM,
    &JobTables::JobSpecialAptitudesD,
    &JobTables::JobInteresttypesM,
    &JobTables::JobInteresttypesD,
    &JobTables::JobDispositionM,
    &JobTables::JobDispositionD,
    &JobTables::JobCircumstancesM,
    &JobTables::JobCircumstancesD,
    &JobTables::JobNumber,
};
// Entry f is compared with field f of the table, so a field added to or moved in the definition
// needs the same change in its list.
const std::vector<Member> kEmplJobMembers{
    &JobTables::EmplJobEmployeeID,
    &JobTables::EmplJobJobTitle,
    &JobTables::EmplJobDepartment,
    &JobTables::EmplJobSection,
    &JobTables::EmplJobBossSurname,
    &JobTables::EmplJobBossFirstNames,
    &JobTables::EmplJobWorkPhonenumber,
    &JobTables::EmplJobJobstartdate,
    &JobTables::EmplJobJobenddate,
    &JobTables::EmplJobCode,
    &JobTables::EmplJobStatuspointingrade,
    &JobTables::EmplJobChangereason,
    &JobTables::EmplJobLevel,
};
const std::vector<Member> kJobDescMembers{
    &JobTables::JobDescJobTitle,    &JobTables::JobDescDepartment, &JobTables::JobDescSection,
    &JobTables::JobDescElement,     &JobTables::JobDescSubElement, &JobTables::JobDescNumber,
    &JobTables::JobDescDescription, &JobTables::JobDescImportance, &JobTables::JobDescCompanyImportance,
};
const std::vector<Member> kJobElemMembers{
    &JobTables::JobElemSection,
    &JobTables::JobElemSubSection,
    &JobTables::JobElemNumber,
    &JobTables::JobElemDescription,
};
const std::vector<Member> kPayMembers{
    &JobTables::PayGrade,  &JobTables::PayPointsonScale,    &JobTables::PayBottomPay,
    &JobTables::PayTopPay, &JobTables::PayOvertimeRateHour,
};

// Five empty table files made from the definitions, and one set of tables open on them.
class JobTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files have to exist before the second loop opens them, and each table needs its
        // directory before open().
        for (const jobdata::TableDef& def : jobdata::tableDefs())
            db::createTableFile(m_dir.path(), def.tableName, def.fields, def.keyCount);
        for (db::Table* table : t.tables()) {
            table->setDatabaseName(m_dir.path());
            table->open();
        }
    }

    // Members are destroyed from the bottom up: m_owner goes before m_dir and takes the tables
    // with it, so no table is left when the directory object is destroyed.
    testsupport::TempDir m_dir;
    QObject m_owner;
    JobTables t{&m_owner};
};

TEST_F(JobTablesTest, FiveTablesInTheFixedOrderWithTheirDataSources) {
    struct Case {
        const char* tableName;
        db::DataSource* source;
        const std::vector<Member>* members;
        QStringList keys;
    };
    // Row i is matched with t.tables()[i] and tableDefs()[i], so the rows must stay in that order.
    // The names are compared as written, four with an extension and JobDesc without.
    const Case cases[] = {
        {"JOB.DB", t.Jobset, &kJobMembers, {"Job Title", "Department", "Section"}},
        {"EMPLJOB.DB", t.EmplJobSet, &kEmplJobMembers, {"Employee ID", "Job Title"}},
        {"JobDesc",
         t.JobDescSet,
         &kJobDescMembers,
         {"Job Title", "Department", "Section", "Element", "Sub Element", "Number"}},
        {"JOBELEM.DB", t.JobElemset, &kJobElemMembers, {"Section", "Sub Section", "Number"}},
        {"PAY.DB", t.PaySet, &kPayMembers, {"Grade"}},
    };
    const auto tables = t.tables();
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.tableName);
        db::Table* table = tables[i];
        const jobdata::TableDef& def = jobdata::tableDefs()[i];
        EXPECT_EQ(table->tableName(), c.tableName);
        EXPECT_EQ(def.tableName, c.tableName);
        EXPECT_EQ(c.source->dataSet(), table);
        EXPECT_TRUE(table->active());
        EXPECT_TRUE(table->isEmpty());
        EXPECT_EQ(table->keyFieldNames(), c.keys);
        // Each field object is the table's field of its place, as the definition declares it.
        ASSERT_EQ(table->fields().size(), c.members->size());
        // Both sizes are asserted, not just expected, because the loop below indexes fields and
        // definitions by the length of the member list.
        ASSERT_EQ(def.fields.size(), qsizetype(c.members->size()));
        for (std::size_t f = 0; f < c.members->size(); ++f) {
            SCOPED_TRACE(def.fields[f].name.toStdString());
            // The subscript binds first and picks the member pointer, which t.* then resolves to
            // the field object. Comparing addresses shows that it is the same object, not an equal
            // one.
            EXPECT_EQ(t.*(*c.members)[f], table->fields()[f].get());
            EXPECT_EQ(table->fields()[f]->def(), def.fields[f]);
        }
    }
}

TEST_F(JobTablesTest, NumberLimitsOfElementsEntriesAndJobs) {
    t.JobElem->append();
    // Both ends of the range are accepted; 999 stays in the field for the check after the
    // refusals.
    for (int value : {1, 999}) {
        t.JobElemNumber->setAsInteger(value);
        EXPECT_EQ(t.JobElemNumber->asInteger(), value);
    }
    struct Refusal {
        const char* name;
        std::function<void()> write;
        const char* message;
    };
    t.JobDesc->append();
    t.Job->append();
    // The lambdas run only in the loop below, when the records appended above are there to be
    // written to. Each refused value lies one step outside its range, and 1000 is tried as a
    // number and as text.
    const Refusal refusals[] = {
        {"element 0", [&] { t.JobElemNumber->setAsInteger(0); },
         "0 is not a valid value for field 'Number'. The allowed range is 1 to 999"},
        {"element 1000", [&] { t.JobElemNumber->setAsInteger(1000); },
         "1000 is not a valid value for field 'Number'. The allowed range is 1 to 999"},
        {"element 1000 as text", [&] { t.JobElemNumber->setAsString("1000"); },
         "1000 is not a valid value for field 'Number'. The allowed range is 1 to 999"},
        {"entry 32768", [&] { t.JobDescNumber->setAsInteger(32768); },
         "32768 is not a valid value for field 'Number'. The allowed range is -32768 to 32767"},
        {"job -32769", [&] { t.JobNumber->setAsInteger(-32769); },
         "-32769 is not a valid value for field 'Number'. The allowed range is -32768 to 32767"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        try {
            r.write();
            // Reached only if the write went through; an exception of another type leaves the loop
            // and fails the test.
            ADD_FAILURE() << "no exception";
        } catch (const db::EDatabaseError& e) {
            EXPECT_EQ(e.message(), r.message);
        }
    }
    // The last accepted value is still there, so the refused writes left the field as it was.
    EXPECT_EQ(t.JobElemNumber->asInteger(), 999);
    // Entries and jobs take the whole small-integer range, ratings too.
    for (db::Field* field : {t.JobDescNumber, t.JobNumber, t.JobDescImportance, t.JobDescCompanyImportance}) {
        SCOPED_TRACE(field->fieldName().toStdString());
        field->setAsInteger(-32768);
        field->setAsInteger(32767);
        EXPECT_EQ(field->asInteger(), 32767);
    }
}

TEST_F(JobTablesTest, LongJobTitleIsStoredAndFoundByItsFirst30Characters) {
    const QString title35 = "Senior Assistant Payroll Supervisor";
    ASSERT_EQ(title35.size(), 35);
    t.Job->append();
    t.JobJobTitle->setAsString("Accounts Assistant");
    t.JobDepartment->setAsString("Accounts");
    t.Job->post();
    t.Job->append();
    t.JobJobTitle->setAsString(title35);
    t.JobDepartment->setAsString("Accounts");
    t.Job->post();
    EXPECT_EQ(t.JobJobTitle->asString(), title35.left(30));
    // Leaves the record with the long title, so that findKey has to move back to it. The key holds
    // all 35 characters and a blank section, and still matches the stored title, which lost its
    // last five, "visor".
    t.Job->first();
    EXPECT_TRUE(t.Job->findKey({title35, "Accounts", ""}));
    EXPECT_EQ(t.JobJobTitle->asString(), "Senior Assistant Payroll Super");
}

TEST(JobTables, OwnerDeletesTablesAndDataSources) {
    auto* owner = new QObject;
    JobTables t(owner);
    // t keeps plain pointers that dangle once the owner is deleted, so the checks after that use
    // QPointers, which turn null when their object is destroyed.
    QPointer<db::Table> pay = t.Pay;
    QPointer<db::DataSource> paySet = t.PaySet;
    EXPECT_EQ(pay->parent(), owner);
    EXPECT_EQ(paySet->parent(), owner);
    EXPECT_FALSE(pay->active());
    delete owner;
    EXPECT_TRUE(pay.isNull());
    EXPECT_TRUE(paySet.isNull());
}

} // namespace
