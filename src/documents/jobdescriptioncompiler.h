#pragma once
// The job-description compiler: the three plain key texts of a job, built from its rated entries of
// the ticked categories, and the job-description document built from them in a rich-text editor.
// It reads no table and no control: the editor window gathers the values and stores the texts.

#include "documents/documentsteps.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace documents {

// The entry of the job found for a category: its "Description" and its two ratings, as text (an
// empty rating is the empty text).
struct RatedEntry {
    QString description;
    QString importance;
    QString companyImportance;
};

// One category of a kind, in category order: its section name ("Money Duties") and whether its
// check box is ticked.
struct KeyCategory {
    QString section;
    bool ticked = false;
};

// The job's first entry of a section in key order, or nothing when it has none. It may throw (a
// failing table); the exception then ends the compile.
using EntryFinder = std::function<std::optional<RatedEntry>(const QString& section)>;

// The text of one kind: the line " ", then for each ticked category, in the order given, whose
// entry find gives, three lines: the description as stored, the rating line and " "; each line
// followed by CR LF. Categories not ticked are not looked up.
QString compileKeyText(const QList<KeyCategory>& categories, const EntryFinder& find);

// "Job Rating:" importance " Company Rating:" company importance, with nothing between the parts.
QString ratingLine(const RatedEntry& entry);

// The three texts as stored in "Key Objectives", "Key Responsibilities" and "Key Duties".
struct KeyTexts {
    QString objectives;
    QString responsibilities;
    QString duties;
};

// Replaces editor's document by the job description of job: twelve paragraphs, the heading block,
// then each key text under its heading as one paragraph whose lines are line breaks, indented 720
// twips. No CR is left; the cursor stands at the start and the editor has no file name.
void writeJobDescription(richtext::RichTextEditor& editor, const JobKey& job, const KeyTexts& texts);

} // namespace documents
