#pragma once
// A settings directory and a data directory with the five empty tables, made afresh for one test.
// WINDIR points at the settings directory while the session lives. Quorix.ini names the data
// directory and sc grants level "1" until a test writes them otherwise.

#include "editor/jobdescription.h"
#include "mirvan/longstring.h"
#include "platform/ui/scripteduser.h"
#include "tempdir.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace editortest {

class EditorSession {
public:
    EditorSession();
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    QString dataDir() const { return m_temp.file("data"); }
    QString settingsDir() const { return m_temp.file("settings"); }

    // Writes a settings file of the settings directory with this content.
    void writeSettings(const QString& fileName, const QString& content) const;
    // sc with [Security] Level=level, or no sc at all.
    void setLevel(const std::optional<QString>& level) const;
    void removeTable(const QString& fileName) const;

    void addJob(const QString& title, const QString& department, const QString& section,
                const QString& grade = QString()) const;
    // A pay row; the figures as text ("" for none).
    void addPay(const QString& grade, const QString& points = QString(), const QString& bottomPay = QString(),
                const QString& topPay = QString(), const QString& overtime = QString()) const;
    // Gives the job its "Number" as text ("" for none).
    void setJobNumber(const QString& title, const QString& department, const QString& section,
                      const QString& number) const;
    // The job's "Number" as text.
    QString jobNumber(const QString& title, const QString& department, const QString& section) const;
    // An element of JOBELEM.DB; number as text ("" for none).
    void addElement(const QString& section, const QString& subSection, const QString& number,
                    const QString& description) const;
    // The rows of JOBELEM.DB in key order, each as "section|sub section|number|description".
    QStringList elements() const;
    // An entry of the job-description table "JobDesc"; numbers and ratings as text ("" for none).
    void addEntry(const QStringList& keyAndDescription, const QString& importance,
                  const QString& companyImportance) const;
    // The rows of "JobDesc" in key order, each as "title|department|section|element|sub element|
    // number|description|importance|company importance".
    QStringList entries() const;
    // The rows of JOB.DB in key order, each as "title|department|section|grade|weekly hours".
    QStringList jobs() const;
    // Every file of the data directory with its size, modification time and content digest.
    QStringList dataFiles() const;

    // Calls JobDesc with counted host texts (an empty text as a null pointer) and checks that
    // every count is back at 1 afterwards.
    void callJobDesc(const QString& title, const QString& department, const QString& section);
    // The host texts of the running call (for handlers that look at the counts meanwhile).
    const std::array<mirvan::LongString, 3>& args() const { return m_args; }

private:
    testsupport::TempDir m_temp;
    std::optional<QByteArray> m_oldWindir;
    std::array<mirvan::LongString, 3> m_args;
};

// The editor window a scripted user is handed.
inline TJobDescription& editorOf(ui::Form& form) { return static_cast<TJobDescription&>(form); }

// Runs JobDesc on the job (title, department, section) with the scripted user, hands the editor
// window to body, then leaves it with Cancel; a failure of the test when the editor did not run.
void runEditor(EditorSession& session, ui::ScriptedUser& user, const QStringList& job,
               const std::function<void(TJobDescription&)>& body);

} // namespace editortest
