#pragma once
// The ruler of a rich-text editor, in inches from 0 at the page's left margin to its printable
// width (scrolled with the text): the text area between the margins, and the first-line,
// left and right indents of the paragraph that holds the cursor (no tab positions). Dragging an
// indent marker sets that indent through the editor, in twips, in steps of 1/16 inch.

#include <QWidget>

namespace richtext {

class RichTextEditor;

class RichTextRuler : public QWidget {
    Q_OBJECT
public:
    enum class Marker { FirstIndent, LeftIndent, RightIndent };

    // Works on editor, which must outlive the ruler; the ruler is meant to stand above the editor.
    explicit RichTextRuler(RichTextEditor* editor, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the marker stands, in the ruler's own x coordinate, for the cursor's paragraph.
    int markerX(Marker marker) const;
    // The left and right margins of the text area, in the ruler's own x coordinate.
    int leftMarginX() const;
    int rightMarginX() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Indents {
        int first;
        int left;
        int right;
    };
    Indents cursorIndents() const;
    double pixelsPerTwip() const;
    int xOf(Marker marker, const Indents& indents) const;
    // The twips a marker dragged to x stands for, snapped and kept inside the text area.
    int twipsAt(Marker marker, int x) const;

    RichTextEditor* m_editor;
    bool m_dragging = false;
    Marker m_dragged = Marker::FirstIndent;
    Indents m_preview{0, 0, 0};
};

} // namespace richtext
