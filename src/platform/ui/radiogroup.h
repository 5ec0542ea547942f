#pragma once
// A framed group of radio buttons, one per item, in columns. The click handler runs when the user
// chooses an item other than the chosen one (by mouse or arrow keys); choosing the chosen item
// again and every change from the program (setItemIndex, also clearing it with -1) run nothing.

#include "platform/ui/control.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QRadioButton;

namespace ui {

class RadioGroup : public QWidget, public Control<RadioGroup> {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    RadioGroup* caption(const QString& text);
    RadioGroup* items(const QStringList& items);
    RadioGroup* columns(int count);
    RadioGroup* onClick(std::function<void()> handler);

    QStringList itemTexts() const { return m_items; }
    // The chosen item, -1 for none.
    int itemIndex() const { return m_index; }
    // Chooses an item, or none with -1 (any index out of range counts as -1); raises no click.
    void setItemIndex(int index);
    // The radio button of an item (for tests that click it), nullptr when out of range.
    QRadioButton* button(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void arrange();
    void userChose(int index);

    QString m_caption;
    QStringList m_items;
    int m_columns = 1;
    int m_index = -1;
    QButtonGroup* m_group;
    QList<QRadioButton*> m_buttons;
    std::function<void()> m_onClick;
};

} // namespace ui
