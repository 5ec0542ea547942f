#pragma once
// DBMemo: a multi-line edit bound to one field (usually a memo) of a data source.
//
// Line breaks are CR LF in the field and line feeds in the widget; the memo converts at its edge.
// Like DBEdit it starts the table's edit on the first key that changes the text, refuses typing when
// the table cannot be modified, and writes its pending text before every post and move of the table
// and when it loses the focus.
//
// Events: entry (the focus comes from another control of the window, by mouse or keyboard; not when
// the window or a menu gives it back) and a double click with the left button, which runs the
// double-click method after the widget's own handling (selecting a word); the method raises the
// double-click event, and a derived memo may replace it.

#include "platform/ui/control.h"
#include "platform/ui/fieldbinding.h"
#include "platform/ui/pasteguard.h"

#include <QPlainTextEdit>
#include <functional>

namespace ui {

class DBMemo : public PasteGuarded<QPlainTextEdit>, public Control<DBMemo>, public FieldBinding {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);
    DBMemo(db::DataSource* source, const QString& field, QWidget* parent = nullptr);

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    // A vertical scroll bar always shown (on) or never (off, the default).
    void setShowVerticalScrollBar(bool on);
    // Tab types a tab into the text (on) or moves the focus (off, the default).
    void setWantTabs(bool on);
    bool wantTabs() const { return !tabChangesFocus(); }
    // Long lines wrap at the memo's width (on, the default) or run on.
    void setWordWrap(bool on);
    bool wordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }
    bool isModified() const { return m_modified; }

    DBMemo* onEnter(std::function<void()> handler);
    DBMemo* onDblClick(std::function<void()> handler);

    // The text in the field's form: line feeds become CR LF.
    QString fieldText() const;
    // The number of lines shown: 0 for an empty text; a final line break starts no further line,
    // so a text that is only a line break or only blanks has 1 (the rule of Memo::lines).
    int lineCount() const;

    // Conversions at the edge: field text (CR LF, or a lone CR) to widget text and back.
    static QString toWidgetText(const QString& fieldText);
    static QString toFieldText(const QString& widgetText);

protected:
    // Raises the double-click event.
    virtual void dblClick();

    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void refresh();
    void userEdited();
    void writeToField();

    bool m_readOnly = false;
    bool m_modified = false;
    bool m_refreshing = false;
    std::function<void()> m_onEnter;
    std::function<void()> m_onDblClick;
};

} // namespace ui
