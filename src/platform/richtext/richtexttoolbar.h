#pragma once
// The word-processing tool bar of a rich-text editor (30 pixels high): font name and size lists, an
// optional paragraph-style list, bold, italic, underline, the four alignments, save, print, printer
// set-up, copy, cut, paste, select all, find and replace. The icons follow the cursor: bold is
// pressed inside bold text, the alignment of the cursor's paragraph is pressed. While the focus is
// in its editor, Ctrl+B, Ctrl+I, Ctrl+U, Ctrl+E (centre), Ctrl+S, Ctrl+P, Ctrl+A, Ctrl+F and Ctrl+H
// do what their icons do. A font name typed into the name list that is not an installed font (or
// one with an installed stand-in) is refused with a beep.

#include <QHash>
#include <QStringList>
#include <QToolBar>

class QAction;
class QActionGroup;
class QComboBox;
class QFontComboBox;
class QTextCharFormat;

namespace richtext {

class RichTextEditor;

class RichTextToolBar : public QToolBar {
    Q_OBJECT
public:
    // Works on editor, which must outlive the tool bar. withStyleList adds the style list.
    explicit RichTextToolBar(RichTextEditor* editor, bool withStyleList, QWidget* parent = nullptr);

    // The icon's action by its key in the hint list ("WPI_Bold", ...); nullptr for an unknown key.
    QAction* action(const QString& key) const;
    // Keys of the icons in their order on the bar.
    static const QStringList& iconKeys();

    QFontComboBox* fontNameList() const { return m_fontName; }
    QComboBox* fontSizeList() const { return m_fontSize; }
    // nullptr when the bar was built without it.
    QComboBox* styleList() const { return m_style; }

    // Sets the icons' hints (tool-tips) from a list of "key=hint" entries.
    void setHints(const QStringList& hints);

    // The paragraph styles of the style list, in order; index 0 is the plain paragraph.
    static const QStringList& styleNames();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addIcon(const QString& key);
    void bindKeys();
    void followCursor();
    void applyFontName(const QString& name);
    void applyFontSize(const QString& text);
    void applyCharFormat(const QTextCharFormat& fmt);
    void applyStyle(int index);

    RichTextEditor* m_editor;
    QFontComboBox* m_fontName;
    QComboBox* m_fontSize;
    QComboBox* m_style = nullptr;
    QActionGroup* m_alignments;
    QHash<QString, QAction*> m_actions;
};

} // namespace richtext
