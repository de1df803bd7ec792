/*
 * Holds fixed lists of database file names, each built at its first use and returned by reference
 * for the rest of the run. compactOrder() and repairOrder() hold the same thirteen names as all()
 * in other sequences, and isProtected() searches protectedFiles(). No list is derived from
 * another, so a name added to all() must be entered in both orders by hand.
 */
#include "data/DataFiles.h"

#include <QFileInfo>

namespace corvalith {

const QStringList& DataFiles::all() {
    static const QStringList files{QStringLiteral("custdata.mdb"),   QStringLiteral("default.mdb"),
                                   QStringLiteral("motor.mdb"),      QStringLiteral("aridata.mdb"),
                                   QStringLiteral("data1.mdb"),      QStringLiteral("gasdata.mdb"),
                                   QStringLiteral("equipdata.mdb"),  QStringLiteral("furnace.mdb"),
                                   QStringLiteral("manualdata.mdb"), QStringLiteral("wbin.mdb"),
                                   QStringLiteral("utility.mdb"),    QStringLiteral("rebate.mdb"),
                                   QStringLiteral("setup.mdb")};
    return files;
}

// Each name here stands in all() too; isProtected() answers from this list alone.
const QStringList& DataFiles::protectedFiles() {
    static const QStringList files{QStringLiteral("data1.mdb"), QStringLiteral("gasdata.mdb"),
                                   QStringLiteral("equipdata.mdb"), QStringLiteral("furnace.mdb"),
                                   QStringLiteral("aridata.mdb")};
    return files;
}

bool DataFiles::isProtected(const QString& fileName) {
    // The folder is cut off first, so "/data/GASDATA.MDB" is compared as "GASDATA.MDB" and
    // matches. Whole names are compared: "gasdata.mdb.bak" is not protected.
    return protectedFiles().contains(QFileInfo(fileName).fileName(), Qt::CaseInsensitive);
}

const QStringList& DataFiles::compactOrder() {
    static const QStringList files{
        QStringLiteral("default.mdb"),   QStringLiteral("aridata.mdb"),
        QStringLiteral("data1.mdb"),     QStringLiteral("rebate.mdb"),
        QStringLiteral("custdata.mdb"),  QStringLiteral("manualdata.mdb"),
        QStringLiteral("wbin.mdb"),      QStringLiteral("utility.mdb"),
        QStringLiteral("furnace.mdb"),   QStringLiteral("gasdata.mdb"),
        QStringLiteral("equipdata.mdb"), QStringLiteral("motor.mdb"),
        QStringLiteral("setup.mdb")};
    return files;
}

// The sequence matters as well as the content, so this list cannot be replaced by compactOrder().
const QStringList& DataFiles::repairOrder() {
    static const QStringList files{
        QStringLiteral("gasdata.mdb"),   QStringLiteral("aridata.mdb"),
        QStringLiteral("furnace.mdb"),   QStringLiteral("utility.mdb"),
        QStringLiteral("wbin.mdb"),      QStringLiteral("manualdata.mdb"),
        QStringLiteral("custdata.mdb"),  QStringLiteral("data1.mdb"),
        QStringLiteral("default.mdb"),   QStringLiteral("rebate.mdb"),
        QStringLiteral("equipdata.mdb"), QStringLiteral("motor.mdb"),
        QStringLiteral("setup.mdb")};
    return files;
}

} // namespace corvalith
