// Page "Person Specification": the entry handlers of its fourteen zooming boxes. Each box's hint
// invites a double click until the box is first entered and names what belongs in it from then
// on; nothing sets it back within one run of the window.

#include "editor/jobdescription.h"

void TJobDescription::showGuidance(TZoomDBMemo* box) {
    for (const PersonSpecBox& row : FPersonSpecBoxes) {
        if (row.box == box)
            ui::setHint(box, row.guidance);
    }
}

void TJobDescription::PhysMDblClick() { showGuidance(PhysM); }
void TJobDescription::PhysDDblClick() { showGuidance(PhysD); }
void TJobDescription::AttainMDblClick() { showGuidance(AttainM); }
void TJobDescription::AttainDDblClick() { showGuidance(AttainD); }
void TJobDescription::IntelMDblClick() { showGuidance(IntelM); }
void TJobDescription::IntelDDblClick() { showGuidance(IntelD); }
void TJobDescription::SpecMDblClick() { showGuidance(SpecM); }
void TJobDescription::SpecDDblClick() { showGuidance(SpecD); }
void TJobDescription::IntMDblClick() { showGuidance(IntM); }
void TJobDescription::IntDDblClick() { showGuidance(IntD); }
void TJobDescription::DispMDblClick() { showGuidance(DispM); }
void TJobDescription::DispDDblClick() { showGuidance(DispD); }
void TJobDescription::CircMDblClick() { showGuidance(CircM); }
void TJobDescription::CircDDblClick() { showGuidance(CircD); }
