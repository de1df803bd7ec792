/*
 * Carries out the conversion window's buttons: convert the selected makers, delete them, delete
 * everything, or close. The first three hand their database work to run, which holds the lock,
 * lets the message loop turn, and reports the result or the failure once the lock is released. The
 * converted marks in the grids are set and cleared as part of that work. Coils need two lists,
 * condenser makers and coil makers, and a coil maker that is the condenser maker itself is passed
 * over. Closing refills the main window's maker lists under the same lock and unloads the window
 * only if that succeeded.
 */
#include "refdata/ConversionCommands.h"

#include "core/Error.h"
#include "data/DataFolderDatabases.h"
#include "form/FormContext.h"
#include "form/FuelCombo.h"
#include "form/MainWindowControls.h"
#include "form/MakerLists.h"
#include "form/SearchTypeOption.h"
#include "form/UnitOption.h"
#include "platform/BusyCursor.h"
#include "platform/ComboBox.h"
#include "platform/Dialogs.h"
#include "platform/MessageLoopTurn.h"
#include "platform/OptionButton.h"
#include "refdata/CommandLock.h"
#include "refdata/ConversionButton.h"
#include "refdata/ConversionControls.h"
#include "refdata/ConversionList.h"
#include "refdata/MakerConversion.h"
#include "refdata/WorkingMakerNames.h"
#include "shell/ShowErrorBox.h"

#include <optional>

namespace corvalith {

namespace {

const QString Module = QStringLiteral("frmari1");
const QString ConvertButton = QStringLiteral("Convert Databases");
const QString DeleteButton = QStringLiteral("Delete Databases");
const QString Place = ConvertButton;

// Case is ignored, so "ABC" and "abc" count as one maker.
bool containsName(const QStringList& names, const QString& name) {
    return names.contains(name, Qt::CaseInsensitive);
}

} // namespace

ConversionCommands::ConversionCommands(ConversionControls& controls, const FormContext& context,
                                       CommandLock& lock, std::function<void()> unload)
    : c(controls), m_context(context), m_lock(lock), m_unload(std::move(unload)) {}

void ConversionCommands::cmdoptClick(int index) {
    // The message loop turns while a command works, so this can be entered again before the first
    // command is done; the test keeps a second one from starting inside it.
    if (m_lock.isHeld())
        return;
    switch (index) {
    case ConversionButton::Convert:
        convert();
        break;
    case ConversionButton::Delete:
        remove();
        break;
    case ConversionButton::DeleteAll:
        removeAll();
        break;
    case ConversionButton::Close:
        close();
        break;
    default:
        break;
    }
}

// Gives the coil makers that are one of the condenser makers, in the order of coilMakers. One that
// matches several condensers is listed once.
QStringList ConversionCommands::ownCoils(const QStringList& condensers,
                                         const QStringList& coilMakers) {
    QStringList own;
    for (const QString& coil : coilMakers)
        for (const QString& condenser : condensers)
            if (MakerConversion::isOwnCoil(condenser, coil) && !containsName(own, coil))
                own << coil;
    return own;
}

// Only tells the user and stops nothing: the command goes on with the other coil makers, and the
// marking code leaves these out by the same isOwnCoil test.
void ConversionCommands::sayOwnCoils(const QStringList& condensers, const QStringList& coilMakers) {
    const QStringList own = ownCoils(condensers, coilMakers);
    if (own.isEmpty())
        return;
    Dialogs::instance().message(
        QStringLiteral("Passed over, being the condenser maker itself: %1. Its own equipment is "
                       "converted and deleted under \"ARI/MFG Air Conditioners and Heat Pumps\".")
            .arg(own.join(QStringLiteral(", "))),
        MessageButtons::Ok, MessageIcon::Information);
}

// True means the message was shown and the caller has to give up; the button's caption goes into
// the text, so it names the button that was clicked.
bool ConversionCommands::sayNoneChosen(const QStringList& chosen, const QString& button) {
    if (!chosen.isEmpty())
        return false;
    Dialogs::instance().message(
        QStringLiteral("No manufacturer is selected. Select one or more in the list, then click "
                       "\"%1\".")
            .arg(button),
        MessageButtons::Ok, MessageIcon::Information);
    return true;
}

// Runs work at once and returns only after its outcome has been shown, which is why the callers'
// lambdas may capture local variables by reference. The text work returns is the message for
// success.
void ConversionCommands::run(
    const std::function<QString(const std::function<void()>& turn)>& work) {
    // The error is kept and not shown in the handler, so that the box opens after the block below,
    // with the lock released and the busy pointer gone.
    std::optional<Error> failure;
    QString done;
    {
        // Declared first and therefore destroyed last: the input that piled up is dropped at the
        // very end, after the turn and the busy pointer are gone.
        CommandLock::Hold hold(m_lock);
        BusyCursor pointer;
        MessageLoopTurn turn;
        try {
            // The work gets the turn as a function and can let the window repaint between its
            // steps; input arriving meanwhile is dropped by the lock.
            done = work([&turn] { turn(); });
        } catch (const Error& error) {
            failure = error;
        }
    }
    if (failure)
        ShowErrorBox(*failure, Module, Place);
    else
        Dialogs::instance().message(done);
}

void ConversionCommands::convert() {
    Grid& makers = *c.listdata(ConversionList::Makers);
    if (c.type() == ConversionType::Coils) {
        // The condenser maker is the current row, whatever is selected in that list.
        Grid& condensers = *c.listdata(ConversionList::Condensers);
        // Rows of makers start at 1, so a smaller number means that there is no current condenser
        // maker.
        const int current = condensers.row();
        const QString condenser =
            current >= 1 ? ConversionControls::name(condensers, current) : QString();
        // Without a current condenser maker the selection counts as empty, whatever is marked in
        // the coil list, and sayNoneChosen ends the command.
        const QList<int> rows = current >= 1 ? makers.selectedRows() : QList<int>();
        const QStringList coils = ConversionControls::names(makers, rows);
        if (sayNoneChosen(coils, ConvertButton))
            return;
        sayOwnCoils({condenser}, coils);
        run([&](const std::function<void()>& turn) {
            // Marks are set only after this has returned, so an error leaves the marks of both
            // lists as they were.
            MakerConversion(m_context.databases, turn).convertCoils(condenser, coils);
            bool any = false;
            for (int row : rows)
                if (!MakerConversion::isOwnCoil(condenser, ConversionControls::name(makers, row))) {
                    ConversionControls::setConverted(makers, row, true);
                    any = true;
                }
            // If each selected coil maker was the condenser maker itself, nothing was converted
            // for it and its own mark stays as it is.
            if (any)
                ConversionControls::setConverted(condensers, current, true);
            return QStringLiteral("Conversion Completed!");
        });
        return;
    }
    const ConversionType type = c.type();
    const QList<int> rows = makers.selectedRows();
    const QStringList names = ConversionControls::names(makers, rows);
    if (sayNoneChosen(names, ConvertButton))
        return;
    run([&](const std::function<void()>& turn) {
        // The callback marks a maker as soon as it is reported, so an error halfway keeps the
        // marks set until then. names was built from rows, so a position fits both: with rows 2
        // and 5 selected, position 1 marks row 5.
        MakerConversion(m_context.databases, turn).convert(type, names, [&](int position) {
            ConversionControls::setConverted(makers, rows[position], true);
        });
        return QStringLiteral("Conversion Completed!");
    });
}

// For coils this works on all selected condenser makers, where convert takes the current row
// alone. Both lists then need a selection.
void ConversionCommands::remove() {
    Grid& makers = *c.listdata(ConversionList::Makers);
    const QList<int> rows = makers.selectedRows();
    const QStringList names = ConversionControls::names(makers, rows);
    if (c.type() == ConversionType::Coils) {
        Grid& condensers = *c.listdata(ConversionList::Condensers);
        const QStringList chosen = ConversionControls::names(condensers, condensers.selectedRows());
        // The second test runs only if the first passes, so with both lists empty the user sees
        // one message, not two.
        if (sayNoneChosen(chosen, DeleteButton) || sayNoneChosen(names, DeleteButton))
            return;
        sayOwnCoils(chosen, names);
        // Needed only to tell whether the coil list on screen belongs to one of the makers being
        // deleted; an empty name stands for no current row.
        const QString current = condensers.row() >= 1
                                    ? ConversionControls::name(condensers, condensers.row())
                                    : QString();
        run([&](const std::function<void()>& turn) {
            const QStringList emptied =
                MakerConversion(m_context.databases, turn).removeCoils(chosen, names);
            // The coil list shows the current condenser maker's coil makers.
            if (containsName(chosen, current))
                for (int row : rows)
                    if (!MakerConversion::isOwnCoil(current, ConversionControls::name(makers, row)))
                        ConversionControls::setConverted(makers, row, false);
            for (const QString& condenser : emptied) {
                // The names removeCoils gives back lose their mark. One that is not in the list
                // gives a row below 1 and is skipped.
                const int row = ConversionControls::rowOf(condensers, condenser);
                if (row >= 1)
                    ConversionControls::setConverted(condensers, row, false);
            }
            return QStringLiteral("Database Deleted");
        });
        return;
    }
    if (sayNoneChosen(names, DeleteButton))
        return;
    const ConversionType type = c.type();
    run([&](const std::function<void()>& turn) {
        // Marks go one at a time as makers are reported, so after an error the remaining ones
        // still show as converted.
        MakerConversion(m_context.databases, turn).remove(type, names, [&](int position) {
            ConversionControls::setConverted(makers, rows[position], false);
        });
        return QStringLiteral("Database Deleted");
    });
}

// Needs no selection, but asks first; any answer other than Yes changes nothing.
void ConversionCommands::removeAll() {
    const MessageAnswer answer = Dialogs::instance().message(
        QStringLiteral("Are you sure you wish to delete all databases?\nWarning: This will clear "
                       "ALL manufacturers from the ARI and GAMA databases!"),
        MessageButtons::YesNo, MessageIcon::Question);
    if (answer != MessageAnswer::Yes)
        return;
    // The window lists the makers of one database at a time: furnaces belong to gasdata.mdb, the
    // other types to data1.mdb.
    const QString shown = c.type() == ConversionType::Furnaces ? QStringLiteral("gasdata.mdb")
                                                               : QStringLiteral("data1.mdb");
    run([&](const std::function<void()>& turn) {
        // Called with the name of a file; the marks are cleared only when that file is the one on
        // screen. If an error comes before it, the lists keep their marks.
        MakerConversion(m_context.databases, turn).removeAll([&](const QString& file) {
            if (file != shown)
                return;
            ConversionControls::unmarkAll(*c.listdata(ConversionList::Makers));
            ConversionControls::unmarkAll(*c.listdata(ConversionList::Condensers));
        });
        return QStringLiteral("All Databases Deleted");
    });
}

// Renews the maker lists of the main window's system editor, each only while the option that uses
// these makers is chosen. close passes in the furnace makers it has already read.
void ConversionCommands::followWorkingMakers(const QStringList& furnaces) {
    MainWindowControls& main = m_context.controls;
    // The texts stay: they name the unit on screen, which keeps its figures.
    const auto offer = [](ComboBox& list, const QStringList& makers) {
        list.clear();
        list.addItems(makers);
    };
    if (!main.optunit.contains(UnitOption::OutdoorAri)) // a main window without its system editor
        return;
    // Both options are tested: with the manufacturer option on, the outdoor list is left alone
    // even if the ARI option is on too.
    if (main.optunit(UnitOption::OutdoorAri)->value() &&
        !main.optunit(UnitOption::OutdoorMfg)->value()) {
        const QString type = main.cmbfuel(FuelCombo::OutdoorType)->text();
        // Every geothermal type lists the makers of the geothermal options.
        const int searchType =
            type == QLatin1String("Air Conditioner")        ? SearchTypeOption::AirConditioner
            : type == QLatin1String("Air to Air Heat Pump") ? SearchTypeOption::HeatPump
            : type.contains(QLatin1String("Geothermal"))    ? SearchTypeOption::GeoOpen
                                                            : -1;
        if (searchType >= 0)
            offer(*main.cmbfuel(FuelCombo::OutdoorMaker),
                  WorkingMakerNames::outdoor(m_context.databases, searchType));
    }
    if (main.optunit(UnitOption::IndoorGama)->value())
        offer(*main.cmbfuel(FuelCombo::IndoorMaker), furnaces);
}

// Brings the main window's lists up to date before the conversion window goes, so that makers just
// converted or deleted show there at once.
void ConversionCommands::close() {
    MainWindowControls& main = m_context.controls;
    DataFolderDatabases& databases = m_context.databases;
    std::optional<Error> failure;
    {
        CommandLock::Hold hold(m_lock);
        try {
            // Stops at the first type that is chosen; if none is, the outdoor search lists are not
            // refilled.
            for (int type : main.opttype.indexes())
                if (main.opttype(type)->value()) {
                    // Both tabs of the outdoor search panel, as the type's choice fills them.
                    const QStringList outdoor = WorkingMakerNames::outdoor(databases, type);
                    MakerLists::refill(*main.cmbfuel(FuelCombo::OutdoorSearchMaker), outdoor);
                    MakerLists::refill(*main.cmbfuel(FuelCombo::OutdoorRebateMaker), outdoor);
                    break;
                }
            // Read once and used for both indoor search lists and for the system editor.
            const QStringList furnaces = WorkingMakerNames::furnaces(databases);
            MakerLists::refill(*main.cmbfuel(FuelCombo::IndoorSearchMaker), furnaces);
            MakerLists::refill(*main.cmbfuel(FuelCombo::IndoorRebateMaker), furnaces);
            followWorkingMakers(furnaces);
        } catch (const Error& error) {
            failure = error;
        }
    }
    // After a failure the window stays open, so the user can click Close again.
    if (failure) {
        ShowErrorBox(*failure, Module, Place);
        return;
    }
    // Called after the block has released the lock: while it is held, its filter refuses a close
    // of the window it guards.
    m_unload();
}

} // namespace corvalith
