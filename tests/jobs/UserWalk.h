#pragma once

// What a user does on the main window, as a table of named actions: each makes its arguments
// at random from what the window offers, or takes them from a fixed sequence, and does the
// action through the window's own controls.
#include "SixJobs.h"
#include "WalkWindow.h"
#include "form/CostBox.h"
#include "form/CustomerBox.h"
#include "form/DataCheck.h"
#include "form/FuelCombo.h"
#include "jobs/BinStations.h"
#include "jobs/MainWindowJobs.h"
#include "reports/arcROI.h"

#include <QRandomGenerator>
#include <functional>

namespace corvalith {

struct WalkStep {
    QString action;
    QStringList args;
    // "action|argument|...".
    static WalkStep parse(const QString& text) {
        QStringList parts = text.split(QLatin1Char('|'));
        const QString action = parts.takeFirst();
        return {action, parts};
    }
    QString text() const {
        return action + QLatin1Char('(') + args.join(QStringLiteral(", ")) + ')';
    }
};

class UserWalk {
public:
    // What the invariants look at after the action.
    // Switch: shows another part of the job and changes none of it.
    enum class Kind { Input, Switch, Calculate, Save, Open, Print };

    struct Action {
        const char* name;
        Kind kind;
        int weight; // how often a random walk takes it
        // Arguments for the window as it stands; none when the action cannot be taken now.
        std::function<std::optional<QStringList>(WalkWindow&, QRandomGenerator&)> choose;
        // Does it: "" when done, else why it could not be done.
        std::function<QString(WalkWindow&, const QStringList&)> run;
    };

    static const QList<Action>& actions() {
        static const QList<Action> list{
            {"job", Kind::Input, 1, chooseJob, enterJob},
            {"system", Kind::Input, 2, chooseSystem, enterSystem},
            {"type", Kind::Input, 4, chooseTyping, typeInto},
            {"pick", Kind::Input, 3, choosePick, pickEquipment},
            {"fan", Kind::Input, 1,
             [](WalkWindow&, QRandomGenerator& r) {
                 return QStringList{r.bounded(2) ? "12" : "14"};
             },
             [](WalkWindow& w, const QStringList& a) {
                 w.c().vbtopt(a[0].toInt())->click();
                 return QString();
             }},
            {"slot", Kind::Switch, 3,
             [](WalkWindow&, QRandomGenerator& r) { return QStringList{number(r.bounded(4))}; },
             [](WalkWindow& w, const QStringList& a) {
                 w.c().optsys(a[0].toInt())->setValue(true);
                 return QString();
             }},
            // What only shows another part of the job: a main tab, a run-hour tab.
            {"tab", Kind::Switch, 1,
             [](WalkWindow& w, QRandomGenerator& r) {
                 return QStringList{number(r.bounded(w.c().SSTab1->count()))};
             },
             [](WalkWindow& w, const QStringList& a) {
                 w.c().SSTab1->setCurrentTab(a[0].toInt());
                 return QString();
             }},
            {"grid", Kind::Switch, 1,
             [](WalkWindow& w, QRandomGenerator& r) {
                 return QStringList{number(r.bounded(w.c().gridTab->count()))};
             },
             [](WalkWindow& w, const QStringList& a) {
                 w.c().gridTab->setCurrentTab(a[0].toInt());
                 return QString();
             }},
            {"station", Kind::Input, 1, chooseStation, pickStation},
            {"load", Kind::Input, 1,
             [](WalkWindow&, QRandomGenerator& r) {
                 return QStringList{r.bounded(2) ? "18" : "19",
                                    number(20000 + 1000 * r.bounded(40))};
             },
             typeJobBox},
            {"factor", Kind::Input, 1,
             [](WalkWindow&, QRandomGenerator& r) {
                 return QStringList{r.bounded(2) ? "13" : "20", number(0.8 + 0.05 * r.bounded(9))};
             },
             typeJobBox},
            {"price", Kind::Input, 1,
             [](WalkWindow& w, QRandomGenerator& r) {
                 static const int boxes[] = {0, 1, 2, 3, 11, 16};
                 const int box = boxes[r.bounded(6)];
                 const double now = w.c().fpccost(box)->value();
                 return QStringList{number(box),
                                    number(numbers::roundHalfEven(
                                        (now > 0 ? now : 0.1) * (0.8 + 0.1 * r.bounded(5)), 3))};
             },
             [](WalkWindow& w, const QStringList& a) {
                 w.c().fpccost(a[0].toInt())->setText(a[1]);
                 return QString();
             }},
            {"unit", Kind::Input, 1,
             [](WalkWindow&, QRandomGenerator& r) {
                 static const char* groups[] = {"optTemp", "optGas", "optLiquid"};
                 const int group = r.bounded(3);
                 return QStringList{groups[group], number(r.bounded(group == 1 ? 3 : 2))};
             },
             chooseUnit},
            {"fanFlag", Kind::Input, 1,
             [](WalkWindow& w, QRandomGenerator& r) {
                 const QList<int> flags = w.c().chkfan.indexes();
                 return QStringList{number(flags[r.bounded(int(flags.size()))])};
             },
             [](WalkWindow& w, const QStringList& a) {
                 CheckBox* flag = w.c().chkfan(a[0].toInt());
                 flag->setValue(flag->value() ? 0 : 1);
                 return QString();
             }},
            // Design and start temperatures in the unit shown, and the fuels' BTU contents.
            {"temperature", Kind::Input, 1,
             [](WalkWindow& w, QRandomGenerator& r) {
                 static const int boxes[] = {9, 10, 16, 22};
                 const int box = boxes[r.bounded(4)];
                 return QStringList{number(box),
                                    number(w.c().fpdopt(box)->value() + r.bounded(11) - 5)};
             },
             typeTemperature},
            {"content", Kind::Input, 1,
             [](WalkWindow& w, QRandomGenerator& r) {
                 const int box = 4 + r.bounded(4);
                 const double now = w.c().fpdopt(box)->value();
                 return QStringList{number(box), number(std::round((now > 0 ? now : 1000) *
                                                                   (0.9 + 0.05 * r.bounded(5))))};
             },
             typeJobBox},
            // The shown slot's heat-pump mode, from its list.
            {"mode", Kind::Input, 1,
             [](WalkWindow& w, QRandomGenerator& r) -> std::optional<QStringList> {
                 const QStringList modes = w.c().cmbfuel(FuelCombo::HeatPumpMode)->items();
                 if (!w.c().cmbfuel(FuelCombo::HeatPumpMode)->isEnabled() ||
                     w.c().cmbfuel(FuelCombo::HeatPumpMode)->isHidden() || modes.isEmpty())
                     return std::nullopt;
                 return QStringList{number(w.s().currentSystem.column()), "4",
                                    modes[r.bounded(int(modes.size()))]};
             },
             pickEquipment},
            // The ROI tab's interest rates and its ticks, the "Graphs" tab's ticks.
            {"interest", Kind::Input, 1,
             [](WalkWindow&, QRandomGenerator& r) {
                 return QStringList{r.bounded(2) ? "7" : "8", number(2 + 0.25 * r.bounded(24))};
             },
             [](WalkWindow& w, const QStringList& a) {
                 w.c().fpdroi(a[0].toInt())->setText(a[1]);
                 return QString();
             }},
            {"tick", Kind::Input, 1,
             [](WalkWindow&, QRandomGenerator& r) { return QStringList{number(r.bounded(14))}; },
             [](WalkWindow& w, const QStringList& a) {
                 CheckBox* tick = w.c().chkdata(a[0].toInt());
                 tick->setValue(tick->value() ? 0 : 1);
                 return QString();
             }},
            {"installed", Kind::Input, 1, chooseInstalled, typeInstalled},
            {"compare", Kind::Input, 1,
             [](WalkWindow&, QRandomGenerator& r) {
                 return QStringList{number(1 + r.bounded(3)), number(r.bounded(2))};
             },
             [](WalkWindow& w, const QStringList& a) {
                 w.c().optcomp(a[0].toInt() - 1)->setValue(true);
                 w.c().chkdata(DataCheck::Compare)->setValue(a[1].toInt());
                 return QString();
             }},
            {"savings", Kind::Input, 1,
             [](WalkWindow&, QRandomGenerator& r) { return QStringList{number(1 + r.bounded(3))}; },
             [](WalkWindow& w, const QStringList& a) {
                 w.savingsCalculator().calculator().vbtyearClick(2 * a[0].toInt() - 1);
                 return QString();
             }},
            {"calculate", Kind::Calculate, 4,
             [](WalkWindow&, QRandomGenerator&) { return QStringList{}; },
             [](WalkWindow& w, const QStringList&) {
                 w.calculate();
                 return QString();
             }},
            {"jobNumber", Kind::Input, 1,
             [](WalkWindow&, QRandomGenerator& r) {
                 return QStringList{QStringLiteral("WALK-%1").arg(1 + r.bounded(3))};
             },
             [](WalkWindow& w, const QStringList& a) {
                 w.c().txtcust(CustomerBox::JobNumber)->setText(a[0]);
                 return QString();
             }},
            // A save asks for a Job# first: a walk on the program just started types one.
            {"save", Kind::Save, 2,
             [](WalkWindow& w, QRandomGenerator&) -> std::optional<QStringList> {
                 if (w.c().txtcust(CustomerBox::JobNumber)->text().isEmpty())
                     return std::nullopt;
                 return QStringList{};
             },
             save},
            {"open", Kind::Open, 2, chooseOpen, open},
            {"print", Kind::Print, 1,
             [](WalkWindow&, QRandomGenerator& r) {
                 return QStringList{r.bounded(2) ? "costs" : "roi"};
             },
             print},
        };
        return list;
    }

    static const Action* find(const QString& name) {
        for (const Action& action : actions())
            if (name == QLatin1String(action.name))
                return &action;
        return nullptr;
    }

    // A step the window can take now, by the actions' weights.
    static WalkStep random(WalkWindow& w, QRandomGenerator& r) { return random(w, r, actions()); }
    static WalkStep random(WalkWindow& w, QRandomGenerator& r, const QList<Action>& from) {
        int total = 0;
        for (const Action& action : from)
            total += action.weight;
        for (;;) {
            int pick = r.bounded(total);
            for (const Action& action : from) {
                if ((pick -= action.weight) >= 0)
                    continue;
                if (const std::optional<QStringList> args = action.choose(w, r))
                    return {QString::fromLatin1(action.name), *args};
                break;
            }
        }
    }

    // The PDF the last "print" wrote.
    static QString printedPath(WalkWindow& w) {
        return w.printed.filePath(QStringLiteral("report.pdf"));
    }

private:
    static QString number(double value) { return numbers::plainText(value); }

    static FixtureJob jobOf(int index, const QString& jobNumber) {
        FixtureJob job =
            index < SixJobs::Count ? SixJobs::job(index) : OpenJobWindow::fourSystemJob(jobNumber);
        job.jobNumber = jobNumber;
        return job;
    }
    static std::optional<QStringList> chooseJob(WalkWindow&, QRandomGenerator& r) {
        return QStringList{number(r.bounded(SixJobs::Count + 1)),
                           QStringLiteral("WALK-%1").arg(1 + r.bounded(3))};
    }
    static QString enterJob(WalkWindow& w, const QStringList& a) {
        return w.enter(jobOf(a[0].toInt(), a[1])) ? QString()
                                                  : QStringLiteral("the job could not be entered");
    }

    // System k of the eight the six jobs take turns with: job j's slot n holds (j + 2n) mod 8.
    static SystemPick pickOf(int k) {
        return k < SixJobs::Count ? SixJobs::job(k).systems[0] : SixJobs::job(k - 2).systems[1];
    }
    static std::optional<QStringList> chooseSystem(WalkWindow&, QRandomGenerator& r) {
        return QStringList{number(r.bounded(4)), number(r.bounded(8))};
    }
    static QString enterSystem(WalkWindow& w, const QStringList& a) {
        return w.enterSystem(a[0].toInt(), pickOf(a[1].toInt()))
                   ? QString()
                   : QStringLiteral("a list lacks an entry of the system");
    }

    // The shown slot's box typed in; capacity sometimes 0.
    static std::optional<QStringList> chooseTyping(WalkWindow& w, QRandomGenerator& r) {
        static const int boxes[] = {25, 2, 1, 22, 21, 8, 23, 31, 35, 37, 39, 40, 42, 43, 44};
        QList<int> open;
        for (int box : boxes)
            if (w.c().fpdseer(box)->isEnabled() && !w.c().fpdseer(box)->isEmpty())
                open << box;
        if (open.isEmpty())
            return std::nullopt;
        const int box = open[r.bounded(int(open.size()))];
        const double now = w.c().fpdseer(box)->value();
        const double typed = box == 1 && r.bounded(8) == 0
                                 ? 0
                                 : numbers::roundHalfEven(now * (0.85 + 0.1 * r.bounded(4)), 2);
        return QStringList{number(w.s().currentSystem.column()), number(box), number(typed)};
    }
    static QString typeInto(WalkWindow& w, const QStringList& a) {
        w.c().optsys(a[0].toInt())->setValue(true);
        w.c().fpdseer(a[1].toInt())->setText(a[2]);
        return QString();
    }

    // An entry of one of the shown slot's equipment lists.
    static std::optional<QStringList> choosePick(WalkWindow& w, QRandomGenerator& r) {
        static const int combos[] = {9, 11, 14, 10};
        const int combo = combos[r.bounded(4)];
        const QStringList items = w.c().cmbfuel(combo)->items();
        if (items.isEmpty())
            return std::nullopt;
        return QStringList{number(w.s().currentSystem.column()), number(combo),
                           items[r.bounded(int(items.size()))]};
    }
    static QString pickEquipment(WalkWindow& w, const QStringList& a) {
        w.c().optsys(a[0].toInt())->setValue(true);
        return w.pick(w.c().cmbfuel(a[1].toInt()), a[2])
                   ? QString()
                   : QStringLiteral("cmbfuel(%1) does not list %2").arg(a[1], a[2]);
    }

    static std::optional<QStringList> chooseStation(WalkWindow& w, QRandomGenerator& r) {
        BinStations stations(w.body().context().databases);
        const QStringList states = w.c().cmbbindata(1)->items();
        const QString state = states[r.bounded(int(states.size()))];
        const QStringList cities = stations.cities(state);
        if (cities.isEmpty())
            return std::nullopt;
        return QStringList{state, cities[r.bounded(int(cities.size()))]};
    }
    static QString pickStation(WalkWindow& w, const QStringList& a) {
        if (!w.pick(w.c().cmbbindata(1), a[0]))
            return QStringLiteral("no state ") + a[0];
        return w.pick(w.c().cmbbindata(0), a[1]) ? QString() : QStringLiteral("no city ") + a[1];
    }

    static QString typeJobBox(WalkWindow& w, const QStringList& a) {
        w.c().fpdopt(a[0].toInt())->setText(a[1]);
        return QString();
    }

    // A user types no more decimals than the box shows: a sum made in binary is typed as the
    // box rounds it.
    static QString typeTemperature(WalkWindow& w, const QStringList& a) {
        const NumberBox* box = w.c().fpdopt(a[0].toInt());
        if (box->decimals() < 0)
            return typeJobBox(w, a);
        return typeJobBox(
            w, {a[0], number(numbers::roundHalfEven(numbers::converted(a[1]), box->decimals()))});
    }

    static QString chooseUnit(WalkWindow& w, const QStringList& a) {
        const int index = a[1].toInt();
        MainWindowControls& c = w.c();
        OptionButton* option = a[0] == QLatin1String("optTemp")  ? c.optTemp(index)
                               : a[0] == QLatin1String("optGas") ? c.optGas(index)
                                                                 : c.optLiquid(index);
        option->setValue(true);
        return QString();
    }

    // Installed costs of a comparison: its two systems picked, then both costs typed.
    static std::optional<QStringList> chooseInstalled(WalkWindow& w, QRandomGenerator& r) {
        const QStringList systems = w.c().cmbcpr(0)->items();
        if (systems.size() < 2)
            return std::nullopt;
        const int from = r.bounded(int(systems.size()));
        const int to = (from + 1 + r.bounded(int(systems.size()) - 1)) % int(systems.size());
        return QStringList{number(1 + r.bounded(3)), systems[from], systems[to],
                           number(500 * r.bounded(8)), number(3000 + 500 * r.bounded(20))};
    }
    static QString typeInstalled(WalkWindow& w, const QStringList& a) {
        MainWindowControls& c = w.c();
        c.optcomp(a[0].toInt() - 1)->setValue(true);
        if (!w.pick(c.cmbcpr(0), a[1]) || !w.pick(c.cmbcpr(1), a[2]))
            return QStringLiteral("cmbcpr does not list %1 or %2").arg(a[1], a[2]);
        c.fpccost(CostBox::InstallationFrom)->setText(a[3]);
        c.fpccost(CostBox::InstallationTo)->setText(a[4]);
        return QString();
    }

    static QString save(WalkWindow& w, const QStringList&) {
        w.answers.takeMessages();
        w.jobs().SaveData();
        const QStringList told = w.answers.takeMessages();
        if (told.contains(QStringLiteral("Record Added")) ||
            told.contains(QStringLiteral("Record Updated"))) {
            if (!w.savedJobs.contains(w.c().txtcust(CustomerBox::JobNumber)->text()))
                w.savedJobs << w.c().txtcust(CustomerBox::JobNumber)->text();
            return QString();
        }
        return QStringLiteral("the save told: ") + told.join(QStringLiteral(" | "));
    }

    static std::optional<QStringList> chooseOpen(WalkWindow& w, QRandomGenerator& r) {
        if (w.savedJobs.isEmpty())
            return std::nullopt;
        static const char* answers[] = {"Yes", "No", "Cancel"};
        return QStringList{w.savedJobs[r.bounded(int(w.savedJobs.size()))], answers[r.bounded(3)]};
    }
    // Opens the job, answering the question to save the shown one; "" also when Cancel kept
    // the shown job.
    static QString open(WalkWindow& w, const QStringList& a) {
        const MessageAnswer answer = a[1] == QLatin1String("Yes")  ? MessageAnswer::Yes
                                     : a[1] == QLatin1String("No") ? MessageAnswer::No
                                                                   : MessageAnswer::Cancel;
        w.answers.answer(MainWindowJobs::SaveQuestion, answer);
        const bool opened = openFromFinder(w.c(), a[0]);
        // Cancel keeps the shown job and leaves the finder open: the user closes it.
        if (!opened && answer == MessageAnswer::Cancel)
            w.c().vbtclose(3)->click();
        if (opened || answer == MessageAnswer::Cancel)
            return QString();
        return QStringLiteral("Job# %1 was not opened").arg(a[0]);
    }

    // The annual cost report ("costs", vbt1(4)) or the ROI report ("roi", which its button
    // previews) printed to a PDF.
    static QString print(WalkWindow& w, const QStringList& a) {
        const QString path = printedPath(w);
        QFile::remove(path);
        w.answers.printTo(path);
        if (a[0] == QLatin1String("roi")) {
            arcROI report(w.reportWindows().reportInputs());
            report.prepare();
            report.report().print();
        } else {
            w.c().vbt1(4)->click();
        }
        return QFile::exists(path) ? QString() : QStringLiteral("no PDF was printed");
    }
};

} // namespace corvalith
