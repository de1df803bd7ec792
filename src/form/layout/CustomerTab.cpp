/*
 * Builds the customer page and stores its controls in the MainWindowControls passed in. Two tables
 * of box index and caption fill a four-column grid, with labels in columns 0 and 2. The date and
 * the notes are placed by hand after them, and the two job buttons stand below the frame. Nothing
 * is loaded, saved or connected here.
 */
#include "form/layout/CustomerTab.h"

#include "form/CustomerBox.h"
#include "form/ImportButton.h"
#include "form/MainWindowControls.h"
#include "form/OptButton.h"
#include "form/layout/FormBuilder.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace corvalith {

CustomerTab::CustomerTab(MainWindowControls& c, QWidget* parent) : QWidget(parent) {
    using F = FormBuilder;
    c.Frame2 = new Panel(QStringLiteral("Customer Information"));
    auto* grid = new QGridLayout(c.Frame2);

    // One customer box and its label. The second address line has an empty caption, so it reads as
    // a continuation of the first.
    struct Field {
        int index;
        const char* caption;
    };
    // Left column: who and where; right column: how to reach them and the job.
    const Field left[] = {{CustomerBox::Name, "Customer Name:"}, {CustomerBox::Address, "Address:"},
                          {CustomerBox::Address2, ""},           {CustomerBox::City, "City:"},
                          {CustomerBox::State, "State:"},        {CustomerBox::Zip, "Zip:"}};
    const Field right[] = {{CustomerBox::JobNumber, "Job#:"},
                           {CustomerBox::SalesConsultant, "Sales Consultant:"},
                           {CustomerBox::HomePhone, "Home Phone:"},
                           {CustomerBox::WorkPhone, "Work Phone:"},
                           {CustomerBox::Email, "Email:"}};
    int row = 0;
    for (const auto& field : left)
        F::row(grid, row++, 0, QString::fromLatin1(field.caption), F::make(c.txtcust, field.index));
    // The right column starts again at the top, beside the customer's name.
    row = 0;
    for (const auto& field : right)
        F::row(grid, row++, 2, QString::fromLatin1(field.caption), F::make(c.txtcust, field.index));

    // The five right-hand entries used rows 0 to 4, so the date goes in row 5, level with the zip
    // code.
    c.fpddate = new DateBox;
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(c.fpddate, 1);
    dateRow->addWidget(F::make(c.vbtloc, ImportButton::Customer, QStringLiteral("+")));
    grid->addWidget(new QLabel(QStringLiteral("Date:")), row, 2, Qt::AlignRight);
    grid->addLayout(dateRow, row, 3);

    // Row 6 is fixed and lies just under both columns, which fill rows 0 to 5. One more entry on
    // either side would land on the notes unless this row moves too.
    grid->addWidget(new QLabel(QStringLiteral("Notes")), 6, 0, Qt::AlignRight | Qt::AlignTop);
    auto* notes = F::make(c.txtcust, CustomerBox::Notes, TextBox::Lines::Many);
    // The height set below adds the frame and the document margin twice, for top and bottom: with
    // a line spacing of 16, a frame of 1 and a margin of 4 it is 64 + 2 * 5 = 74 pixels.
    QPlainTextEdit* lines = notes->linesEditor();
    // Room for four lines; more scroll.
    lines->setFixedHeight(lines->fontMetrics().lineSpacing() * 4 +
                          2 * (lines->frameWidth() + int(lines->document()->documentMargin())));
    // Spans columns 1 to 3, the full width beside the label.
    grid->addWidget(notes, 6, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    // The leading stretch pushes both buttons to the right edge.
    buttons->addStretch();
    buttons->addWidget(
        F::make(c.vbtopt, OptButton::SaveCustomer, QStringLiteral("Save/Update Cust. Info")));
    buttons->addWidget(
        F::make(c.vbtopt, OptButton::DeleteCustomer, QStringLiteral("Delete Cust. Info")));

    auto* page = new QVBoxLayout(this);
    page->addWidget(c.Frame2);
    page->addLayout(buttons);
    page->addStretch();
}

} // namespace corvalith
