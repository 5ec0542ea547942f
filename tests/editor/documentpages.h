#pragma once
// Support for the tests of the two document pages: rows written into the session's table files
// (also as raw bytes, as another program may write them) and the paragraph tables that the two documents are made of.

#include "editor/jobdescription.h"
#include "editorsession.h"
#include "modelprinting.h"
#include "platform/ui/scripteduser.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace editortest {

using FieldValues = QList<std::pair<QString, QString>>;

// Appends a row with these field values (by field name) to a table file of the session.
void addRow(const EditorSession& session, const QString& table, const FieldValues& values);
// A job-description entry of the job "Clerk", "Accounts", "North", stored under number 7: not the
// number that the first page change gives the job, so that no page change ticks its box.
void addEntry(const EditorSession& session, const QString& element, const QString& subElement,
              const QString& description, const QString& importance, const QString& companyImportance);
// Sets fields of the row of table found by the key values.
void setFields(const EditorSession& session, const QString& table, const QStringList& key, const FieldValues& values);
// The field of the row of table found by the key values, read from the file.
QString fieldOf(const EditorSession& session, const QString& table, const QStringList& key, const QString& field);
// Stores bytes as they are in a memo column of the rows of table whose column where equals value.
void writeRawMemo(const EditorSession& session, const QString& table, const QString& column, const QByteArray& bytes,
                  const QString& where, const QString& value);

// Shows the page with that index by a click on its tab.
void showPage(TJobDescription& editor, int index);
// Shows the check box's page and clicks the box.
void clickBox(TJobDescription& editor, const QString& name);

// A plain message box as the scripted user sees it, and the standard error box.
ui::ShownBox plainMessage(const QString& text);
ui::ShownBox errorBox(const QString& message);

// A memo text as it stands in a document paragraph: CRs gone, line feeds as line breaks.
QString inDocument(const QString& text);

// The job description of a job with these texts (as stored), paragraph by paragraph.
QList<richtext::Paragraph> jobDescriptionDocument(const QString& title, const QString& department,
                                                  const QString& section, const QString& objectives,
                                                  const QString& responsibilities, const QString& duties);
// The requirements report: a heading and a field text for each attribute written.
using Attributes = QList<std::pair<QString, QString>>;
QList<richtext::Paragraph> personSpecDocument(const QString& title, const QString& department, const QString& section,
                                              const Attributes& mandatory, const Attributes& discretionary);

} // namespace editortest
