/*
 * OK and Cancel take the same path, close() and then FormClose, so the button pressed leaves no
 * trace for the caller.
 */
#include "dialogs/importancedialog.h"

TImportanceDialog* ImportanceDialog = nullptr;

TImportanceDialog::TImportanceDialog() : ui::Form(nullptr) {}

TImportanceDialog::~TImportanceDialog() {
    if (ImportanceDialog == this)
        ImportanceDialog = nullptr;
}

void TImportanceDialog::OKBtnClick() { close(); }

void TImportanceDialog::CancelBtnClick() { close(); }

void TImportanceDialog::FormClose(ui::CloseAction& action) { action = ui::CloseAction::Free; }
