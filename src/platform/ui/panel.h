#pragma once
// A panel: a container with an outer and an inner bevel (each none, lowered or raised) of a bevel
// width, a border between them, and an optional centred caption.

#include "platform/ui/control.h"

#include <QFrame>

namespace ui {

enum class BevelCut { None, Lowered, Raised };

class Panel : public QFrame, public Control<Panel> {
    Q_OBJECT
public:
    // Starts with a raised outer bevel of width 1 and no inner bevel.
    explicit Panel(QWidget* parent = nullptr);

    Panel* caption(const QString& text);
    Panel* bevelOuter(BevelCut cut);
    Panel* bevelInner(BevelCut cut);
    Panel* bevelWidth(int width);
    Panel* borderWidth(int width);

    QString captionText() const { return m_caption; }
    BevelCut outerBevel() const { return m_outer; }
    BevelCut innerBevel() const { return m_inner; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateMargins();

    QString m_caption;
    BevelCut m_outer = BevelCut::Raised;
    BevelCut m_inner = BevelCut::None;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
};

} // namespace ui
