#include "platform/ui/memo.h"

namespace ui {

Memo::Memo(QWidget* parent) : PasteGuarded<QPlainTextEdit>(parent) {
    scrollBars(ScrollBars::None);
    wordWrap(true);
    wantTabs(false);
}

Memo* Memo::scrollBars(ScrollBars bars) {
    const bool h = bars == ScrollBars::Horizontal || bars == ScrollBars::Both;
    const bool v = bars == ScrollBars::Vertical || bars == ScrollBars::Both;
    setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    return this;
}

Memo* Memo::wordWrap(bool on) {
    setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    return this;
}

Memo* Memo::wantTabs(bool on) {
    setTabChangesFocus(!on);
    return this;
}

Memo* Memo::readOnly(bool on) {
    setReadOnly(on);
    return this;
}

QString Memo::toLf(const QString& text) {
    QString lf = text;
    // The pair must go first: with the lone CR replaced first, "a\r\nb" would end up with two line
    // breaks.
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lf.replace(QChar('\r'), QChar('\n'));
    return lf;
}

// Going through toLf first keeps a CR LF already in the text from becoming CR CR LF.
QString Memo::toCrLf(const QString& text) { return toLf(text).replace(QChar('\n'), QStringLiteral("\r\n")); }

QString Memo::text() const { return toCrLf(toPlainText()); }

void Memo::setText(const QString& text) { setPlainText(toLf(text)); }

QStringList Memo::linesOf(const QString& plain) {
    if (plain.isEmpty())
        return {};
    QStringList result = plain.split(QChar('\n'));
    if (result.last().isEmpty())
        result.removeLast();
    return result;
}

} // namespace ui
