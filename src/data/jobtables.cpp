/*
 * Builds the job data's five tables, each with a data source, and keeps pointers to their fields.
 * makeTable creates a table and its source from a definition, and the constructor then looks the
 * fields up by name in that table. The column names written here must therefore agree with the
 * definitions. firstFreeElementNumber works on the job element table made this way and reads its
 * rows without changing them.
 */
#include "data/jobtables.h"

#include "data/tabledefs.h"

namespace jobdata {
namespace {

db::Field* field(const db::Table* table, const char* name) { return table->fieldByName(QString::fromLatin1(name)); }

} // namespace

// The data source is created first so that the owner, deleting its children in order, unbinds it
// before the table goes.
db::Table* makeTable(QObject* owner, const TableDef& def, db::DataSource** source) {
    *source = new db::DataSource(owner);
    auto* table = new db::Table(owner);
    table->setTableName(def.tableName);
    for (const db::FieldDef& field : def.fields)
        table->addField(field.name, field.type, field.size);
    (*source)->setDataSet(table);
    return table;
}

// In each block makeTable comes first, since it sets the table pointer and adds the fields that
// the lookups after it ask for. The strings keep the blanks and punctuation that the member names
// drop: "Holiday entitlement/year" goes to JobHolidayentitlementyear.
JobTables::JobTables(QObject* owner) {
    Job = makeTable(owner, jobTableDef(), &Jobset);
    JobJobTitle = field(Job, "Job Title");
    JobDepartment = field(Job, "Department");
    JobSection = field(Job, "Section");
    JobGrade = field(Job, "Grade");
    JobPeriodofPay = field(Job, "Period of Pay");
    JobWeeklyHours = field(Job, "Weekly Hours");
    JobHolidayentitlementyear = field(Job, "Holiday entitlement/year");
    JobKeyObjectives = field(Job, "Key Objectives");
    JobKeyResponsibilities = field(Job, "Key Responsibilities");
    JobKeyDuties = field(Job, "Key Duties");
    JobPhysicalM = field(Job, "Physical - M");
    JobPhysicalD = field(Job, "Physical - D");
    JobAttainmentsM = field(Job, "Attainments - M");
    JobAttainmentsD = field(Job, "Attainments - D");
    JobIntelligenceM = field(Job, "Intelligence - M");
    JobIntelligenceD = field(Job, "Intelligence - D");
    JobSpecialAptitudesM = field(Job, "Special Aptitudes - M");
    JobSpecialAptitudesD = field(Job, "Special Aptitudes - D");
    JobInteresttypesM = field(Job, "Interest types - M");
    JobInteresttypesD = field(Job, "Interest types - D");
    JobDispositionM = field(Job, "Disposition - M");
    JobDispositionD = field(Job, "Disposition - D");
    JobCircumstancesM = field(Job, "Circumstances - M");
    JobCircumstancesD = field(Job, "Circumstances - D");
    JobNumber = field(Job, "Number");

    EmplJob = makeTable(owner, emplJobTableDef(), &EmplJobSet);
    EmplJobEmployeeID = field(EmplJob, "Employee ID");
    EmplJobJobTitle = field(EmplJob, "Job Title");
    EmplJobDepartment = field(EmplJob, "Department");
    EmplJobSection = field(EmplJob, "Section");
    EmplJobBossSurname = field(EmplJob, "Boss Surname");
    EmplJobBossFirstNames = field(EmplJob, "Boss First Names");
    EmplJobWorkPhonenumber = field(EmplJob, "Work Phone number");
    EmplJobJobstartdate = field(EmplJob, "Job start date");
    EmplJobJobenddate = field(EmplJob, "Job end date");
    EmplJobCode = field(EmplJob, "Code");
    EmplJobStatuspointingrade = field(EmplJob, "Status point in grade");
    EmplJobChangereason = field(EmplJob, "Change reason");
    EmplJobLevel = field(EmplJob, "Level");

    JobDesc = makeTable(owner, jobDescTableDef(), &JobDescSet);
    JobDescJobTitle = field(JobDesc, "Job Title");
    JobDescDepartment = field(JobDesc, "Department");
    JobDescSection = field(JobDesc, "Section");
    JobDescElement = field(JobDesc, "Element");
    JobDescSubElement = field(JobDesc, "Sub Element");
    JobDescNumber = field(JobDesc, "Number");
    JobDescDescription = field(JobDesc, "Description");
    JobDescImportance = field(JobDesc, "Importance");
    JobDescCompanyImportance = field(JobDesc, "Company Importance");

    JobElem = makeTable(owner, jobElemTableDef(), &JobElemset);
    JobElemSection = field(JobElem, "Section");
    JobElemSubSection = field(JobElem, "Sub Section");
    JobElemNumber = field(JobElem, "Number");
    // makeTable passes on only name, type and size from the definition, so the limits are set
    // here, on the field itself.
    JobElemNumber->setMinValue(kJobElemNumberMin);
    JobElemNumber->setMaxValue(kJobElemNumberMax);
    JobElemDescription = field(JobElem, "Description");

    Pay = makeTable(owner, payTableDef(), &PaySet);
    PayGrade = field(Pay, "Grade");
    PayPointsonScale = field(Pay, "Points on Scale");
    PayBottomPay = field(Pay, "Bottom Pay");
    PayTopPay = field(Pay, "Top Pay");
    PayOvertimeRateHour = field(Pay, "Overtime Rate/Hour");
}

int JobTables::firstFreeElementNumber(const QString& section, const QString& subSection, int from) const {
    // The numbers come in rising order; each one that is the candidate pushes it up by one.
    int number = from;
    // Stored numbers 1, 2, 4 with from 1 give 3: 1 and 2 each push the candidate up, and 4 does
    // not equal it. Duplicates do no harm, as in 1, 1, 2 the second 1 is already below the
    // candidate. Out of order it would fail: 2, 1 would give 2, which is taken.
    JobElem->forEachInRange({section, subSection}, *JobElemNumber, [&](const QVariant& stored) {
        // A null converts to 0, so without the first test an unnumbered row would count as number
        // 0.
        if (!stored.isNull() && stored.toInt() == number)
            ++number;
    });
    // Still equal to from when the range has no rows or none holds that number.
    return number;
}

} // namespace jobdata
