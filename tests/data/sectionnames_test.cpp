/*
 * Pins the section names, which combine nine categories with three kinds and so number 27. The
 * tests cover the full list and its order, the page and suffix that go with each kind, the exact
 * comparison in isSectionName, and whether the names fit the table fields that hold them. They
 * read only lists and definitions, so no table file or fixture is needed.
 */
#include "data/sectionnames.h"

#include "data/tabledefs.h"

#include <gtest/gtest.h>

namespace {

using jobdata::SectionKind;

TEST(SectionNames, TwentySevenNamesCategoriesThenKindsInOrder) {
    const QStringList expected{
        "People Objectives",      "People Responsibility",      "People Duties",
        "Buildings Objectives",   "Buildings Responsibility",   "Buildings Duties",
        "Equipment Objectives",   "Equipment Responsibility",   "Equipment Duties",
        "Money Objectives",       "Money Responsibility",       "Money Duties",
        "Information Objectives", "Information Responsibility", "Information Duties",
        "Other Objectives",       "Other Responsibility",       "Other Duties",
        "Supervisor Objectives",  "Supervisor Responsibility",  "Supervisor Duties",
        "Internal Objectives",    "Internal Responsibility",    "Internal Duties",
        "External Objectives",    "External Responsibility",    "External Duties",
    };
    // The kind changes fastest: a name stands at 3 * category + kind, so "Money Responsibility" is
    // at 3 * 3 + 1 = 10.
    EXPECT_EQ(jobdata::sectionNames(), expected);
    EXPECT_EQ(jobdata::resourceCategories(),
              (QStringList{"People", "Buildings", "Equipment", "Money", "Information", "Other"}));
    EXPECT_EQ(jobdata::accountabilityCategories(), (QStringList{"Supervisor", "Internal", "External"}));
    EXPECT_EQ(jobdata::sectionName("Money", SectionKind::Responsibility), "Money Responsibility");
}

TEST(SectionNames, KindsWithTheirPagesAndSuffixes) {
    struct Case {
        SectionKind kind;
        const char* name;
        const char* page;
        const char* suffix;
    };
    const Case cases[] = {
        {SectionKind::Objectives, "Objectives", "Key Objectives", " Objectives"},
        {SectionKind::Responsibility, "Responsibility", "Key Responsibilities", " Responsibility"},
        {SectionKind::Duties, "Duties", "Key Duties", " Duties"},
    };
    ASSERT_EQ(jobdata::sectionKinds().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const jobdata::SectionKindInfo& info = jobdata::sectionKinds()[i];
        EXPECT_EQ(info.kind, c.kind);
        // Compares addresses: the lookup by kind has to return the list's own entry, not a copy.
        EXPECT_EQ(&jobdata::sectionKind(c.kind), &info);
        EXPECT_EQ(info.name, c.name);
        EXPECT_EQ(info.page, c.page);
        // The suffix starts with a space, so it can follow a category directly: "Money" and "
        // Duties" give "Money Duties".
        EXPECT_EQ(info.suffix, c.suffix);
    }
}

TEST(SectionNames, ComparedExactly) {
    struct Case {
        const char* text;
        bool expected;
    };
    // The refused texts are near misses: other case, a blank before, after or doubled inside, a
    // plural, half a name, nothing.
    const Case cases[] = {
        {"People Objectives", true},
        {"Information Responsibility", true},
        {"External Duties", true},
        {"people objectives", false},
        {"PEOPLE OBJECTIVES", false},
        {" People Objectives", false},
        {"People Objectives ", false},
        {"People  Objectives", false},
        {"People Responsibilities", false},
        {"People", false},
        {"Objectives", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(jobdata::isSectionName(c.text), c.expected);
    }
}

TEST(SectionNames, EveryNameFitsTheFieldsThatStoreIt) {
    auto sizeOf = [](const jobdata::TableDef& def, const char* name) {
        for (const db::FieldDef& field : def.fields)
            if (field.name == name)
                return field.size;
        // A missing field gives -1, which no name length can fit, so a renamed field fails the
        // test instead of passing unseen.
        return -1;
    };
    const int elementSection = sizeOf(jobdata::jobElemTableDef(), "Section");
    const int entryElement = sizeOf(jobdata::jobDescTableDef(), "Element");
    for (const QString& name : jobdata::sectionNames()) {
        SCOPED_TRACE(name.toStdString());
        // The longest name, "Information Responsibility", has 26 characters, so both fields must
        // be at least that long.
        EXPECT_LE(name.size(), elementSection);
        EXPECT_LE(name.size(), entryElement);
    }
}

} // namespace
