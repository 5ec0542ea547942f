/*
 * Supplies the fixed vocabulary of kinds, categories and section names. Each list is a
 * function-local static, built on the first call and returned by reference, so one list can be
 * built from another without depending on initialization order. The names come from combining the
 * category list with the kind list, and the check for a valid name searches that result.
 */
#include "data/sectionnames.h"

namespace jobdata {

const QList<SectionKindInfo>& sectionKinds() {
    static const QList<SectionKindInfo> kinds{
        {SectionKind::Objectives, QStringLiteral("Objectives"), QStringLiteral("Key Objectives"),
         QStringLiteral(" Objectives")},
        // The suffix is singular although the page is not.
        {SectionKind::Responsibility, QStringLiteral("Responsibility"), QStringLiteral("Key Responsibilities"),
         QStringLiteral(" Responsibility")},
        {SectionKind::Duties, QStringLiteral("Duties"), QStringLiteral("Key Duties"), QStringLiteral(" Duties")},
    };
    return kinds;
}

// The enum value is the index into the list: Duties is 2 and picks the third entry. Entries in
// sectionKinds() must therefore stay in enum order.
const SectionKindInfo& sectionKind(SectionKind kind) { return sectionKinds()[static_cast<int>(kind)]; }

const QStringList& resourceCategories() {
    static const QStringList categories{QStringLiteral("People"),      QStringLiteral("Buildings"),
                                        QStringLiteral("Equipment"),   QStringLiteral("Money"),
                                        QStringLiteral("Information"), QStringLiteral("Other")};
    return categories;
}

const QStringList& accountabilityCategories() {
    static const QStringList categories{QStringLiteral("Supervisor"), QStringLiteral("Internal"),
                                        QStringLiteral("External")};
    return categories;
}

const QStringList& sectionCategories() {
    static const QStringList categories = resourceCategories() + accountabilityCategories();
    return categories;
}

QString sectionName(const QString& category, SectionKind kind) { return category + sectionKind(kind).suffix; }

const QStringList& sectionNames() {
    static const QStringList names = [] {
        QStringList all;
        // Each category adds three names, so a name's index is category * 3 + kind: "Buildings
        // Duties" is at 1 * 3 + 2 = 5.
        for (const QString& category : sectionCategories())
            for (const SectionKindInfo& kind : sectionKinds())
                all << sectionName(category, kind.kind);
        return all;
    }();
    return names;
}

bool isSectionName(const QString& text) { return sectionNames().contains(text, Qt::CaseSensitive); }

} // namespace jobdata
