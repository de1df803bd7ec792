/*
 * Fills the window's two lists with the names and marks that ConversionListQuery hands over one at
 * a time. Both fills have the same shape: the work runs in an inner block under the command lock,
 * an Error is kept in an optional, and the message is shown only after the block has ended.
 * fillType empties both lists and fills one of them, while fillCoilMakers refills the maker list
 * alone, for the condenser list's current row.
 */
#include "refdata/ConversionListFill.h"

#include "core/Error.h"
#include "core/ErrorNumber.h"
#include "data/DataFolderDatabases.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/MessageLoopTurn.h"
#include "refdata/CommandLock.h"
#include "refdata/ConversionControls.h"
#include "refdata/ConversionList.h"
#include "refdata/ConversionListQuery.h"

#include <QDir>
#include <optional>

namespace corvalith {

namespace {

void showFailure(const std::optional<Error>& failure, const QString& dataFolder) {
    if (failure)
        Dialogs::instance().message(ConversionListFill::failureMessage(*failure, dataFolder));
}

// One row is left, row 0, so the first name added lands in row 1, where the row searches begin.
void empty(Grid& list) {
    list.clear();
    list.setRows(1);
}

} // namespace

ConversionListFill::ConversionListFill(ConversionControls& controls, DataFolderDatabases& databases,
                                       CommandLock& lock)
    : c(controls), m_databases(databases), m_lock(lock) {}

QString ConversionListFill::failureMessage(const Error& error, const QString& dataFolder) {
    // The folder is tested before the error number, so a missing folder gives the browse message
    // whatever error the fill ended with.
    const bool folderMissing = !QDir(dataFolder).exists();
    if (folderMissing || error.number() == ErrorNumber::NoSuchTable)
        return QStringLiteral("Please click on browse and select Directory Path");
    if (error.number() == ErrorNumber::NotADatabase)
        return QStringLiteral("Database not in expected format, please exit and try again.");
    return QStringLiteral("The list could not be filled (error %1): %2")
        .arg(error.number())
        .arg(error.description());
}

void ConversionListFill::placeLists(ConversionType type) {
    // The condenser list stands above a maker list of half the height; else the maker list
    // takes its place too.
    c.listdata(ConversionList::Condensers)->setVisible(type == ConversionType::Coils);
}

void ConversionListFill::fillType(ConversionType type) {
    // Declared outside the block so that it outlives the guards: by the time the message appears,
    // the lock and the busy pointer are released and drawing is on again.
    std::optional<Error> failure;
    {
        CommandLock::Hold hold(m_lock);
        BusyCursor pointer;
        Grid& makers = *c.listdata(ConversionList::Makers);
        Grid& condensers = *c.listdata(ConversionList::Condensers);
        makers.setRedraw(false);
        condensers.setRedraw(false);
        placeLists(type);
        empty(makers);
        empty(condensers);
        // For coils the names are condenser makers; the maker list stays empty until
        // fillCoilMakers runs for one of them.
        Grid& filled = type == ConversionType::Coils ? condensers : makers;
        MessageLoopTurn turn;
        try {
            ConversionListQuery(m_databases).makers(type, [&](const QString& name, bool converted) {
                ConversionControls::addName(filled, name, converted);
                turn();
            });
        } catch (const Error& error) {
            failure = error;
        }
        // Placed after the catch, so a fill that ended in an Error also turns drawing back on and
        // shows the rows it had added.
        makers.setRedraw(true);
        condensers.setRedraw(true);
    }
    showFailure(failure, m_databases.folder());
}

void ConversionListFill::fillCoilMakers() {
    std::optional<Error> failure;
    {
        CommandLock::Hold hold(m_lock);
        const Grid& condensers = *c.listdata(ConversionList::Condensers);
        // Without a current name row there is nothing to look up; the maker list then keeps what
        // it holds and no message is shown.
        if (condensers.row() < 1)
            return;
        const QString condenser = ConversionControls::name(condensers, condensers.row());
        Grid& makers = *c.listdata(ConversionList::Makers);
        MessageLoopTurn turn;
        try {
            // The maker list is emptied by the last callback, not beforehand: if a database cannot
            // be opened, the earlier coil makers stay in the list.
            ConversionListQuery(m_databases)
                .coilMakers(
                    condenser,
                    [&](const QString& name, bool converted) {
                        ConversionControls::addName(makers, name, converted);
                        turn();
                    },
                    [&] { empty(makers); });
        } catch (const Error& error) {
            failure = error;
        }
    }
    showFailure(failure, m_databases.folder());
}

} // namespace corvalith
