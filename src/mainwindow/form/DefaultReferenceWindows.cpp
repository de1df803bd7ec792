/*
 * Runs a modal placeholder dialog and then refills the maker lists from the context's controls and
 * databases; the requested conversion is ignored.
 */
#include "mainwindow/form/DefaultReferenceWindows.h"

#include "mainwindow/form/FormContext.h"
#include "mainwindow/form/MakerLists.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace corvalith {

void DefaultReferenceWindows::frmari1(Conversion) {
    // Without a form the dialog has no parent.
    QDialog dialog(m_context.form ? m_context.form->window() : nullptr);
    dialog.setWindowTitle(QStringLiteral("Corvalith - Database Conversion"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(
        QStringLiteral("Equipment brands are converted into the working databases here.")));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    // Close has the reject role, so it arrives as rejected. exec() returns only then, which puts
    // the refill after closing.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.exec();
    MakerLists::fill(m_context.controls, m_context.databases);
}

} // namespace corvalith
