/*
 * Shows one CLineupDialog per team slot (0 and 1) as tabs above OK and Cancel buttons. On OK,
 * accept has each page apply its edits to the shared document and then closes the dialog.
 */
#include "LineupWizard.h"

#include "LineupDialog.h"
#include "WizardPropertySheet.h"

#include "core/files/Document.h"
#include "ui/base/MnemonicText.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

CLineupWizard::CLineupWizard(CTALVStatsDoc& doc, int team, QWidget* parent)
    : QDialog(parent), doc_(doc), tabs_(new QTabWidget(this))
{
    setWindowTitle(tr("Line-up"));
    CWizardPropertySheet::useApplicationBackground(*this);
    for (int slot = 0; slot < 2; ++slot) {
        pages_[std::size_t(slot)] = new CLineupDialog(doc, slot, tabs_);
        tabs_->addTab(pages_[std::size_t(slot)],
                      MnemonicText::literal(LineupModel::tabTitle(doc.game(), slot)));
    }
    // Any team value other than 1 opens the first tab, so 0 and 2 both select slot 0.
    tabs_->setCurrentIndex(team == 1 ? 1 : 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
}

void CLineupWizard::accept()
{
    // Both pages apply before QDialog::accept, so the document already holds the edits when exec
    // returns.
    for (const CLineupDialog* page : pages_)
        page->apply(doc_);
    QDialog::accept();
}
