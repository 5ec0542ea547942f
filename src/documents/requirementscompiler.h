#pragma once
// The requirements-report compiler: the report of a job's mandatory and discretionary
// requirements, built in a rich-text editor from the texts of its fourteen boxes. It stores
// nothing and checks nothing.

#include "documents/documentsteps.h"

#include <QList>
#include <QString>

namespace documents {

// One attribute of one of the two lists: the heading written for it, the line count of its box
// (which decides whether it is written) and its field's text (which is written).
struct Requirement {
    QString heading;
    int lineCount = 0;
    QString text;
};

// Replaces editor's document by the requirements report of job: the heading block, then
// "Mandatory Requirements" and "Discretionary Requirements", each followed by its attributes in
// the order given whose line count is not 0: the heading (14 points, bold) and the text followed by
// one blank (12 points) as one paragraph whose lines are line breaks, indented 360 / 360 / 1440.
// No CR is left and tabs stay; the cursor stands at the start and the editor has no file name.
void writePersonSpecification(richtext::RichTextEditor& editor, const JobKey& job, const QList<Requirement>& mandatory,
                              const QList<Requirement>& discretionary);

} // namespace documents
