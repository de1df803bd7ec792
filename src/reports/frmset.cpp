/*
 * Shows and edits one row of company data. The boxes are filled from the database once, at
 * construction, and from then on they are the copy that companyBlock hands out, whether or not it
 * has been saved. The Columns table ties each box to its column for both reading and writing, so a
 * box added there is loaded and stored alike. How the window is left decides its fate: hiding
 * keeps the object and its edits, while closing it marks it for deletion.
 */
#include "reports/frmset.h"

#include "core/Error.h"
#include "data/DataFolderDatabases.h"
#include "form/layout/FormBuilder.h"
#include "platform/Dialogs.h"
#include "reports/CompanyBox.h"
#include "reports/SetupButton.h"
#include "shell/ShowErrorBox.h"
#include "shell/WindowRegistry.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace corvalith {

namespace {
using F = FormBuilder;
const QString Module = QStringLiteral("frmset");
const QString File = QStringLiteral("setup.mdb");
const QString Table = QStringLiteral("info");

// The column of `info` each box keeps.
const std::pair<int, const char*> Columns[] = {
    {CompanyBox::Name, "coname"},     {CompanyBox::Address, "address"},
    {CompanyBox::Contact, "contact"}, {CompanyBox::City, "city"},
    {CompanyBox::State, "state"},     {CompanyBox::Zip, "zip"},
    {CompanyBox::Phone, "phone"},     {CompanyBox::Fax, "fax"},
    {CompanyBox::Email, "email"}};
} // namespace

frmset::frmset(DataFolderDatabases& databases, QWidget* parent)
    : QDialog(parent), m_databases(databases) {
    setObjectName(Module);
    setWindowTitle(QStringLiteral("Corvalith - Company Setup"));

    auto* title = new QLabel(QStringLiteral("Company Setup Screen"));
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);

    // Makes one box of the txtcust array under its CompanyBox index; a width of 0 leaves the
    // minimum width alone.
    auto box = [this](int index, int width = 0) {
        TextBox* text = F::make(txtcust, index);
        if (width)
            text->setMinimumWidth(width);
        return text;
    };
    auto* grid = new QGridLayout;
    // A caption goes into column col and its widget into col + 1. A span of 5 therefore fills
    // columns 1 to 5, as wide as the three pairs of the city, state and zip row.
    auto put = [grid](int row, int col, const char* caption, QWidget* widget, int span = 1) {
        grid->addWidget(F::label(QString::fromLatin1(caption)), row, col, Qt::AlignRight);
        grid->addWidget(widget, row, col + 1, 1, span);
    };
    // Screen order: name, contact, address, city/state/zip, phone/fax, e-mail.
    put(0, 0, "Company Name:", box(CompanyBox::Name, 320), 5);
    put(1, 0, "Contact:", box(CompanyBox::Contact), 5);
    put(2, 0, "Address:", box(CompanyBox::Address), 5);
    put(3, 0, "City:", box(CompanyBox::City, 140));
    put(3, 2, "State:", box(CompanyBox::State, 40));
    put(3, 4, "Zip:", box(CompanyBox::Zip, 70));
    put(4, 0, "Phone:", box(CompanyBox::Phone));
    put(4, 2, "Fax:", box(CompanyBox::Fax), 3);
    put(5, 0, "Email:", box(CompanyBox::Email), 5);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(F::make(vbtsetup, SetupButton::Save, QStringLiteral("Save")));
    buttons->addWidget(F::make(vbtsetup, SetupButton::Close, QStringLiteral("Close")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    vbtsetup.connect(&CommandButton::clicked, [this](int index) { vbtsetupClick(index); });
    WindowRegistry::instance().add(Module, this);
    // Comes after the boxes are made, since it writes into them.
    Load();
}

// Runs over the indexes from Name up to Count, so the order of the list is that of CompanyBox and
// not the order on screen.
QStringList frmset::companyBlock() const {
    QStringList texts;
    for (int index = CompanyBox::Name; index < CompanyBox::Count; ++index)
        texts << txtcust(index)->text();
    return texts;
}

void frmset::showModal() {
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // closeEvent reads this flag to tell whether exec() is still running. It is set only around
    // that call.
    m_modal = true;
    exec();
    m_modal = false;
}

void frmset::closeEvent(QCloseEvent* event) {
    // Unloaded: unsaved edits go, the next use loads the stored row again.
    QDialog::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Deciding who deletes the window: under exec() only the flag is set, otherwise deletion waits
    // for the event loop, because this handler still runs on the object.
    if (m_modal)
        m_unloaded = true; // exec() is still on the stack: the owner deletes it after
    else
        deleteLater();
}

// Without a row, or where the row lacks a column, the box is emptied. A database error is shown in
// a box and the window still opens.
void frmset::Load() {
    try {
        Database db = m_databases.open(File, Database::Mode::ReadOnly);
        const std::optional<Row> row =
            db.firstRowIfAny(QStringLiteral("SELECT * FROM \"info\" ORDER BY rowid LIMIT 1"));
        for (const auto& [index, name] : Columns) {
            const QString column = QString::fromLatin1(name);
            txtcust(index)->setText(row && row->hasField(column) ? row->text(column) : QString());
        }
    } catch (const Error& error) {
        ShowErrorBox(error, Module, QStringLiteral("Form Load"));
    }
}

void frmset::vbtsetupClick(int index) {
    // Hiding a dialog ends its exec(), so Close returns control to showModal without passing
    // through closeEvent.
    if (index == SetupButton::Save)
        Save();
    else if (index == SetupButton::Close)
        hide();
}

void frmset::Save() {
    try {
        // The texts are collected before the database is opened, and they are written as typed,
        // with no trimming or checking.
        FieldValues values;
        for (const auto& [index, name] : Columns)
            values.emplace_back(QString::fromLatin1(name), txtcust(index)->text());
        Database db = m_databases.open(File, Database::Mode::ReadWrite);
        // The first row, or the one row added when the table has none.
        const std::optional<Row> first = db.firstRowIfAny(
            QStringLiteral("SELECT rowid AS id FROM \"info\" ORDER BY rowid LIMIT 1"));
        // Editing by the rowid just read keeps the change to the row that Load shows, even if the
        // table holds more.
        if (first)
            db.editRows(Table, values, QStringLiteral("rowid = ?"),
                        {first->value(QStringLiteral("id"))});
        else
            db.addRow(Table, values);
    } catch (const Error& error) {
        ShowErrorBox(error, Module, QStringLiteral("Save"));
        // Leaves before the success message, so a failed save shows the error alone.
        return;
    }
    Dialogs::instance().message(QStringLiteral("Database Updated"), MessageButtons::Ok);
}

} // namespace corvalith
