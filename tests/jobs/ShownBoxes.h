#pragma once

#include "ShownFigure.h"
#include "form/CostBox.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowState.h"
#include "form/SeerBox.h"

#include <QHash>

namespace corvalith {

// What the window's boxes show of each system and each comparison, read as a user reads them:
// each slot shown in turn, and each comparison on the ROI tab, then the slot and the comparison
// shown before again.
class ShownBoxes {
public:
    // The editor's boxes a printed or merged figure comes from.
    static constexpr int SeerBoxes[] = {
        SeerBox::Seer,          SeerBox::Afue,         SeerBox::FirstStage,
        SeerBox::SecondStage,   SeerBox::FirstStageKw, SeerBox::SecondStageKw,
        SeerBox::LowCop17,      SeerBox::LowCop47,     SeerBox::HighCop17,
        SeerBox::HighCop47,     SeerBox::LowGeoCop,    SeerBox::HighGeoCop,
        SeerBox::Capacity,      SeerBox::Eer,          SeerBox::EconomicBalance,
        SeerBox::ThermalBalance};
    static constexpr int CostBoxes[] = {CostBox::AnnualHeating, CostBox::AnnualCooling,
                                        CostBox::EcmContinuous, CostBox::ConventionalContinuous,
                                        CostBox::ContinuousFan};
    static constexpr int ComparisonBoxes[] = {CostBox::InstallationFrom, CostBox::InstallationTo,
                                              CostBox::OperatingFrom, CostBox::OperatingTo};

    ShownBoxes(MainWindowControls& c, const MainWindowState& s) {
        const int slot = s.currentSystem.column();
        for (int column = 0; column < 4; ++column) {
            c.optsys(column)->setValue(true);
            for (int box : SeerBoxes)
                m_texts.insert(key(column, 's', box), ShownFigure::of(c.fpdseer(box)));
            for (int box : CostBoxes)
                m_texts.insert(key(column, 'c', box), ShownFigure::of(c.fpccost(box)));
            for (int combo = 7; combo <= 15; ++combo)
                m_texts.insert(key(column, 'f', combo), ShownFigure::of(c.cmbfuel(combo)));
            m_texts.insert(key(column, 'm', 0), ShownFigure::of(c.cmbManual));
        }
        if (slot >= 0 && slot <= 3)
            c.optsys(slot)->setValue(true);
        const int comparison = s.currentComparison;
        for (int n = 1; n <= 3; ++n) {
            c.optcomp(n - 1)->setValue(true);
            for (int box : ComparisonBoxes)
                m_texts.insert(key(n, 'r', box), ShownFigure::of(c.fpccost(box)));
        }
        if (comparison >= 1 && comparison <= 3)
            c.optcomp(comparison - 1)->setValue(true);
    }

    QString seer(int column, int box) const { return m_texts.value(key(column, 's', box)); }
    QString cost(int column, int box) const { return m_texts.value(key(column, 'c', box)); }
    QString combo(int column, int combo) const { return m_texts.value(key(column, 'f', combo)); }
    QString manualCutoff(int column) const { return m_texts.value(key(column, 'm', 0)); }
    // fpccost 4, 5, 9 or 10 with comparison n on the ROI tab.
    QString comparison(int n, int box) const { return m_texts.value(key(n, 'r', box)); }

private:
    static QString key(int at, char kind, int box) {
        return QStringLiteral("%1%2%3").arg(at).arg(QLatin1Char(kind)).arg(box);
    }
    QHash<QString, QString> m_texts;
};

} // namespace corvalith
