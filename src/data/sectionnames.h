#pragma once
// The 27 section names that sort the element library and the job-description entries: nine
// categories times three kinds. A section name is the category followed by its kind's suffix.

#include <QList>
#include <QString>
#include <QStringList>

namespace jobdata {

enum class SectionKind { Objectives, Responsibility, Duties };

struct SectionKindInfo {
    SectionKind kind;
    QString name;   // "Objectives", "Responsibility", "Duties"
    QString page;   // the editor page of the kind: "Key Objectives", "Key Responsibilities", "Key Duties"
    QString suffix; // " Objectives", " Responsibility", " Duties" (with the leading blank)
};

// The three kinds in their order.
const QList<SectionKindInfo>& sectionKinds();
const SectionKindInfo& sectionKind(SectionKind kind);

// The nine categories in their order: the six resources under the job's control, then the three
// accountable people.
const QStringList& sectionCategories();
const QStringList& resourceCategories();       // "People" .. "Other"
const QStringList& accountabilityCategories(); // "Supervisor", "Internal", "External"

// category + the kind's suffix; "People" and Responsibility give "People Responsibility".
QString sectionName(const QString& category, SectionKind kind);
// The 27 names, categories in their order and within each the kinds in theirs.
const QStringList& sectionNames();
// True for exactly the 27 names: same characters, same case, no blanks trimmed.
bool isSectionName(const QString& text);

} // namespace jobdata
