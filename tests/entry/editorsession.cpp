/*
 * Gives editor tests a world of real files: fresh tables, a settings directory that WINDIR points
 * to, and calls into JobDesc with scripted windows. The helpers that add or read rows open a table
 * of their own for one call, so they work on the stored files and not on the editor's view of
 * them. Rows and settings are written before the editor runs; the read helpers then return plain
 * strings to compare. WINDIR belongs to the whole process, so sessions that overlap must end in
 * reverse order of their start.
 */
#include "editorsession.h"

#include "mirvan/jobdesc.h"
#include "platform/db/table.h"
#include "tables/tablefiles.h"
#include "uiinput.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace editortest {

namespace {

// The file is opened without QIODevice::Text, so the "\r\n" of the callers reaches the disk
// unchanged. A failed ASSERT returns from this helper only; the caller carries on with the test
// marked as failed.
void writeFile(const QString& path, const QString& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content.toUtf8());
}

} // namespace

EditorSession::EditorSession() {
    // qgetenv gives an empty value both for an unset and for an empty variable. Asking first keeps
    // the two apart, so the destructor knows whether to restore or to unset.
    if (qEnvironmentVariableIsSet("WINDIR"))
        m_oldWindir = qgetenv("WINDIR");
    // Opening a file for writing does not create missing directories, so this comes before the
    // first writeSettings.
    QDir().mkpath(settingsDir());
    tools::createTables(dataDir());
    qputenv("WINDIR", settingsDir().toLocal8Bit());
    writeSettings("Quorix.ini", "[Default]\r\nDirectory=" + dataDir() + "\r\n");
    // The starting level, at which boxes take typing; a test that wants the read-only editor sets
    // "0" before it calls JobDesc.
    setLevel("1");
}

EditorSession::~EditorSession() {
    if (m_oldWindir)
        qputenv("WINDIR", *m_oldWindir);
    else
        qunsetenv("WINDIR");
}

void EditorSession::writeSettings(const QString& fileName, const QString& content) const {
    writeFile(QDir(settingsDir()).filePath(fileName), content);
}

// Replaces the whole file "sc". Without a level the file is removed, and one that is already
// absent is no failure; an empty string is a different case and leaves a file with an empty Level
// entry.
void EditorSession::setLevel(const std::optional<QString>& level) const {
    if (level)
        writeSettings("sc", "[Security]\r\nLevel=" + *level + "\r\n");
    else
        QFile::remove(QDir(settingsDir()).filePath("sc"));
}

void EditorSession::removeTable(const QString& fileName) const {
    ASSERT_TRUE(QFile::remove(QDir(dataDir()).filePath(fileName))) << fileName.toStdString();
}

// Fields not named here, such as Number, stay as append leaves them.
void EditorSession::addJob(const QString& title, const QString& department, const QString& section,
                           const QString& grade) const {
    db::Table job;
    job.setDatabaseName(dataDir());
    job.setTableName("JOB.DB");
    job.open();
    job.append();
    job.fieldByName("Job Title")->setAsString(title);
    job.fieldByName("Department")->setAsString(department);
    job.fieldByName("Section")->setAsString(section);
    job.fieldByName("Grade")->setAsString(grade);
    job.post();
}

void EditorSession::addPay(const QString& grade, const QString& points, const QString& bottomPay, const QString& topPay,
                           const QString& overtime) const {
    db::Table pay;
    pay.setDatabaseName(dataDir());
    pay.setTableName("PAY.DB");
    pay.open();
    pay.append();
    pay.fieldByName("Grade")->setAsString(grade);
    pay.fieldByName("Points on Scale")->setAsString(points);
    pay.fieldByName("Bottom Pay")->setAsString(bottomPay);
    pay.fieldByName("Top Pay")->setAsString(topPay);
    pay.fieldByName("Overtime Rate/Hour")->setAsString(overtime);
    pay.post();
}

void EditorSession::setJobNumber(const QString& title, const QString& department, const QString& section,
                                 const QString& number) const {
    db::Table job;
    job.setDatabaseName(dataDir());
    job.setTableName("JOB.DB");
    job.open();
    // On a missing job this returns before edit, so no other row is changed.
    ASSERT_TRUE(job.findKey({title, department, section})) << title.toStdString();
    job.edit();
    job.fieldByName("Number")->setAsString(number);
    job.post();
}

QString EditorSession::jobNumber(const QString& title, const QString& department, const QString& section) const {
    db::Table job;
    job.setDatabaseName(dataDir());
    job.setTableName("JOB.DB");
    job.setReadOnly(true);
    job.open();
    // EXPECT, because ASSERT cannot be used in a function that returns a value. After a miss the
    // returned text means nothing, but the test has already failed.
    EXPECT_TRUE(job.findKey({title, department, section})) << title.toStdString();
    return job.fieldByName("Number")->asString();
}

void EditorSession::addElement(const QString& section, const QString& subSection, const QString& number,
                               const QString& description) const {
    db::Table element;
    element.setDatabaseName(dataDir());
    element.setTableName("JOBELEM.DB");
    element.open();
    element.append();
    element.fieldByName("Section")->setAsString(section);
    element.fieldByName("Sub Section")->setAsString(subSection);
    element.fieldByName("Number")->setAsString(number);
    element.fieldByName("Description")->setAsString(description);
    element.post();
}

// One string per row in table order, the fields joined by bars: section "A", sub section "B",
// number "1" and an empty description give "A|B|1|".
QStringList EditorSession::elements() const {
    db::Table element;
    element.setDatabaseName(dataDir());
    element.setTableName("JOBELEM.DB");
    element.setReadOnly(true);
    element.open();
    QStringList rows;
    for (element.first(); !element.eof(); element.next()) {
        QStringList values;
        for (const char* name : {"Section", "Sub Section", "Number", "Description"})
            values << element.fieldByName(name)->asString();
        rows << values.join('|');
    }
    return rows;
}

namespace {

// addEntry and entries both go by this order: seven fields for the key and description, then the
// two importances.
const char* const kEntryFields[] = {"Job Title", "Department",  "Section",    "Element",           "Sub Element",
                                    "Number",    "Description", "Importance", "Company Importance"};

} // namespace

void EditorSession::addEntry(const QStringList& keyAndDescription, const QString& importance,
                             const QString& companyImportance) const {
    // Seven values plus the two importances fill indexes 0 to 8 of kEntryFields; a longer list
    // would read past its end.
    ASSERT_EQ(keyAndDescription.size(), 7);
    db::Table entry;
    entry.setDatabaseName(dataDir());
    entry.setTableName("JobDesc");
    entry.open();
    entry.append();
    const QStringList values = keyAndDescription + QStringList{importance, companyImportance};
    for (int i = 0; i < values.size(); ++i)
        entry.fieldByName(kEntryFields[i])->setAsString(values[i]);
    entry.post();
}

QStringList EditorSession::entries() const {
    db::Table entry;
    entry.setDatabaseName(dataDir());
    entry.setTableName("JobDesc");
    entry.setReadOnly(true);
    entry.open();
    QStringList rows;
    for (entry.first(); !entry.eof(); entry.next()) {
        QStringList values;
        for (const char* name : kEntryFields)
            values << entry.fieldByName(name)->asString();
        rows << values.join('|');
    }
    return rows;
}

QStringList EditorSession::jobs() const {
    db::Table job;
    job.setDatabaseName(dataDir());
    job.setTableName("JOB.DB");
    job.setReadOnly(true);
    job.open();
    QStringList rows;
    for (job.first(); !job.eof(); job.next()) {
        QStringList values;
        for (const char* name : {"Job Title", "Department", "Section", "Grade", "Weekly Hours"})
            values << job.fieldByName(name)->asString();
        rows << values.join('|');
    }
    return rows;
}

// A snapshot to compare before and after a run. The digest shows a change that keeps the size, the
// time a rewrite with the same bytes; sorting by name keeps two snapshots comparable.
QStringList EditorSession::dataFiles() const {
    QStringList files;
    const QFileInfoList entries = QDir(dataDir()).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& info : entries) {
        QFile file(info.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << info.filePath().toStdString();
        const QByteArray digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        files << QStringLiteral("%1 %2 %3 %4")
                     .arg(info.fileName())
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch())
                     .arg(QString::fromLatin1(digest));
    }
    return files;
}

void EditorSession::callJobDesc(const QString& title, const QString& department, const QString& section) {
    const QString texts[3] = {title, department, section};
    // The strings live in the session, so their buffers outlast the call until the next one
    // replaces them.
    for (int i = 0; i < 3; ++i)
        m_args[i] = mirvan::LongString(texts[i].toStdString());
    JobDesc(m_args[0].data(), m_args[1].data(), m_args[2].data());
    for (int i = 0; i < 3; ++i) {
        if (!texts[i].isEmpty()) {
            // A count of 1 shows that JobDesc kept no share of the caller's string.
            EXPECT_EQ(m_args[i].refCount(), 1) << "argument " << i;
        }
    }
}

// The body runs while the editor is open. An ASSERT failing in it leaves only the body, so Cancel1
// is still clicked and the editor can close.
void runEditor(EditorSession& session, ui::ScriptedUser& user, const QStringList& job,
               const std::function<void(TJobDescription&)>& body) {
    bool ran = false;
    user.onModal("TJobDescription", [&](ui::Form& form) {
        TJobDescription& editor = editorOf(form);
        ran = true;
        body(editor);
        ui::click(editor, "Cancel1");
    });
    // A short list is allowed, since value() gives an empty string past the end: {"Clerk"} passes
    // "Clerk" and two empty texts.
    session.callJobDesc(job.value(0), job.value(1), job.value(2));
    // Without this check a test whose editor never opened would pass with its body unrun.
    EXPECT_TRUE(ran);
}

} // namespace editortest
