#pragma once

// The world of a conversion test: a fresh data folder laid by the installer (working databases
// empty), a master database that the test fills itself, scripted dialogs, and the controls of
// the main window that the conversion window reads and refills (the search type opttype and
// the maker lists cmbfuel 5, 6 and 30), built by the real search panel builder.
#include "core/Error.h"
#include "data/DataFolderDatabases.h"
#include "data/SettingsFile.h"
#include "data/install/Installer.h"
#include "fixtures/WhenModalWaits.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/layout/SearchPanelLayout.h"
#include "platform/testing/ScriptedDialogs.h"
#include "refdata/ConversionList.h"
#include "refdata/frmari1.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace corvalith::testing {

// Runs act on the conversion window once it waits modal for the user, then closes it if act left it
// open, so a failing test never hangs on it.
inline void whenConversionWindowWaits(const std::function<void(frmari1&)>& act) {
    whenModalWaits<frmari1>("the conversion window", act,
                            [](frmari1& window) { return !window.isBusy(); });
}

class ConversionWorld {
public:
    ConversionWorld()
        : m_folder(m_dir.filePath(QStringLiteral("data"))), databases(m_folder),
          m_settings(m_dir.filePath(QStringLiteral("Mirelan.ini"))) {
        try {
            Installer::install(m_folder);
        } catch (const Error& error) {
            QTest::qFail(qPrintable(error.description()), __FILE__, __LINE__);
        }
        auto* page = new QVBoxLayout(&root);
        page->addWidget(SearchPanelLayout::outdoor(c));
        page->addWidget(SearchPanelLayout::indoor(c));
        for (int index : {FuelCombo::OutdoorSearchMaker, FuelCombo::IndoorSearchMaker,
                          FuelCombo::IndoorRebateMaker})
            QObject::connect(c.cmbfuel(index), &ComboBox::changed, [this, index] {
                changes << QStringLiteral("%1:%2").arg(index).arg(c.cmbfuel(index)->text());
            });
        for (const char* table : {"ACMain", "HPMain", "ACCoil", "HPCoil", "geodata", "furnace"})
            master(QStringLiteral("DELETE FROM \"%1\"").arg(QLatin1String(table)));
    }

    QString folder() const { return m_folder; }
    QString file(const QString& name) const { return m_folder + QLatin1Char('/') + name; }

    // Runs SQL on a data-folder database.
    void execute(const QString& fileName, const QString& sql, const QVariantList& values = {}) {
        databases.open(fileName, Database::Mode::ReadWrite).execute(sql, values);
    }
    void master(const QString& sql, const QVariantList& values = {}) {
        execute(QStringLiteral("aridata.mdb"), sql, values);
    }
    void working(const QString& sql, const QVariantList& values = {}) {
        execute(QStringLiteral("data1.mdb"), sql, values);
    }
    std::vector<Row> rows(const QString& fileName, const QString& sql,
                          const QVariantList& values = {}) {
        return databases.open(fileName, Database::Mode::ReadOnly).rows(sql, values);
    }
    int count(const QString& fileName, const QString& sql, const QVariantList& values = {}) {
        return int(rows(fileName, sql, values).front().value(0).toLongLong());
    }

    // Master rows with the fields a test looks at; the others stay null.
    void acMain(const QString& maker, const QString& model) {
        master("INSERT INTO \"ACMain\" (\"MFR1\", \"MODEL\", \"COILMODEL\", \"CAPACITY\", "
               "\"SEER\") VALUES (?, ?, 'coil', 24, 14)",
               {maker, model});
    }
    void hpMain(const QString& maker, const QString& model) {
        master("INSERT INTO \"HPMain\" (\"MFR1\", \"CONDMODEL\", \"COILMODEL\", \"CAPACITY\", "
               "\"SEER\") VALUES (?, ?, 'coil', 36, 15)",
               {maker, model});
    }
    void acCoil(const QString& condenser, const QString& coil, const QString& model) {
        master("INSERT INTO \"ACCoil\" (\"condmfr\", \"mfr1\", \"condmodel\", \"COILMODEL\") "
               "VALUES (?, ?, ?, 'K')",
               {condenser, coil, model});
    }
    void hpCoil(const QString& condenser, const QString& coil, const QString& model) {
        master("INSERT INTO \"HPCoil\" (\"condmfr\", \"mfr1\", \"condmodel\", \"COILMODEL\") "
               "VALUES (?, ?, ?, 'K')",
               {condenser, coil, model});
    }
    void geo(const QString& maker, const QString& model) {
        master("INSERT INTO \"geodata\" (\"manu\", \"Model\") VALUES (?, ?)", {maker, model});
    }
    void furnace(const QString& maker, const QString& model, const QVariant& eae = 300,
                 const QVariant& ef = 40) {
        master("INSERT INTO \"furnace\" (\"mfg\", \"model\", \"EAE KWHRYR One\", "
               "\"EF BTUYR One\") VALUES (?, ?, ?, ?)",
               {maker, model, eae, ef});
    }
    // Working rows.
    void ari(const QString& maker, const QString& model, const QVariant& coilMaker = QVariant()) {
        working("INSERT INTO \"ari\" (\"mfg\", \"ODModel\", \"coilmfg\") VALUES (?, ?, ?)",
                {maker, model, coilMaker});
    }
    void arihp(const QString& maker, const QString& model, const QVariant& coilMaker = QVariant()) {
        working("INSERT INTO \"arihp\" (\"mfg\", \"ODModel\", \"coilmfg\") VALUES (?, ?, ?)",
                {maker, model, coilMaker});
    }
    void workingGeo(const QString& maker, const QString& model) {
        working("INSERT INTO \"geodata\" (\"manu\", \"Model\") VALUES (?, ?)", {maker, model});
    }
    void furn(const QString& maker, const QString& model) {
        execute("gasdata.mdb", "INSERT INTO \"furn\" (\"mfg\", \"Model\") VALUES (?, ?)",
                {maker, model});
    }
    // The models a working table holds, in order, as "maker/model".
    QStringList models(const QString& table, const QString& fileName = "data1.mdb") {
        const bool geo = table == QLatin1String("geodata");
        const QString maker = geo ? "manu" : "mfg";
        const QString model = table == QLatin1String("furn") || geo ? "Model" : "ODModel";
        QStringList result;
        for (const Row& row : rows(fileName, QStringLiteral("SELECT \"%1\", \"%2\" FROM \"%3\" "
                                                            "ORDER BY rowid")
                                                 .arg(maker, model, table)))
            result << row.text(0) + "/" + row.text(1);
        return result;
    }

    // The conversion window, created (and its type-0 list filled) on first use.
    frmari1& window() {
        if (!m_window)
            m_window = std::make_unique<frmari1>(context, &root);
        return *m_window;
    }
    ConversionControls& w() { return window().controls(); }
    Grid& makers() { return *w().listdata(ConversionList::Makers); }
    Grid& condensers() { return *w().listdata(ConversionList::Condensers); }
    QStringList names(const Grid& list) const {
        QStringList shown;
        for (int row = 1; row < list.rows(); ++row)
            shown << list.text(row, 0) + (ConversionControls::isConverted(list, row) ? "*" : "");
        return shown;
    }
    // Selects the rows holding these names, letter case aside, and no other.
    void select(Grid& list, const QStringList& wanted) {
        for (int row = 1; row < list.rows(); ++row)
            list.setRowSelected(row, wanted.contains(list.text(row, 0), Qt::CaseInsensitive));
    }
    // Clicks a row of the condenser list as the user does: current row, then Click.
    void clickCondenser(const QString& name) {
        Grid& list = condensers();
        const int row = ConversionControls::rowOf(list, name);
        QVERIFY2(row >= 1, qPrintable(name));
        list.setRow(row);
        select(list, {name});
        window().listdataClick(1);
    }

    ScriptedDialogs dialogs;

private:
    QTemporaryDir m_dir;
    QString m_folder;

public:
    DataFolderDatabases databases;

private:
    SettingsFile m_settings;

public:
    QWidget root;
    MainWindowControls c;
    MainWindowState s;
    QStringList changes; // cmbfuel Change raised, as "index:text"
    FormContext context{c, s, databases, m_settings, &root, {}};

private:
    std::unique_ptr<frmari1> m_window;
};

} // namespace corvalith::testing
