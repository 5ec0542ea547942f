// Layout of the importance-rating dialog: every control with its place, size, caption and
// settings, one line per control. Places are left, top within the client area; sizes width, height.

#include "dialogs/importancedialog.h"

// One line per control reads best here, so the formatter leaves this function alone.
// clang-format off
void TImportanceDialog::buildLayout(ui::LayoutBuilder& b) {
    setCaption("Importance Rating");
    resize(317, 214); // the client area; the window manager's frame comes round it
    setCentred(true);
    setBorderStyle(ui::BorderStyle::Dialog);
    setBorderIcons(true, false, false); // a close box only
    setTypeface("MS Sans Serif", 11, ui::Bold); // 8 points at 96 dots per inch
    onClose([this](ui::CloseAction& action) { FormClose(action); });

    Bevel1 = b.bevel("Bevel1", this, 8, 8, 300, 161);
    Label1 = b.label("Label1", this, 88, 16)->caption("Job Importance Rating");
    Label3 = b.label("Label3", this, 44, 36)->caption("0%")->bold(false);
    Label6 = b.label("Label6", this, 148, 36)->caption("50%")->bold(false);
    Label4 = b.label("Label4", this, 252, 36)->caption("100%")->bold(false);
    JobImportance = b.scrollBar("JobImportance", this, 32, 52, 253, 17)->range(0, 100)->steps(1, 1)->hint("Move cursor to improtance rating")->showHint();
    Label2 = b.label("Label2", this, 76, 92)->caption("Company Importance Rating");
    Label5 = b.label("Label5", this, 44, 116)->caption("0%")->bold(false);
    Label7 = b.label("Label7", this, 148, 116)->caption("50%")->bold(false);
    Label8 = b.label("Label8", this, 252, 116)->caption("100%")->bold(false);
    CoImportance = b.scrollBar("CoImportance", this, 32, 132, 253, 17)->range(0, 100)->steps(1, 1)->hint("Move cursor to importance rating")->showHint();
    OKBtn = b.bitBtn("OKBtn", this, 64, 180, 77, 27)->glyph(ui::Glyph::Tick)->margin(2)->caption("OK");
    CancelBtn = b.bitBtn("CancelBtn", this, 148, 180, 77, 27)->glyph(ui::Glyph::Cross)->margin(2)->caption("Cancel");

    setDefaultButton(OKBtn);
    setCancelButton(CancelBtn);
    OKBtn->onClick([this] { OKBtnClick(); });
    CancelBtn->onClick([this] { CancelBtnClick(); });
    setTabSequence({OKBtn, CancelBtn, JobImportance, CoImportance});
    setActiveControl(OKBtn);
}
// clang-format on
