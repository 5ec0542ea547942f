/*
 * Writes and reads rows in a session's table files and builds the paragraph lists that tests
 * compare with the editor's two document pages. The row helpers open a table for a single
 * operation and let go of it on return, so what they share is the files in the session's data
 * directory. writeRawMemo goes past the table class and updates a file through SQLite. The
 * expected documents are spelled out here as texts, sizes, indents and styles, with inDocument
 * turning stored memo text into paragraph text.
 */
#include "documentpages.h"

#include "platform/db/table.h"
#include "platform/ui/application.h"
#include "platform/ui/messagebox.h"
#include "uiinput.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace editortest {

namespace {

using richtext::Alignment;
using richtext::FontStyle;
using richtext::FontStyles;
using richtext::Paragraph;
using richtext::Run;

const QString TNR = QStringLiteral("Times New Roman");
constexpr FontStyles Regular{};
constexpr FontStyles Bold{FontStyle::Bold};
constexpr FontStyles BoldUnder = FontStyle::Bold | FontStyle::Underline;

// Both names must be set before open(), which uses them to find the file. The caller owns the
// table.
std::unique_ptr<db::Table> openTable(const EditorSession& session, const QString& name) {
    auto table = std::make_unique<db::Table>();
    table->setDatabaseName(session.dataDir());
    table->setTableName(name);
    table->open();
    return table;
}

// Does not post, so it belongs between append() or edit() and post().
void setValues(db::Table& table, const FieldValues& values) {
    for (const auto& [field, value] : values)
        table.fieldByName(field)->setAsString(value);
}

// One paragraph in one run (none when empty).
Paragraph paragraph(const QString& text, Alignment a, int first, int left, int right, double size, FontStyles style) {
    Paragraph p{text, a, first, left, right, {}};
    // An empty text gets no run, so the size and style passed with it have no effect.
    if (!text.isEmpty())
        p.runs.append(Run{text, TNR, size, style});
    return p;
}

} // namespace

void addRow(const EditorSession& session, const QString& table, const FieldValues& values) {
    auto t = openTable(session, table);
    t->append();
    setValues(*t, values);
    t->post();
}

void addEntry(const EditorSession& session, const QString& element, const QString& subElement,
              const QString& description, const QString& importance, const QString& companyImportance) {
    addRow(session, "JobDesc",
           {{"Job Title", "Clerk"},
            {"Department", "Accounts"},
            {"Section", "North"},
            {"Element", element},
            {"Sub Element", subElement},
            {"Number", "7"},
            {"Description", description},
            {"Importance", importance},
            {"Company Importance", companyImportance}});
}

void setFields(const EditorSession& session, const QString& table, const QStringList& key, const FieldValues& values) {
    auto t = openTable(session, table);
    // A missing key leaves this function before edit(), so no other row is changed, but the
    // calling test runs on.
    ASSERT_TRUE(t->findKey(key)) << key.join('|').toStdString();
    t->edit();
    setValues(*t, values);
    t->post();
}

QString fieldOf(const EditorSession& session, const QString& table, const QStringList& key, const QString& field) {
    auto t = openTable(session, table);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a missing key is recorded
    // as a failure and the read still goes ahead.
    EXPECT_TRUE(t->findKey(key)) << key.join('|').toStdString();
    return t->fieldByName(field)->asString();
}

void writeRawMemo(const EditorSession& session, const QString& table, const QString& column, const QByteArray& bytes,
                  const QString& where, const QString& value) {
    sqlite3* db = nullptr;
    // The ending is added here, so callers pass "JobDesc" and not "JobDesc.DB". sqlite3_open
    // creates a missing file, so a wrong name first shows as a missing table when the statement is
    // prepared.
    const QByteArray path = QDir(session.dataDir()).filePath(table + ".DB").toUtf8();
    ASSERT_EQ(sqlite3_open(path.constData(), &db), SQLITE_OK);
    // Names cannot be bound as parameters, so they are put into the text, quoted because columns
    // such as "Job Title" contain spaces.
    const QByteArray sql =
        QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE \"%3\" = ?").arg(table, column, where).toUtf8();
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    const QByteArray key = value.toUtf8();
    // Bound as a blob, the bytes are stored without any text conversion, even when they are not
    // valid UTF-8.
    sqlite3_bind_blob(stmt, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << sqlite3_errmsg(db);
    // The where value must pick out exactly one row; no match or several fail the test.
    EXPECT_EQ(sqlite3_changes(db), 1);
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

void showPage(TJobDescription& editor, int index) { ui::clickTab(editor, "Tab1", index); }

void clickBox(TJobDescription& editor, const QString& name) {
    QWidget* box = ui::requireControl(editor, name);
    if (!box)
        return;
    // Covers page indexes 0 to 6. isAncestorOf also finds a box nested deeper in its page. The tab
    // is clicked even if that page is already showing, so the page-change code may run before the
    // box is clicked.
    for (int i = 0; i < 7; ++i) {
        if (editor.Tab1->page(i)->isAncestorOf(box))
            showPage(editor, i);
    }
    ui::click(editor, name);
}

ui::ShownBox plainMessage(const QString& text) {
    return {ui::Application::instance().title(), text, {ui::Button::OK}, ui::Icon::None};
}

ui::ShownBox errorBox(const QString& message) {
    return {ui::Application::instance().title(), ui::errorBoxText(message), {ui::Button::OK}, ui::Icon::Error};
}

// "a\r\nb" becomes "a", a line break and "b"; a lone CR vanishes, so "lone\rCR" becomes "loneCR".
QString inDocument(const QString& text) {
    QString shown = text;
    shown.remove(u'\r');
    shown.replace(u'\n', richtext::LineBreak);
    return shown;
}

QList<Paragraph> jobDescriptionDocument(const QString& title, const QString& department, const QString& section,
                                        const QString& objectives, const QString& responsibilities,
                                        const QString& duties) {
    const Alignment C = Alignment::Center;
    const Alignment J = Alignment::Justified;
    // Tests rely on these positions: headings at 0, 1, 3, 6 and 9, memo texts at 5, 8 and 11. "Key
    // Objectives" is bold without the underline of the other two key headings, and the blank
    // before the duties is indented, unlike the other blanks.
    return {
        paragraph("Job Description - " + title, C, 0, 0, 0, 16, Bold),
        paragraph(department + " " + section, C, 0, 0, 0, 16, BoldUnder),
        paragraph({}, C, 0, 0, 0, 0, {}),
        paragraph("Key Objectives", J, 0, 0, 0, 14, Bold),
        paragraph({}, J, 0, 0, 0, 0, {}),
        paragraph(inDocument(objectives), J, 720, 720, 0, 12, Regular),
        paragraph("Key Responsibilities", J, 0, 0, 0, 14, BoldUnder),
        paragraph({}, J, 0, 0, 0, 0, {}),
        paragraph(inDocument(responsibilities), J, 720, 720, 0, 12, Regular),
        paragraph("Key Duties", J, 0, 0, 0, 14, BoldUnder),
        paragraph({}, J, 720, 720, 0, 0, {}),
        paragraph(inDocument(duties), J, 720, 720, 0, 12, Regular),
    };
}

QList<Paragraph> personSpecDocument(const QString& title, const QString& department, const QString& section,
                                    const Attributes& mandatory, const Attributes& discretionary) {
    const Alignment C = Alignment::Center;
    const Alignment J = Alignment::Justified;
    QList<Paragraph> document{
        paragraph("Person Specification for " + title, C, 0, 0, 0, 16, Bold),
        paragraph(department + " " + section, C, 0, 0, 0, 16, BoldUnder),
        paragraph({}, C, 0, 0, 0, 0, {}),
        paragraph("Mandatory Requirements", J, 0, 0, 0, 14, BoldUnder),
    };
    // Adds two paragraphs per attribute, in list order. The space after the text means that even
    // an empty text gets a run.
    auto attributes = [&document, J](const Attributes& list) {
        for (const auto& [heading, text] : list) {
            document << paragraph(heading, J, 360, 360, 1440, 14, Bold)
                     << paragraph(inDocument(text) + " ", J, 360, 360, 1440, 12, Regular);
        }
    };
    attributes(mandatory);
    // The separating space takes the format of what stands above it: the 14-point heading when
    // there are no mandatory attributes, otherwise the 12-point attribute text.
    document << paragraph(" ", J, 0, 0, 0, mandatory.isEmpty() ? 14 : 12, mandatory.isEmpty() ? BoldUnder : Regular)
             << paragraph("Discretionary Requirements", J, 0, 0, 0, 14, BoldUnder);
    attributes(discretionary);
    // The closing blank keeps the attribute indents even when both lists are empty, which makes
    // seven paragraphs the shortest report.
    document << paragraph({}, J, 360, 360, 1440, 0, {});
    return document;
}

} // namespace editortest
