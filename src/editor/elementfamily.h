#pragma once
// The element family: the six category radio groups of the three element pages, each with the
// element panel beside it. One row per member holds what tells the member apart and the member's
// controls. elementFamily() gives the rows as the family table fixes them; the editor's layout
// builds each row's controls from it, and the category choice and the panels' handlers work on
// the row that their one-line named handler hands them.

#include "data/sectionnames.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>

class TJobDescription;

namespace ui {
class DBEdit;
class DBMemo;
class DBNavigator;
class DBText;
class Label;
class Panel;
class PushButton;
class RadioGroup;
enum class NavButton;
} // namespace ui

// The members, page by page, resources before accountabilities; named after their radio groups.
enum class ElementMember { Resources, Account, ResRespGroup, AccountRespGroup, Resedit, Accedit };
inline constexpr int kElementMembers = 6;

// The window's names of one member's controls. title is empty where the member has no label.
struct ElementPanelNames {
    QString group, panel, strip, navigator, cancel, ok, sectionLabel, section, subLabel, subSection, numberLabel,
        number, description, title;
};

struct ElementPanel {
    // Fixed by the family table.
    jobdata::SectionKind kind; // the page and the suffix of the member's sections
    bool accountability;       // the three accountability categories, else the six resources
    QRect groupBounds;         // the radio group on the page
    QRect panelBounds;         // the panel on the page
    QPoint titlePlace;         // the "Title" label shown while the panel is open (Key Duties only)
    ElementPanelNames names;
    QString okMessage;                 // what the panel's OK says when the element has no sub section
    bool searchesJobsElement;          // the job's own element is searched by section, title and number;
                                       // else any element of the section will do
    void (TJobDescription::*choose)(); // the radio group's click handler
    void (TJobDescription::*navigatorClick)(ui::NavButton); // the panel's handlers
    void (TJobDescription::*okClick)();
    void (TJobDescription::*cancelClick)();

    // Filled by the layout.
    ui::RadioGroup* group = nullptr;
    ui::Panel* panel = nullptr;
    ui::Panel* strip = nullptr;
    ui::DBNavigator* navigator = nullptr;
    ui::PushButton* cancel = nullptr;
    ui::PushButton* ok = nullptr;
    ui::Label* sectionLabel = nullptr;
    ui::DBText* section = nullptr;
    ui::Label* subLabel = nullptr;
    ui::DBEdit* subSection = nullptr;
    ui::Label* numberLabel = nullptr;
    ui::DBEdit* number = nullptr;
    ui::DBMemo* description = nullptr;
    ui::Label* title = nullptr;

    // The radio group's items: the resource or the accountability categories.
    const QStringList& categories() const;
    // " Objectives", " Responsibility" or " Duties".
    const QString& suffix() const;
    // The member's page: "Key Objectives", "Key Responsibilities" or "Key Duties".
    const QString& page() const;
    // The chosen item followed by the suffix ("Money Objectives"); empty while no item is chosen.
    QString chosenSection() const;
};

// The six rows in the order of ElementMember, their controls not built yet.
std::array<ElementPanel, kElementMembers> elementFamily();
