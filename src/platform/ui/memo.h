#pragma once
// A plain multi-line text box. Its text crosses its edge with CR LF line breaks (text()), and
// takes CR LF, LF or CR (setText). Enter types a line break; Tab types a tab only with want-tabs
// on (else it moves the focus).

#include "platform/ui/control.h"
#include "platform/ui/pasteguard.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace ui {

enum class ScrollBars { None, Horizontal, Vertical, Both };

class Memo : public PasteGuarded<QPlainTextEdit>, public Control<Memo> {
    Q_OBJECT
public:
    // Starts with word wrap on, no scroll bars and want-tabs off.
    explicit Memo(QWidget* parent = nullptr);

    Memo* scrollBars(ScrollBars bars);
    Memo* wordWrap(bool on);
    Memo* wantTabs(bool on);
    Memo* readOnly(bool on);

    // The text with CR LF between lines.
    QString text() const;
    void setText(const QString& text);
    // The lines: none for an empty text; a final line break starts no further line.
    QStringList lines() const { return linesOf(toPlainText()); }
    int lineCount() const { return int(lines().size()); }
    bool wantsTabs() const { return !tabChangesFocus(); }

    // Line breaks of text (CR LF, LF or a lone CR) as line feeds, the widget's own form.
    static QString toLf(const QString& text);
    // Line breaks of text (CR LF, LF or a lone CR) as CR LF.
    static QString toCrLf(const QString& text);
    // The lines of a widget's text (line feeds between lines), by the rule of lines(); shared with
    // DBMemo.
    static QStringList linesOf(const QString& widgetText);
};

} // namespace ui
