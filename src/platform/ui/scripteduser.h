#pragma once
// A scripted user for tests: while one exists it is installed in the application object (the one
// before it comes back when it goes). Message boxes are answered from the queued answers, modal
// forms and plain dialogs (file, find, print, ...) are handed to the queued handlers, each kind in
// order; everything shown is recorded.
//
//     ui::ScriptedUser user;
//     user.answer("Do you wish to insert a new record?", ui::Button::Yes);
//     user.onModal("TJobDescription", [](ui::Form& editor) { click(editor, "Cancel1"); });
//     user.answerFileName("SaveDialog", dir + "/doc.odt");
//     ... run the code under test ...
//     EXPECT_EQ(user.shown(), (ui::Shown{{"Confirm", "Do you wish to insert a new record?",
//                                         {ui::Button::Yes, ui::Button::No}, ui::Icon::Question}}));
//     EXPECT_EQ(user.unexpected(), QStringList());
//
// A box without a matching answer next in the queue, or a form without a handler for its class
// next in the queue, is unexpected: it is recorded in unexpected() (and passed to the failure
// callback, if given), the box is answered with its escape button (Cancel, No, else OK) and the
// form is closed. A handler that leaves its form open has it closed after it returns, as by the
// close box; a form that still does not close has its run ended and is recorded as unexpected.
// Dialogs likewise: an unexpected one is rejected, and one that its handler leaves open is rejected
// after the handler returns.

#include "platform/ui/userscript.h"

#include <QList>
#include <QString>
#include <QStringList>

class QDialog;
#include <functional>
#include <ostream>

namespace ui {

using Shown = QList<ShownBox>;

class ScriptedUser : public UserScript {
public:
    using FailureHandler = std::function<void(const QString& what)>;

    explicit ScriptedUser(FailureHandler onFailure = {});
    ~ScriptedUser() override;
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // Queues the answer to the next message box; text is the box's whole text.
    void answer(const QString& text, Button button);
    // Queues the handler of the next modal run; formClass is Form::className().
    void onModal(const QString& formClass, std::function<void(Form&)> handler);
    // Queues the handler of the next plain dialog; name is dialogName() of the dialog.
    void onDialog(const QString& name, std::function<void(QDialog&)> handler);
    // Queues the answer to the next file dialog named name: path is chosen (the dialog's default
    // ending added when it has none, as for a name typed) and the dialog accepted without its own
    // checks; the empty path cancels it.
    void answerFileName(const QString& name, const QString& path);
    // What a dialog is known by in onDialog and modalRuns: its object name, or its class name
    // (QMetaObject) when it has none.
    static QString dialogName(const QDialog& dialog);

    const Shown& shown() const { return m_shown; }
    // Class names of the forms and names of the dialogs run modally, in order.
    const QStringList& modalRuns() const { return m_modalRuns; }
    const QList<HelpRequest>& helpRequests() const { return m_help; }
    // Whether a help file that is found opens in a viewer (it does unless switched off).
    void setHelpViewer(bool opensFiles) { m_helpViewer = opensFiles; }
    const QStringList& unexpected() const { return m_unexpected; }
    // Queued answers and handlers not used yet, as "answer: <text>", "modal: <class>" and
    // "dialog: <name>".
    QStringList pending() const;
    // Forgets what was shown and requested (not the queues).
    void clearRecords();

    Button messageBox(const ShownBox& box) override;
    void modalShown(Form& form) override;
    void dialogShown(QDialog& dialog) override;
    bool helpRequested(const HelpRequest& request) override;

private:
    struct Answer {
        QString text;
        Button button;
    };
    struct ModalHandler {
        QString formClass;
        std::function<void(Form&)> handler;
    };
    struct DialogHandler {
        QString name;
        std::function<void(QDialog&)> handler;
    };
    void fail(const QString& what);
    void finish(Form& form);

    FailureHandler m_onFailure;
    UserScript* m_previous = nullptr;
    QList<Answer> m_answers;
    QList<ModalHandler> m_modals;
    QList<DialogHandler> m_dialogs;
    Shown m_shown;
    QStringList m_modalRuns;
    QList<HelpRequest> m_help;
    QStringList m_unexpected;
    bool m_helpViewer = true;
};

// Readable names for test output.
const char* buttonName(Button button);
const char* iconName(Icon icon);
std::ostream& operator<<(std::ostream& out, const ShownBox& box);
std::ostream& operator<<(std::ostream& out, const HelpRequest& request);

} // namespace ui
