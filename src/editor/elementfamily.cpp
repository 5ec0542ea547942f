/*
 * Supplies the six rows from which the element pages get their category groups and panels, and
 * derives a row's categories, suffix, page and chosen section from its kind, its accountability
 * flag and its group. A row leaves here with places, names, message and handlers set but every
 * control pointer null, and the layout fills those in later. TJobDescription indexes its copy of
 * the rows by ElementMember, so the row order here must stay that of the enumeration.
 */
#include "editor/elementfamily.h"

#include "editor/jobdescription.h"
#include "platform/ui/radiogroup.h"

namespace {

// Used by the two Objectives rows; the Responsibility and Duties rows use kFillTitle for the same
// empty sub section.
const QString kFillSubHeading = QStringLiteral("Please fill in the sub heading of this entry");
const QString kFillTitle = QStringLiteral("Please fill in the title of this entry");

} // namespace

const QStringList& ElementPanel::categories() const {
    return accountability ? jobdata::accountabilityCategories() : jobdata::resourceCategories();
}

// The text starts with a blank, so chosenSection() can append it to an item without a separator.
const QString& ElementPanel::suffix() const { return jobdata::sectionKind(kind).suffix; }

const QString& ElementPanel::page() const { return jobdata::sectionKind(kind).page; }

// Before the layout has built the group, the null pointer counts as no choice. The suffix is added
// only when an item is chosen, so no choice gives an empty text rather than a bare suffix. With
// "Money" chosen, the Resources row gives "Money Objectives" and the Resedit row "Money Duties".
QString ElementPanel::chosenSection() const {
    const int index = group ? group->itemIndex() : -1;
    return index < 0 ? QString() : group->itemTexts().at(index) + suffix();
}

// The family table, one row per member.
// clang-format off
std::array<ElementPanel, kElementMembers> elementFamily() {
    using jobdata::SectionKind;
    using T = TJobDescription;
    // Names are matched by position to ElementPanelNames, cancel before ok: Button3 cancels and
    // Button4 confirms in the fifth row, but Button2 cancels and Button1 confirms in the sixth.
    // Bounds are left, top, width, height, so the first group covers x 140 to 168 and its panel
    // starts at 212. Only AccountRespGroup has searchesJobsElement false. An empty last name goes
    // with an unset titlePlace.
    return {{
        {.kind = SectionKind::Objectives, .accountability = false, .groupBounds = {140, 32, 29, 165}, .panelBounds = {212, 32, 473, 165}, .titlePlace = {},
         .names = {"Resources", "ResPanel", "Panel26", "ObjectResNav", "CancelResObj", "OKPanelResource", "Label13", "DBText2", "Label42", "DBEdit1", "Label43", "DBLookupCombo4", "DescriptionObjRes", ""},
         .okMessage = kFillSubHeading, .searchesJobsElement = true, .choose = &T::ResourcesClick,
         .navigatorClick = &T::ObjectResNavClick, .okClick = &T::OKPanelResourceClick, .cancelClick = &T::CancelResObjClick},
        {.kind = SectionKind::Objectives, .accountability = true, .groupBounds = {152, 244, 29, 109}, .panelBounds = {212, 220, 473, 153}, .titlePlace = {},
         .names = {"Account", "AccountPanel", "Panel27", "ObjResNav", "CancelAccObj", "OKAccountObj", "Label44", "DBText3", "Label45", "DBEdit3", "Label15", "DBEdit2", "DescriptionObjAcc", ""},
         .okMessage = kFillSubHeading, .searchesJobsElement = true, .choose = &T::AccountClick,
         .navigatorClick = &T::ObjResNavClick, .okClick = &T::OKAccountObjClick, .cancelClick = &T::CancelAccObjClick},
        {.kind = SectionKind::Responsibility, .accountability = false, .groupBounds = {140, 32, 29, 165}, .panelBounds = {212, 32, 461, 165}, .titlePlace = {},
         .names = {"ResRespGroup", "ResRespPanel", "Panel10", "ResRespNav", "CancelResResp", "OKResResp", "Label46", "DBText4", "Label48", "DBEdit5", "Label47", "DBEdit4", "ResRespDesc", ""},
         .okMessage = kFillTitle, .searchesJobsElement = true, .choose = &T::ResRespGroupClick,
         .navigatorClick = &T::ResRespNavClick, .okClick = &T::OKResRespClick, .cancelClick = &T::CancelResRespClick},
        {.kind = SectionKind::Responsibility, .accountability = true, .groupBounds = {152, 244, 29, 109}, .panelBounds = {212, 220, 461, 153}, .titlePlace = {},
         .names = {"AccountRespGroup", "AccountRespPanel", "Panel8", "AccountRespNav", "CancelAccountResp", "OKAccountResp", "Label49", "DBText5", "Label51", "DBEdit7", "Label50", "DBEdit6", "AccountRespDesc", ""},
         .okMessage = kFillTitle, .searchesJobsElement = false, .choose = &T::AccountRespGroupClick,
         .navigatorClick = &T::AccountRespNavClick, .okClick = &T::OKAccountRespClick, .cancelClick = &T::CancelAccountRespClick},
        {.kind = SectionKind::Duties, .accountability = false, .groupBounds = {148, 40, 29, 165}, .panelBounds = {212, 32, 453, 165}, .titlePlace = {520, 16},
         .names = {"Resedit", "ResdutPanel", "Panel6", "DBNavigator3", "Button3", "Button4", "Label52", "DBText6", "Label54", "DBEdit9", "Label53", "DBEdit8", "Resduties", "Title7"},
         .okMessage = kFillTitle, .searchesJobsElement = true, .choose = &T::ReseditClick,
         .navigatorClick = &T::DBNavigator3Click, .okClick = &T::Button4Click, .cancelClick = &T::Button3Click},
        {.kind = SectionKind::Duties, .accountability = true, .groupBounds = {152, 244, 29, 109}, .panelBounds = {212, 220, 453, 153}, .titlePlace = {524, 204},
         .names = {"Accedit", "AccDutPanel", "Panel4", "DBNavigator2", "Button2", "Button1", "Label55", "DBText7", "Label57", "DBEdit11", "Label56", "DBEdit10", "Accountduties", "Title8"},
         .okMessage = kFillTitle, .searchesJobsElement = true, .choose = &T::AcceditClick,
         .navigatorClick = &T::DBNavigator2Click, .okClick = &T::Button1Click, .cancelClick = &T::Button2Click},
    }};
}
// clang-format on
