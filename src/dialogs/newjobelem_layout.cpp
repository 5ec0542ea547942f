// Layout of the job-element dialog: every control with its place, size, caption, binding and
// settings, one line per control. Places are left, top within the parent; sizes width, height.

#include "dialogs/newjobelem.h"

// One line per control reads best here, so the formatter leaves this function alone.
// clang-format off
void TNewJobElem::buildLayout(ui::LayoutBuilder& b) {
    setCaption("Job Element Description");
    setBounds(200, 108, 563, 333);
    setBorderStyle(ui::BorderStyle::Sizeable);
    setBorderIcons(false, true, true); // no system menu, so no close box
    setTypeface("MS Sans Serif", 11);  // 8 points at 96 dots per inch
    onCreate([this] { FormCreate(); });
    onClose([this](ui::CloseAction& action) { FormClose(action); });

    db::DataSource* elements = FTables.JobElemset;
    Panel1 = b.panel("Panel1", this, 0, 0, 555, 61)->align(ui::Align::Top);
    Label1 = b.label("Label1", Panel1, 8, 8)->caption("Category:");
    elemheading = b.bound<ui::DBText>("elemheading", Panel1, 56, 8, 133, 17, elements, "Section");
    Label2 = b.label("Label2", Panel1, 268, 8)->caption("Sub Heading");
    elemsubheading = b.bound<ui::DBEdit>("elemsubheading", Panel1, 340, 4, 189, 21, elements, "Sub Section");
    Label3 = b.label("Label3", Panel1, 8, 40)->caption("Number");
    elemnumber = b.bound<ui::DBEdit>("elemnumber", Panel1, 52, 36, 37, 21, elements, "Number");
    BitBtn1 = b.bitBtn("BitBtn1", Panel1, 172, 32, 75, 25)->glyph(ui::Glyph::Tick)->caption("OK");
    BitBtn2 = b.bitBtn("BitBtn2", Panel1, 260, 32, 75, 25)->glyph(ui::Glyph::Cross)->caption("Cancel");
    Button1 = b.button("Button1", Panel1, 344, 32, 133, 25)->caption("Insert New Element")->hint("To insert a new job element description for this category and sub heading")->showHint();
    elemdescription = b.bound<ui::DBMemo>("elemdescription", this, 0, 61, 555, 245, elements, "Description");

    elemsubheading->setReadOnly(true);
    elemnumber->setReadOnly(true);
    elemdescription->setShowVerticalScrollBar(true);
    elemdescription->setWordWrap(true);
    ui::setAlign(elemdescription, ui::Align::Client);
    setDefaultButton(BitBtn1);
    setCancelButton(BitBtn2);
    BitBtn1->onClick([this] { BitBtn1Click(); });
    BitBtn2->onClick([this] { BitBtn2Click(); });
    Button1->onClick([this] { Button1Click(); });
    // The description first: it has the focus when the dialog opens.
    setTabSequence({elemdescription, elemsubheading, elemnumber, BitBtn1, BitBtn2, Button1});
    setActiveControl(elemdescription);
}
// clang-format on
