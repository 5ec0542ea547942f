// Layout of the pay-scale window: every control with its place, size, caption, binding and
// settings, one line per control. Places are left, top within the parent; sizes width, height.

#include "dialogs/payscales.h"

#include <QColor>

// One line per control reads best here, so the formatter leaves this function alone.
// clang-format off
void TPayScales::buildLayout(ui::LayoutBuilder& b) {
    setCaption("Pay Scales");
    setBounds(200, 150, 380, 179);
    setCentred(true);
    setTypeface("MS Sans Serif", 11); // 8 points at 96 dots per inch
    ui::setTextColor(this, QColor(0, 0, 0));
    setKeyPreview(true);
    onCreate([this] { FormCreate(); });
    onClose([this](ui::CloseAction& action) { FormClose(action); });
    onKeyUp([this](int key, Qt::KeyboardModifiers shift) { FormKeyUp(key, shift); });

    Panel1 = b.panel("Panel1", this, 0, 0, 380, 41)->align(ui::Align::Top);
    DBNavigator = b.place<ui::DBNavigator>("DBNavigator", Panel1, 8, 8, 232, 25, PaySet)->showHint();
    OKButton = b.button("OKButton", Panel1, 272, 8, 49, 25)->caption("OK");
    Panel2 = b.panel("Panel2", this, 0, 41, 380, 138)->align(ui::Align::Client)->bevelInner(ui::BevelCut::Lowered)->borderWidth(4);
    ScrollBox = b.place<ui::ScrollBox>("ScrollBox", Panel2, 0, 0, 380, 138)->align(ui::Align::Client);
    QWidget* box = ScrollBox->content();
    // The labels before the edits end 4 pixels before them, right-aligned; the last one stands above its edit.
    Label1 = b.label("Label1", box, 8, 10, 86, 13)->caption("Grade")->alignText(Qt::AlignRight | Qt::AlignVCenter);
    EditGrade = b.bound<ui::DBEdit>("EditGrade", box, 98, 6, 23, 21, PaySet, "Grade")->hint("Enter Grade identification")->showHint();
    Label2 = b.label("Label2", box, 8, 32, 86, 13)->caption("Points on Scale")->alignText(Qt::AlignRight | Qt::AlignVCenter);
    EditPointsonScale = b.bound<ui::DBEdit>("EditPointsonScale", box, 98, 28, 23, 21, PaySet, "Points on Scale")->hint("Enter number of points on the scale")->showHint();
    Label3 = b.label("Label3", box, 8, 56, 84, 13)->caption("Bottom Pay")->alignText(Qt::AlignRight | Qt::AlignVCenter);
    EditBottomPay = b.bound<ui::DBEdit>("EditBottomPay", box, 96, 52, 121, 21, PaySet, "Bottom Pay");
    Label4 = b.label("Label4", box, 8, 80, 84, 13)->caption("Top Pay")->alignText(Qt::AlignRight | Qt::AlignVCenter);
    EditTopPay = b.bound<ui::DBEdit>("EditTopPay", box, 96, 76, 121, 21, PaySet, "Top Pay");
    Label5 = b.label("Label5", box, 220, 8)->caption("Overtime Rate / hour");
    OTRate = b.bound<ui::DBEdit>("OTRate", box, 220, 24, 121, 21, PaySet, "Overtime Rate/Hour");

    DBNavigator->setFlat(true);
    EditGrade->setMaxLength(4);
    EditPointsonScale->setMaxLength(3);
    OKButton->onClick([this] { OKButtonClick(); });
    setTabSequence({EditGrade, EditPointsonScale, EditBottomPay, EditTopPay, OTRate});
    setActiveControl(EditGrade);
}
// clang-format on
