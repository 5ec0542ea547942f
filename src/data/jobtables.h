#pragma once
// The five tables of the module with their data sources and field objects, under the names by which
// the editor and its dialogs reach them. The editor window owns one set (it can derive from
// JobTables or hold one); each field object is made from the table definitions (tabledefs.h).

#include "data/tabledefs.h"
#include "platform/db/datasource.h"
#include "platform/db/field.h"
#include "platform/db/table.h"

#include <QObject>
#include <array>

namespace jobdata {

// Limits of an element's "Number": the item number within section and sub section.
inline constexpr int kJobElemNumberMin = 1;
inline constexpr int kJobElemNumberMax = 999;

// A closed table named and with one field object per field as def gives them, and its data source
// bound to it (*source); both children of owner, which deletes them (the data source first).
db::Table* makeTable(QObject* owner, const TableDef& def, db::DataSource** source);

struct JobTables {
    // Creates the tables (closed, table names set, every field object added), their data sources
    // bound to them, all as children of owner, which deletes them. Database name and read-only mode
    // are left for the caller to set before opening.
    explicit JobTables(QObject* owner);
    JobTables(const JobTables&) = delete;
    JobTables& operator=(const JobTables&) = delete;

    // The five tables in the fixed order Job, EmplJob, JobDesc, JobElem, Pay.
    std::array<db::Table*, 5> tables() const { return {Job, EmplJob, JobDesc, JobElem, Pay}; }

    // The first number at or above from that no stored element of this section and sub section
    // holds: one range read of the element table, which neither moves nor touches its pending
    // row. Beyond kJobElemNumberMax when every number from from up is taken (the field then refuses
    // it with its range message).
    int firstFreeElementNumber(const QString& section, const QString& subSection, int from) const;

    // "JOB.DB"
    db::Table* Job;
    db::DataSource* Jobset;
    db::Field* JobJobTitle;
    db::Field* JobDepartment;
    db::Field* JobSection;
    db::Field* JobGrade;
    db::Field* JobPeriodofPay;
    db::Field* JobWeeklyHours;
    db::Field* JobHolidayentitlementyear;
    db::Field* JobKeyObjectives;
    db::Field* JobKeyResponsibilities;
    db::Field* JobKeyDuties;
    db::Field* JobPhysicalM;
    db::Field* JobPhysicalD;
    db::Field* JobAttainmentsM;
    db::Field* JobAttainmentsD;
    db::Field* JobIntelligenceM;
    db::Field* JobIntelligenceD;
    db::Field* JobSpecialAptitudesM;
    db::Field* JobSpecialAptitudesD;
    db::Field* JobInteresttypesM;
    db::Field* JobInteresttypesD;
    db::Field* JobDispositionM;
    db::Field* JobDispositionD;
    db::Field* JobCircumstancesM;
    db::Field* JobCircumstancesD;
    db::Field* JobNumber;

    // "EMPLJOB.DB"
    db::Table* EmplJob;
    db::DataSource* EmplJobSet;
    db::Field* EmplJobEmployeeID;
    db::Field* EmplJobJobTitle;
    db::Field* EmplJobDepartment;
    db::Field* EmplJobSection;
    db::Field* EmplJobBossSurname;
    db::Field* EmplJobBossFirstNames;
    db::Field* EmplJobWorkPhonenumber;
    db::Field* EmplJobJobstartdate;
    db::Field* EmplJobJobenddate;
    db::Field* EmplJobCode;
    db::Field* EmplJobStatuspointingrade;
    db::Field* EmplJobChangereason;
    db::Field* EmplJobLevel;

    // "JobDesc"
    db::Table* JobDesc;
    db::DataSource* JobDescSet;
    db::Field* JobDescJobTitle;
    db::Field* JobDescDepartment;
    db::Field* JobDescSection;
    db::Field* JobDescElement;
    db::Field* JobDescSubElement;
    db::Field* JobDescNumber;
    db::Field* JobDescDescription;
    db::Field* JobDescImportance;
    db::Field* JobDescCompanyImportance;

    // "JOBELEM.DB"
    db::Table* JobElem;
    db::DataSource* JobElemset;
    db::Field* JobElemSection;
    db::Field* JobElemSubSection;
    db::Field* JobElemNumber; // limits kJobElemNumberMin to kJobElemNumberMax
    db::Field* JobElemDescription;

    // "PAY.DB"
    db::Table* Pay;
    db::DataSource* PaySet;
    db::Field* PayGrade;
    db::Field* PayPointsonScale;
    db::Field* PayBottomPay;
    db::Field* PayTopPay;
    db::Field* PayOvertimeRateHour;
};

} // namespace jobdata
