/*
 * Fills the tables of a data directory with a small, consistent set of demo rows taken from the
 * constant arrays below. The arrays refer to one another: a job names a pay grade, an element
 * names a job by title and number, and an entry names a job and points to an element by its index.
 * writeSampleData opens the tables, appends the rows array by array through the field objects and
 * closes the tables again. The compiler does not check these links, so a change to one array may
 * need a matching change in another.
 */
#include "tables/sampledata.h"

#include "data/jobtables.h"

#include <QObject>

namespace tools {
namespace {

// The members are filled by position from kPayGrades, so their order must match the columns there.
struct PayGrade {
    const char* grade;
    int points;
    double bottom;
    double top;
    double overtime;
};

// Each grade used in kJobs needs a row here. Neighbouring pay ranges may overlap: A1 ends at 13200
// and A2 starts at 13000.
const PayGrade kPayGrades[] = {
    {"A1", 4, 11500.00, 13200.00, 8.75},  {"A2", 5, 13000.00, 15400.00, 10.20}, {"B1", 6, 15500.00, 19800.00, 12.40},
    {"B2", 6, 19500.00, 24600.00, 15.10}, {"C1", 8, 24000.00, 33500.00, 0.00},  {"M1", 10, 32000.00, 46000.00, 0.00},
};

// One requirement text: the job's field object and its text.
using SpecField = db::Field* jobdata::JobTables::*;
// The field is a pointer to a member, so the constant table can name a field object before any
// JobTables exists. A null field marks an unused place.
struct Requirement {
    SpecField field = nullptr;
    const char* text = nullptr;
};

// Title, department and section together identify a job, as the title alone may occur more than
// once.
struct Job {
    const char* title;
    const char* department;
    const char* section;
    const char* grade;
    // One of the letters D, M, Y and P, which the test of the sample data accepts.
    const char* periodOfPay;
    double weeklyHours;
    double holidays;
    // Tells jobs of the same title apart: the Payroll Clerk is 1 in the Head Office and 2 in the
    // Northern Branch. Elements refer to a job by its title and this number.
    int number;
    // Holds five texts at most, and the first Payroll Clerk uses all five. A job written with {}
    // gets five null fields and so no requirement texts.
    Requirement personSpec[5]; // unused places have no field
};

using T = jobdata::JobTables;

// When adding a job, use a grade from kPayGrades, and a new number if the title is here already.
// Lines within a text are separated by \r\n.
const Job kJobs[] = {
    {"Payroll Clerk",
     "Accounts",
     "Head Office",
     "A2",
     "M",
     37.5,
     25,
     1,
     {{&T::JobAttainmentsM, "GCSE Mathematics or equivalent.\r\nTwo years' experience of a computerised payroll."},
      {&T::JobAttainmentsD, "Certificate in payroll administration."},
      {&T::JobIntelligenceM, "Accurate with figures; notices errors in long columns of numbers."},
      {&T::JobDispositionM, "Discreet: handles confidential pay details every day."},
      {&T::JobCircumstancesD, "Able to work extra hours in the last week of the month."}}},
    {"Payroll Clerk", "Accounts", "Northern Branch", "A2", "M", 37.5, 25, 2, {}},
    {"Accounts Assistant",
     "Accounts",
     "Head Office",
     "A1",
     "M",
     37.5,
     23,
     1,
     {{&T::JobAttainmentsM, "Good standard of numeracy; keyboard skills."}}},
    {"Financial Controller",
     "Accounts",
     "Head Office",
     "M1",
     "Y",
     40,
     30,
     1,
     {{&T::JobAttainmentsM, "Qualified accountant with five years' post-qualification experience."},
      {&T::JobSpecialAptitudesM, "Explains financial results clearly to managers without an accounting background."},
      {&T::JobDispositionD, "Calm under the pressure of reporting deadlines."}}},
    {"Personnel Officer",
     "Personnel",
     "Head Office",
     "B2",
     "M",
     37.5,
     27,
     1,
     {{&T::JobAttainmentsM, "Professional qualification in personnel management."},
      {&T::JobSpecialAptitudesM, "Skilled interviewer."},
      {&T::JobInteresttypesD, "Interest in training and developing people."}}},
    {"Training Co-ordinator", "Personnel", "Head Office", "B1", "M", 35, 25, 1, {}},
    {"Sales Representative",
     "Sales",
     "Northern Region",
     "B1",
     "M",
     40,
     25,
     1,
     {{&T::JobCircumstancesM, "Full driving licence.\r\nWilling to stay away from home two nights a week."},
      {&T::JobDispositionM, "Outgoing; keeps going after a refusal."},
      {&T::JobInteresttypesD, "Enjoys meeting people and negotiating."}}},
    {"Sales Representative", "Sales", "Southern Region", "B1", "M", 40, 25, 2, {}},
    {"Sales Manager", "Sales", "Head Office", "C1", "Y", 40, 28, 1, {}},
    {"Storekeeper",
     "Warehouse",
     "Distribution Centre",
     "A2",
     "D",
     39,
     22,
     1,
     {{&T::JobPhysicalM, "Able to lift loads of up to 20 kg."}}},
    {"Forklift Driver",
     "Warehouse",
     "Distribution Centre",
     "A1",
     "D",
     39,
     22,
     1,
     {{&T::JobPhysicalM, "Good eyesight (glasses allowed) and hearing."},
      {&T::JobAttainmentsM, "Valid counterbalance lift-truck licence."}}},
    {"Maintenance Electrician",
     "Maintenance",
     "Works",
     "B1",
     "P",
     39,
     24,
     1,
     {{&T::JobAttainmentsM, "Time-served electrician with a recognised apprenticeship."},
      {&T::JobCircumstancesM, "Takes a turn on the call-out rota."}}},
    {"Receptionist", "Administration", "Head Office", "A1", "M", 30, 21, 1, {}},
};

// An element of the library, written for one job: its sub section is the job's title, its number
// the job's number.
struct Element {
    const char* section;
    const char* subSection;
    // Must be the number of a job in kJobs whose title is subSection.
    int number;
    const char* description;
};

// kEntries refers to these rows by position, counted from 0, so add new elements at the end. A row
// inserted in front of "External Objectives", now index 8, would make the sales entries point to
// the wrong texts.
const Element kElements[] = {
    {"Internal Objectives", "Payroll Clerk", 1, "Every employee is paid correctly and on time."},
    {"Money Responsibility", "Payroll Clerk", 1, "Accountable for the correct payment of about 400 staff."},
    {"Money Duties", "Payroll Clerk", 1,
     "Calculates weekly and monthly pay, overtime and deductions from the approved time sheets."},
    {"Information Duties", "Payroll Clerk", 1,
     "Keeps the payroll records up to date.\r\nAnswers employees' questions about their pay."},
    {"Money Objectives", "Financial Controller", 1,
     "The monthly accounts are ready within five working days of the month end."},
    {"People Responsibility", "Financial Controller", 1, "Manages the accounts team of six."},
    {"Supervisor Responsibility", "Financial Controller", 1,
     "Reports to the managing director on the financial position of the company."},
    {"People Duties", "Personnel Officer", 1, "Organises recruitment, from the advertisement to the offer letter."},
    {"External Objectives", "Sales Representative", 1, "Meets the regional sales target agreed each year."},
    {"Equipment Responsibility", "Sales Representative", 1, "Keeps the company car and the sample kit in good order."},
    {"External Duties", "Sales Representative", 1,
     "Visits every customer in the region at least once a quarter and opens new accounts."},
    {"Buildings Duties", "Storekeeper", 1, "Keeps the stores tidy, secure and free of obstructions."},
    {"Equipment Duties", "Forklift Driver", 1,
     "Carries out the daily safety check of the truck before use and reports any fault."},
    {"Other Objectives", "Receptionist", 1, "Visitors are greeted at once and taken to the right person."},
};

// A rated entry: the job (title, department, section), the element (by index in kElements).
struct Entry {
    const char* title;
    const char* department;
    const char* section;
    // Used as an index without a range check, so it must be from 0 to the last row of kElements.
    int element;
    // This rating and the next one are from 0 to 100, both ends included.
    int importance;
    int companyImportance;
};

// The element's sub section and number must fit the job named here. Elements 8 to 10 carry number
// 1, so they belong to the Sales Representative of the Northern Region and not to the one of the
// Southern Region, who has number 2.
const Entry kEntries[] = {
    {"Payroll Clerk", "Accounts", "Head Office", 0, 90, 85},
    {"Payroll Clerk", "Accounts", "Head Office", 1, 80, 70},
    {"Payroll Clerk", "Accounts", "Head Office", 2, 95, 75},
    {"Payroll Clerk", "Accounts", "Head Office", 3, 60, 50},
    {"Financial Controller", "Accounts", "Head Office", 4, 90, 95},
    {"Financial Controller", "Accounts", "Head Office", 5, 70, 60},
    {"Financial Controller", "Accounts", "Head Office", 6, 85, 90},
    {"Sales Representative", "Sales", "Northern Region", 8, 95, 90},
    {"Sales Representative", "Sales", "Northern Region", 9, 40, 30},
    {"Sales Representative", "Sales", "Northern Region", 10, 80, 70},
};

// Reads one byte as one character, so the texts above must stay within Latin-1; a UTF-8 accented
// letter would come out as two characters.
QString latin1(const char* text) { return QString::fromLatin1(text); }

} // namespace

// The rows go in by dependency: grades, then jobs, then elements, then entries, so each row refers
// only to rows posted before it. The employee job table is opened with the others but gets no
// rows.
void writeSampleData(const QString& directory) {
    // Declared before the tables so that it outlives them.
    QObject owner;
    jobdata::JobTables t(&owner);
    for (db::Table* table : t.tables()) {
        table->setDatabaseName(directory);
        table->open();
    }

    for (const PayGrade& p : kPayGrades) {
        // Starts a new row; the values set below belong to it until post() stores it. The other
        // loops follow the same pattern.
        t.Pay->append();
        t.PayGrade->setAsString(latin1(p.grade));
        t.PayPointsonScale->setAsInteger(p.points);
        t.PayBottomPay->setAsFloat(p.bottom);
        t.PayTopPay->setAsFloat(p.top);
        t.PayOvertimeRateHour->setAsFloat(p.overtime);
        t.Pay->post();
    }

    for (const Job& j : kJobs) {
        t.Job->append();
        t.JobJobTitle->setAsString(latin1(j.title));
        t.JobDepartment->setAsString(latin1(j.department));
        t.JobSection->setAsString(latin1(j.section));
        t.JobGrade->setAsString(latin1(j.grade));
        t.JobPeriodofPay->setAsString(latin1(j.periodOfPay));
        t.JobWeeklyHours->setAsFloat(j.weeklyHours);
        t.JobHolidayentitlementyear->setAsFloat(j.holidays);
        t.JobNumber->setAsInteger(j.number);
        // Sets just the texts this job has, each through the member pointer stored with it. For
        // the Storekeeper the first place resolves to t.JobPhysicalM and the other four are
        // skipped, which leaves those fields as append() made them.
        for (const Requirement& r : j.personSpec)
            if (r.field)
                (t.*r.field)->setAsString(latin1(r.text));
        t.Job->post();
    }

    for (const Element& e : kElements) {
        t.JobElem->append();
        t.JobElemSection->setAsString(latin1(e.section));
        t.JobElemSubSection->setAsString(latin1(e.subSection));
        t.JobElemNumber->setAsInteger(e.number);
        t.JobElemDescription->setAsString(latin1(e.description));
        t.JobElem->post();
    }

    for (const Entry& d : kEntries) {
        // An entry stores only the index, and the element supplies the rest. Index 8 gives
        // "External Objectives", "Sales Representative", number 1 and the text about the regional
        // sales target.
        const Element& e = kElements[d.element];
        t.JobDesc->append();
        t.JobDescJobTitle->setAsString(latin1(d.title));
        t.JobDescDepartment->setAsString(latin1(d.department));
        t.JobDescSection->setAsString(latin1(d.section));
        t.JobDescElement->setAsString(latin1(e.section));
        t.JobDescSubElement->setAsString(latin1(e.subSection));
        // The element's number is also the job's number here, so the entry can be matched to both
        // rows.
        t.JobDescNumber->setAsInteger(e.number);
        // The text is copied into the entry's own row, where it must equal the element's text.
        t.JobDescDescription->setAsString(latin1(e.description));
        t.JobDescImportance->setAsInteger(d.importance);
        t.JobDescCompanyImportance->setAsInteger(d.companyImportance);
        t.JobDesc->post();
    }

    // Reached only after all rows have been posted, since an exception above leaves the function
    // first.
    for (db::Table* table : t.tables())
        table->close();
}

} // namespace tools
