/*
 * Runs a pay-scale window on a table of its own: the constructor makes it closed and sets
 * directory and mode, which must precede OpenPayTable, while the controls show it through PaySet.
 */
#include "dialogs/payscales.h"

#include "data/jobtables.h"
#include "data/tabledefs.h"
#include "platform/ui/application.h"

TPayScales* PayScales = nullptr;

namespace {

constexpr int kHelpContext = 12;

} // namespace

TPayScales::TPayScales(const QString& directory, bool readOnly) : ui::Form(nullptr) {
    Pay = jobdata::makeTable(this, jobdata::payTableDef(), &PaySet);
    Pay->setDatabaseName(directory);
    Pay->setReadOnly(readOnly);
}

TPayScales::~TPayScales() {
    // The controls go before the table they show.
    delete Panel1;
    delete Panel2;
    // A newer window may hold the global by now, so only the one it names clears it.
    if (PayScales == this)
        PayScales = nullptr;
}

void TPayScales::OpenPayTable() { Pay->open(); }

void TPayScales::FormCreate() {}

void TPayScales::OKButtonClick() { close(); }

void TPayScales::FormClose(ui::CloseAction& action) { action = ui::CloseAction::Free; }

void TPayScales::FormKeyUp(int key, Qt::KeyboardModifiers /*shift*/) {
    if (key == Qt::Key_F1)
        ui::Application::instance().helpContext(kHelpContext);
}
