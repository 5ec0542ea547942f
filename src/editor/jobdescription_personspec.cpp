// Page "Person Specification": the entry handlers of its fourteen zooming boxes. Each box's hint
// invites a double click until the box is first entered and names what belongs in it from then
// on; nothing sets it back within one run of the window.

#include "editor/jobdescription.h"

void TJobDescription::ShowGuidance(TZoomDBMemo* box) {
    for (const PersonSpecBox& row : FPersonSpecBoxes) {
        if (row.box == box)
            ui::setHint(box, row.guidance);
    }
}

void TJobDescription::PhysMDblClick() { ShowGuidance(PhysM); }
void TJobDescription::PhysDDblClick() { ShowGuidance(PhysD); }
void TJobDescription::AttainMDblClick() { ShowGuidance(AttainM); }
void TJobDescription::AttainDDblClick() { ShowGuidance(AttainD); }
void TJobDescription::IntelMDblClick() { ShowGuidance(IntelM); }
void TJobDescription::IntelDDblClick() { ShowGuidance(IntelD); }
void TJobDescription::SpecMDblClick() { ShowGuidance(SpecM); }
void TJobDescription::SpecDDblClick() { ShowGuidance(SpecD); }
void TJobDescription::IntMDblClick() { ShowGuidance(IntM); }
void TJobDescription::IntDDblClick() { ShowGuidance(IntD); }
void TJobDescription::DispMDblClick() { ShowGuidance(DispM); }
void TJobDescription::DispDDblClick() { ShowGuidance(DispD); }
void TJobDescription::CircMDblClick() { ShowGuidance(CircM); }
void TJobDescription::CircDDblClick() { ShowGuidance(CircD); }
