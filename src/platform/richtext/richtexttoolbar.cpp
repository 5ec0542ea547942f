/*
 * Builds the word-processing bar and keeps it in step with a text edit, in two directions. Choices
 * in the lists and the bold, italic and underline icons become formats holding just the changed
 * properties, merged into the selection or the typing format; the other icons call the editor or
 * the text edit directly. In return, the edit's cursor and format signals run followCursor, which
 * reads the state at the cursor back into icons and lists. Actions are kept by key in one hash, so
 * the constructor has to add the icons before hints, shortcuts and followCursor look them up.
 */
#include "platform/richtext/richtexttoolbar.h"

#include "platform/richtext/documentmodel.h"
#include "platform/richtext/richtexteditor.h"
#include "platform/richtext/toolbarhints.h"
#include "platform/richtext/toolicons.h"
#include "platform/ui/beep.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace richtext {

namespace {

constexpr int BarHeight = 30;
constexpr int ListHeight = 22;

const QList<int>& fontSizes() {
    static const QList<int> sizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
    return sizes;
}

// Point size and boldness of each entry of the style list; size 0 is the document's default.
struct StyleEntry {
    int headingLevel;
    double size;
    bool bold;
};
// Parallel to styleNames() by position. Each entry's heading level also equals its index, which
// followCursor relies on when it picks the list entry from the level.
const StyleEntry Styles[] = {{0, 0, false}, {1, 16, true}, {2, 14, true}, {3, 12, true}};

// Writes 12 as "12" and 10.5 as "10.5", so whole sizes match the list's entries in findText.
QString sizeText(double points) { return QString::number(points, 'g', 4); }

} // namespace

// The constructor does not read this list; its addIcon calls have to keep the same order by hand.
const QStringList& RichTextToolBar::iconKeys() {
    static const QStringList keys{
        QStringLiteral("WPI_Bold"),       QStringLiteral("WPI_Italic"),    QStringLiteral("WPI_Underline"),
        QStringLiteral("WPI_Left"),       QStringLiteral("WPI_Center"),    QStringLiteral("WPI_Right"),
        QStringLiteral("WPI_Justified"),  QStringLiteral("WPI_Save"),      QStringLiteral("WPI_Print"),
        QStringLiteral("WPI_PrintSetup"), QStringLiteral("WPI_Cut"),       QStringLiteral("WPI_Copy"),
        QStringLiteral("WPI_Paste"),      QStringLiteral("WPI_SelectAll"), QStringLiteral("WPI_Find"),
        QStringLiteral("WPI_Replace"),
    };
    return keys;
}

const QStringList& RichTextToolBar::styleNames() {
    static const QStringList names{QStringLiteral("Normal"), QStringLiteral("Heading 1"), QStringLiteral("Heading 2"),
                                   QStringLiteral("Heading 3")};
    return names;
}

RichTextToolBar::RichTextToolBar(RichTextEditor* editor, bool withStyleList, QWidget* parent)
    : QToolBar(parent), m_editor(editor), m_fontName(new QFontComboBox(this)), m_fontSize(new QComboBox(this)),
      m_alignments(new QActionGroup(this)) {
    setFixedHeight(BarHeight);
    setIconSize(QSize(16, 16));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    QTextEdit* edit = editor->textEdit();

    m_fontName->setObjectName(QStringLiteral("fontName"));
    m_fontName->setFixedHeight(ListHeight);
    // Narrow enough that the lists and every icon fit on a page of the editor window.
    m_fontName->setMaximumWidth(112);
    // The list shows every name in the bar's own font (a symbol font's own glyphs say nothing), and
    // its popup is wide enough for the longest name.
    m_fontName->setItemDelegate(new QStyledItemDelegate(m_fontName));
    QAbstractItemView* names = m_fontName->view();
    names->setMinimumWidth(names->sizeHintForColumn(0) + names->verticalScrollBar()->sizeHint().width() +
                           2 * names->frameWidth());
    addWidget(m_fontName);
    // textActivated comes from the user's choice, not from values set in code, so followCursor can
    // fill the list without applying a font.
    connect(m_fontName, &QComboBox::textActivated, this, &RichTextToolBar::applyFontName);
    m_fontName->installEventFilter(this);

    m_fontSize->setObjectName(QStringLiteral("fontSize"));
    m_fontSize->setEditable(true);
    m_fontSize->setValidator(new QIntValidator(1, 999, m_fontSize));
    m_fontSize->setFixedHeight(ListHeight);
    m_fontSize->setMinimumContentsLength(3);
    for (int size : fontSizes())
        m_fontSize->addItem(QString::number(size));
    addWidget(m_fontSize);
    connect(m_fontSize, &QComboBox::textActivated, this, &RichTextToolBar::applyFontSize);
    m_fontSize->installEventFilter(this);

    if (withStyleList) {
        m_style = new QComboBox(this);
        m_style->setObjectName(QStringLiteral("style"));
        m_style->setFixedHeight(ListHeight);
        m_style->addItems(styleNames());
        m_style->setMaximumWidth(84);
        addWidget(m_style);
        connect(m_style, &QComboBox::activated, this, &RichTextToolBar::applyStyle);
    }
    addSeparator();

    for (const char* key : {"WPI_Bold", "WPI_Italic", "WPI_Underline"})
        addIcon(QString::fromLatin1(key))->setCheckable(true);
    // triggered is sent for a click or shortcut but not for setChecked, so followCursor can press
    // the icon without changing the text. The format sets one property, and the merge leaves the
    // others alone.
    connect(action(QStringLiteral("WPI_Bold")), &QAction::triggered, this, [this](bool on) {
        QTextCharFormat fmt;
        fmt.setFontWeight(on ? QFont::Bold : QFont::Normal);
        applyCharFormat(fmt);
    });
    connect(action(QStringLiteral("WPI_Italic")), &QAction::triggered, this, [this](bool on) {
        QTextCharFormat fmt;
        fmt.setFontItalic(on);
        applyCharFormat(fmt);
    });
    connect(action(QStringLiteral("WPI_Underline")), &QAction::triggered, this, [this](bool on) {
        QTextCharFormat fmt;
        fmt.setFontUnderline(on);
        applyCharFormat(fmt);
    });
    addSeparator();

    const std::pair<const char*, Alignment> alignments[] = {{"WPI_Left", Alignment::Left},
                                                            {"WPI_Center", Alignment::Center},
                                                            {"WPI_Right", Alignment::Right},
                                                            {"WPI_Justified", Alignment::Justified}};
    for (const auto& [key, alignment] : alignments) {
        QAction* a = addIcon(QString::fromLatin1(key));
        a->setCheckable(true);
        // The group is exclusive, so pressing one alignment releases the one pressed before.
        m_alignments->addAction(a);
        // The selected paragraphs, or the one that holds the cursor.
        connect(a, &QAction::triggered, this, [edit, alignment] {
            edit->setAlignment(qtAlignment(alignment));
            edit->setFocus();
        });
    }
    addSeparator();

    connect(addIcon(QStringLiteral("WPI_Save")), &QAction::triggered, editor, &RichTextEditor::save);
    connect(addIcon(QStringLiteral("WPI_Print")), &QAction::triggered, editor, &RichTextEditor::print);
    connect(addIcon(QStringLiteral("WPI_PrintSetup")), &QAction::triggered, editor, &RichTextEditor::printSetup);
    addSeparator();
    connect(addIcon(QStringLiteral("WPI_Cut")), &QAction::triggered, edit, &QTextEdit::cut);
    connect(addIcon(QStringLiteral("WPI_Copy")), &QAction::triggered, edit, &QTextEdit::copy);
    connect(addIcon(QStringLiteral("WPI_Paste")), &QAction::triggered, edit, &QTextEdit::paste);
    connect(addIcon(QStringLiteral("WPI_SelectAll")), &QAction::triggered, edit, &QTextEdit::selectAll);
    addSeparator();
    connect(addIcon(QStringLiteral("WPI_Find")), &QAction::triggered, editor, &RichTextEditor::showFindDialog);
    connect(addIcon(QStringLiteral("WPI_Replace")), &QAction::triggered, editor, &RichTextEditor::showReplaceDialog);

    setHints(defaultToolBarHints());
    bindKeys();

    // Both signals are needed: bold can change with the cursor at rest, and moving to a paragraph
    // of the same font but another alignment changes no character format.
    connect(edit, &QTextEdit::currentCharFormatChanged, this, &RichTextToolBar::followCursor);
    connect(edit, &QTextEdit::cursorPositionChanged, this, &RichTextToolBar::followCursor);
    followCursor();
}

// Adds to the end of the bar, so the order of calls is the order of icons. The action's text is
// the key without its prefix, "WPI_Bold" giving "Bold".
QAction* RichTextToolBar::addIcon(const QString& key) {
    QAction* a = addAction(toolIcon(key), QString(key).remove(QStringLiteral("WPI_")));
    a->setObjectName(key);
    m_actions.insert(key, a);
    return a;
}

// value() yields a null pointer for a missing key; bindKeys and followCursor use the result
// unchecked, so the keys they name must have been added.
QAction* RichTextToolBar::action(const QString& key) const { return m_actions.value(key); }

void RichTextToolBar::bindKeys() {
    // The keys of a word processor, each bound to its icon. The shortcuts hold while the focus is in
    // this editor (or on this bar), so two editors in one window do not share them.
    static const std::pair<const char*, Qt::Key> keys[] = {
        {"WPI_Bold", Qt::Key_B},      {"WPI_Italic", Qt::Key_I}, {"WPI_Underline", Qt::Key_U},
        {"WPI_Center", Qt::Key_E},    {"WPI_Save", Qt::Key_S},   {"WPI_Print", Qt::Key_P},
        {"WPI_SelectAll", Qt::Key_A}, {"WPI_Find", Qt::Key_F},   {"WPI_Replace", Qt::Key_H},
    };
    for (const auto& [key, letter] : keys) {
        QAction* a = action(QString::fromLatin1(key));
        a->setShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier, letter)));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // A shortcut with this context works within the widgets that hold its action, so the
        // editor needs the action as well as the bar.
        m_editor->addAction(a);
    }
}

void RichTextToolBar::setHints(const QStringList& hints) {
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setToolTip(hintOf(hints, it.key()));
}

bool RichTextToolBar::eventFilter(QObject* watched, QEvent* event) {
    // Enter in a font list applies the name or size typed there and goes no further: it must not
    // press the window's default button.
    if (event->type() == QEvent::KeyPress && (watched == m_fontName || watched == m_fontSize)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_fontName)
                applyFontName(m_fontName->currentText());
            else
                applyFontSize(m_fontSize->currentText());
            // Swallowing the key also keeps the combo box from handling it, so the value is not
            // applied a second time.
            return true;
        }
    }
    return QToolBar::eventFilter(watched, event);
}

void RichTextToolBar::applyFontName(const QString& name) {
    const QString family = name.trimmed();
    if (family.isEmpty())
        return;
    // A name that is neither installed nor stood in for by an installed font is refused with a beep;
    // the list shows the font at the cursor again.
    if (!QFontDatabase::hasFamily(family) && QFont::substitutes(family).isEmpty()) {
        ui::beep();
        followCursor();
        return;
    }
    QTextCharFormat fmt;
    fmt.setFontFamilies(QStringList{family});
    applyCharFormat(fmt);
}

void RichTextToolBar::applyFontSize(const QString& text) {
    const double points = text.toDouble();
    if (points <= 0)
        return;
    QTextCharFormat fmt;
    fmt.setFontPointSize(points);
    applyCharFormat(fmt);
}

void RichTextToolBar::applyCharFormat(const QTextCharFormat& fmt) {
    // The selection, or what is typed next at the cursor.
    m_editor->textEdit()->mergeCurrentCharFormat(fmt);
    // Puts the focus back in the text, so that typing goes on there after a click on the bar or a
    // choice in a list.
    m_editor->textEdit()->setFocus();
}

// Gives the paragraphs touched by the selection, or the cursor's own, a heading level and the
// matching weight and size. Family, italics, alignment and indents stay, since the merged formats
// do not hold them.
void RichTextToolBar::applyStyle(int index) {
    if (index < 0 || index >= int(std::size(Styles)))
        return;
    const StyleEntry& style = Styles[index];
    QTextEdit* edit = m_editor->textEdit();
    QTextCursor cursor = edit->textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // The edit block belongs to the document, so it takes in the changes made through the second
    // cursor too and groups them into one undo step.
    cursor.beginEditBlock();
    QTextBlockFormat block;
    block.setHeadingLevel(style.headingLevel);
    cursor.mergeBlockFormat(block);
    // The style's font goes to the whole of every paragraph concerned.
    QTextCursor whole(edit->document());
    whole.setPosition(edit->document()->findBlock(start).position());
    const QTextBlock last = edit->document()->findBlock(end);
    // length() counts the paragraph's end mark, so 1 comes off: "Hello" at position 20 has length
    // 6 and the selection ends at 25, behind the "o".
    whole.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    QTextCharFormat fmt;
    fmt.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    fmt.setFontPointSize(style.size > 0 ? style.size : edit->document()->defaultFont().pointSizeF());
    whole.mergeCharFormat(fmt);
    // The paragraph's own character format covers what has no characters to carry the font, such
    // as an empty paragraph.
    whole.mergeBlockCharFormat(fmt);
    cursor.endEditBlock();
    // Carries the font into what is typed next, since the changes above were made through cursors
    // other than the edit's own.
    edit->mergeCurrentCharFormat(fmt);
    edit->setFocus();
}

void RichTextToolBar::followCursor() {
    QTextEdit* edit = m_editor->textEdit();
    const QTextCharFormat fmt = edit->currentCharFormat();
    const QFont fallback = edit->document()->defaultFont();
    const FontStyles style = styleOf(fmt);
    action(QStringLiteral("WPI_Bold"))->setChecked(style.testFlag(FontStyle::Bold));
    action(QStringLiteral("WPI_Italic"))->setChecked(style.testFlag(FontStyle::Italic));
    action(QStringLiteral("WPI_Underline"))->setChecked(style.testFlag(FontStyle::Underline));

    const QTextBlockFormat block = edit->textCursor().blockFormat();
    // Indexed by the value of Alignment, so the order here has to follow that type and not the
    // icons on the bar.
    static const char* const keys[] = {"WPI_Left", "WPI_Right", "WPI_Center", "WPI_Justified"};
    action(QString::fromLatin1(keys[int(alignmentOf(block.alignment()))]))->setChecked(true);

    {
        const QSignalBlocker blocker(m_fontName);
        const QString family = fontNameOf(fmt, fallback);
        m_fontName->setCurrentFont(QFont(family));
        // Written over the list's own text, so a family without an entry still shows under the
        // document's name for it.
        m_fontName->setEditText(family);
        // The narrow list shows a name from its start, as it is read, not its end.
        if (!m_fontName->lineEdit()->hasFocus())
            m_fontName->lineEdit()->setCursorPosition(0);
    }
    {
        const QSignalBlocker blocker(m_fontSize);
        const QString size = sizeText(fontSizeOf(fmt, fallback));
        // A size outside the list, such as 10.5, finds no index and is shown by the text alone.
        const int index = m_fontSize->findText(size);
        if (index >= 0)
            m_fontSize->setCurrentIndex(index);
        m_fontSize->setEditText(size);
    }
    if (m_style) {
        const QSignalBlocker blocker(m_style);
        // A level beyond the list shows as the last entry: 5 becomes 3, "Heading 3".
        m_style->setCurrentIndex(qBound(0, block.headingLevel(), int(std::size(Styles)) - 1));
    }
}

} // namespace richtext
