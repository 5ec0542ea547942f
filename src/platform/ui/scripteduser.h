#pragma once
// A scripted user for tests: while one exists it is installed in the application object (the one
// before it comes back when it goes). Message boxes are answered from the queued answers, modal
// forms are handed to the queued handlers, both in order; everything shown is recorded.
//
//     ui::ScriptedUser user;
//     user.answer("Do you wish to insert a new record?", ui::Button::Yes);
//     user.onModal("TJobDescription", [](ui::Form& editor) { click(editor, "Cancel1"); });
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

#include "platform/ui/userscript.h"

#include <QList>
#include <QString>
#include <QStringList>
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

    const Shown& shown() const { return m_shown; }
    // Class names of the forms run modally, in order.
    const QStringList& modalRuns() const { return m_modalRuns; }
    const QList<HelpRequest>& helpRequests() const { return m_help; }
    // Whether a help file that is found opens in a viewer (it does unless switched off).
    void setHelpViewer(bool opensFiles) { m_helpViewer = opensFiles; }
    const QStringList& unexpected() const { return m_unexpected; }
    // Queued answers and handlers not used yet, as "answer: <text>" and "modal: <class>".
    QStringList pending() const;
    // Forgets what was shown and requested (not the queues).
    void clearRecords();

    Button messageBox(const ShownBox& box) override;
    void modalShown(Form& form) override;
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
    void fail(const QString& what);
    void finish(Form& form);

    FailureHandler m_onFailure;
    UserScript* m_previous = nullptr;
    QList<Answer> m_answers;
    QList<ModalHandler> m_modals;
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
