#include "editor/jobdescription.h"

#include "platform/richtext/richtextruler.h"
#include "platform/richtext/richtexttoolbar.h"

TJobDescription* JobDescription = nullptr;

TJobDescription::TJobDescription() : ui::Form(nullptr), jobdata::JobTables(this) {}

TJobDescription::~TJobDescription() {
    // Controls go before the tables they show. A tool bar and a ruler work on their editor, so they
    // go before it.
    delete WPToolBar1;
    delete WPRuler1;
    delete ToolBar2;
    delete Ruler2;
    delete Panel1;
    delete Panel2;
    if (JobDescription == this)
        JobDescription = nullptr;
}
