#include "richtext/support/MergeNames.h"

#include "richtext/document/MergeField.h"
#include "richtext/document/RichDocument.h"

#include <QTextCursor>
#include <QTextDocument>

namespace corvalith {

const QStringList& MergeNames::all() {
    static const QStringList names = [] {
        QStringList list{"Date",  "Proposal#", "Name",   "Address1", "Address2", "City",
                         "State", "Zip",       "HPhone", "WPhone",   "Email",    "Sales Consultant",
                         "Notes"};
        const QStringList systems{"E", "1", "2", "3"};
        const QStringList equipment{"Outdoor Unit Type",
                                    "Outdoor MFG",
                                    "Outdoor Model",
                                    "Indoor Coil Model",
                                    "SEER",
                                    "FuelType",
                                    "Indoor Mfg",
                                    "Indoor Model",
                                    "AFUE",
                                    "BTU1",
                                    "BTU2",
                                    "KW1",
                                    "KW2",
                                    "COP17Low",
                                    "COP47Low",
                                    "COP17High",
                                    "COP47High",
                                    "ContFan",
                                    "EBP",
                                    "TBP"};
        for (const QString& system : systems)
            for (const QString& suffix : equipment)
                list << system + suffix;
        list << "HeatGain"
             << "HeatLoss"
             << "CityBin"
             << "StateBin"
             << "Clg"
             << "Htg"
             << "ElectS"
             << "ElectW"
             << "ElectHP"
             << "Nat"
             << "LP"
             << "Fuel";
        for (const char* pattern : {"SA%1Cost", "C%1ROI", "P%1ROI"})
            for (int n = 1; n <= 3; ++n)
                list << QString::fromLatin1(pattern).arg(n);
        for (const char* stem : {"sysinv", "life", "inf", "mpay", "intr", "trm", "tsav", "tsavl",
                                 "troi", "aroi", "tfcost", "amsav", "minv"})
            for (int n = 1; n <= 3; ++n)
                list << QString::fromLatin1(stem) + QString::number(n);
        for (const char* stem : {"capacity", "EER"})
            for (const QString& system : systems)
                list << system + QLatin1String(stem);
        for (const char* stem : {"syscost", "clgcost", "htgcost", "contcost"})
            for (const QString& system : systems)
                list << system + QLatin1String(stem);
        for (const char* stem : {"motType", "Manual Cutoff", "Cutoff"})
            for (const QString& system : systems)
                list << system + QLatin1String(stem);
        return list;
    }();
    return names;
}

void MergeNames::appendFields(RichDocument& document, const QStringList& names) {
    QTextCursor cursor(document.body());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat field = cursor.charFormat();
    MergeField::mark(field);
    QTextCharFormat plain = cursor.charFormat();
    MergeField::unmark(plain);
    for (const QString& name : names) {
        cursor.insertText(name, field);
        cursor.insertText(QStringLiteral(" "), plain);
    }
}

} // namespace corvalith
