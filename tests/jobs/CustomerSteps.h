#pragma once

// What a consultant does before a page goes to the customer, as steps of the walk: a printed
// report, the sample proposal in the Proposal View, a pick from an equipment search's result
// grid, Copy and Paste of a unit between slots, the company's name typed in company setup; and
// what the pages and the merged proposal must show.
#include "MergedProposal.h"
#include "PrintedReports.h"
#include "ReaderSteps.h"
#include "UserWalk.h"
#include "form/OptButton.h"

namespace corvalith {

class CustomerSteps {
public:
    // The user's actions, these among them.
    static const QList<UserWalk::Action>& actions() {
        using Kind = UserWalk::Kind;
        static const QList<UserWalk::Action> list =
            UserWalk::actions() +
            QList<UserWalk::Action>{
                {"report", Kind::Print, 2,
                 [](WalkWindow&, QRandomGenerator& r) {
                     const auto& kinds = PrintedReports::kinds();
                     return QStringList{QLatin1String(kinds[r.bounded(int(kinds.size()))].name)};
                 },
                 [](WalkWindow& w, const QStringList& a) {
                     return PrintedReports::print(w, a[0], UserWalk::printedPath(w));
                 }},
                {"proposal", Kind::Input, 1,
                 [](WalkWindow&, QRandomGenerator&) { return QStringList{}; },
                 [](WalkWindow& w, const QStringList&) { return MergedProposal::open(w); }},
                {"search", Kind::Input, 2,
                 [](WalkWindow& w, QRandomGenerator& r) {
                     return QStringList{QString::number(w.s().currentSystem.column()),
                                        r.bounded(2) ? "outdoor" : "indoor",
                                        QString::number(r.bounded(8)),
                                        QString::number(1 + r.bounded(12))};
                 },
                 search},
                {"company", Kind::Input, 1,
                 [](WalkWindow&, QRandomGenerator& r) {
                     static const char* names[] = {"Sample Comfort Co.",
                                                   "Br\u00fccke & S\u00f6hne \"Comfort\" HVAC; "
                                                   "O'Malley's",
                                                   ""};
                     return QStringList{QString::fromUtf8(names[r.bounded(3)])};
                 },
                 [](WalkWindow& w, const QStringList& a) {
                     w.reportWindows().companySetup().txtcust(0)->setText(a[0]);
                     return QString();
                 }},
                {"copy", Kind::Input, 1,
                 [](WalkWindow&, QRandomGenerator& r) {
                     const int from = r.bounded(4);
                     return QStringList{QString::number(from),
                                        QString::number((from + 1 + r.bounded(3)) % 4),
                                        r.bounded(2) ? "outdoor" : "indoor"};
                 },
                 copyPaste},
            } +
            ReaderSteps::actions();
        return list;
    }

    static const UserWalk::Action* find(const QString& name) {
        for (const UserWalk::Action& action : actions())
            if (name == QLatin1String(action.name))
                return &action;
        return nullptr;
    }
    static WalkStep random(WalkWindow& w, QRandomGenerator& r) {
        return UserWalk::random(w, r, actions());
    }

    // What the step's page or merged proposal shows, against the window's boxes.
    static QStringList outputs(const UserWalk::Action& action, WalkWindow& w,
                               const QStringList& args) {
        const QString name = QLatin1String(action.name);
        const QStringList read = ReaderSteps::outputs(action, w, args);
        if (name == QLatin1String("proposal"))
            return read + MergedProposal::check(w);
        if (name != QLatin1String("report"))
            return read;
        return read + PrintedReports::check(w, args[0], UserWalk::printedPath(w)) +
               PrintedReports::roiBars(*w.c().MSChart1(2), w.c(), QStringLiteral("ROI tab chart"));
    }

private:
    // The shown slot's outdoor or indoor search: a unit type for the outdoor one, a maker for
    // the indoor one, then a row of its result grid picked (the k-th, counted round the rows it
    // has), and the search closed.
    static QString search(WalkWindow& w, const QStringList& a) {
        MainWindowControls& c = w.c();
        c.optsys(a[0].toInt())->setValue(true);
        const bool outdoor = a[1] == QLatin1String("outdoor");
        c.vbtopt(outdoor ? OptButton::SearchOutdoor : OptButton::SearchIndoor)->click();
        if (outdoor) {
            const QList<int> types = c.opttype.indexes();
            c.opttype(types[a[2].toInt() % types.size()])->setValue(true);
        } else {
            const QStringList makers = c.cmbfuel(FuelCombo::IndoorSearchMaker)->items();
            if (!makers.isEmpty())
                w.pick(c.cmbfuel(FuelCombo::IndoorSearchMaker),
                       makers[a[2].toInt() % makers.size()]);
            c.vbtopt(OptButton::RefreshIndoor)->click();
        }
        Grid& grid = *c.vsflexunit(outdoor ? 0 : 1);
        if (const int rows = grid.rows() - 1; rows > 0) {
            const int row = 1 + (a[3].toInt() - 1) % rows;
            grid.setRow(row);
            emit grid.clicked(row, 0);
        }
        c.vbtopt(outdoor ? OptButton::CloseOutdoorSearch : OptButton::CloseIndoorSearch)->click();
        return QString();
    }

    static QString copyPaste(WalkWindow& w, const QStringList& a) {
        MainWindowControls& c = w.c();
        const bool outdoor = a[2] == QLatin1String("outdoor");
        c.optsys(a[0].toInt())->setValue(true);
        c.vbtopt(outdoor ? OptButton::CopyOutdoor : OptButton::CopyIndoor)->click();
        c.optsys(a[1].toInt())->setValue(true);
        c.vbtopt(outdoor ? OptButton::PasteOutdoor : OptButton::PasteIndoor)->click();
        return QString();
    }
};

} // namespace corvalith
