#include "jobs/SiblingImport.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "data/SettingsFile.h"
#include "engine/Temperatures.h"
#include "form/DisplayUnit.h"
#include "form/FormContext.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "jobs/BinStations.h"
#include "jobs/StationChoice.h"
#include "platform/Dialogs.h"
#include "shell/ShowErrorBox.h"

#include <array>

namespace corvalith {

namespace {

const QString Prices = QStringLiteral("Ostrevan");
const QString Loads = QStringLiteral("Harnel");
const QString Station = QStringLiteral("Velbrin");

const char* const SystemNames[] = {"System I", "System II", "System III"};

QString shownTemperature(const QString& fahrenheit, engine::TemperatureUnit unit) {
    return numbers::plainText(engine::ToDisplayTemperature(fahrenheit, 0, unit));
}

} // namespace

SiblingImport::SiblingImport(const FormContext& context) : m_context(context) {}

void SiblingImport::vbtlocClick(int index) {
    try {
        switch (index) {
        case 0:
            prices();
            break;
        case 1:
            loads();
            break;
        case 2:
            customer();
            break;
        default:
            break;
        }
    } catch (const Error& error) {
        ShowErrorBox(error, QStringLiteral("frmopt"), QStringLiteral("vbtloc click"));
    }
}

void SiblingImport::prices() {
    const SettingsFile& settings = m_context.settings;
    MainWindowControls& c = m_context.controls;
    RoiCostTable& costs = m_context.state.roiCosts;
    // All three converted before any is stored: an amount beyond 32 bits changes nothing.
    std::array<qint32, 3> installed{};
    for (int system = 0; system < 3; ++system) {
        const QString key = QStringLiteral("System") + QString(system + 1, QLatin1Char('I'));
        installed[system] =
            numbers::toLong(numbers::roundHalfEven(numbers::asNumber(settings.read(Prices, key))));
    }
    for (int system = 0; system < 3; ++system)
        costs[5 + system] = installed[system];
    for (int side = 0; side < 2; ++side) {
        const QString name = c.cmbcpr(side)->text();
        for (int system = 0; system < 3; ++system)
            if (name == QLatin1String(SystemNames[system]))
                c.fpccost(4 + side)->setValue(installed[system]);
    }
}

void SiblingImport::loads() {
    Dialogs& dialogs = Dialogs::instance();
    if (dialogs.message(
            QStringLiteral("This will import load calculations from Tessary, Do you wish to "
                           "continue?"),
            MessageButtons::YesNo, MessageIcon::None,
            QStringLiteral("Import")) != MessageAnswer::Yes)
        return;
    const SettingsFile& settings = m_context.settings;
    MainWindowControls& c = m_context.controls;
    const QString loss = settings.read(Loads, QStringLiteral("Heatloss"));
    const QString gain = settings.read(Loads, QStringLiteral("Heatgain"));
    const std::pair<const char*, const QString*> loadKeys[] = {{"Heatloss", &loss},
                                                               {"Heatgain", &gain}};
    for (const auto& [key, value] : loadKeys) {
        if (!value->trimmed().isEmpty() && !numbers::isNumeric(*value)) {
            dialogs.message(QStringLiteral("Nothing was imported: the value \"%1\" of key %2 in "
                                           "section %3 of the settings file is not a number.")
                                .arg(*value, QString::fromLatin1(key), Loads),
                            MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
    }
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    c.fpdopt(OptBox::HeatLoss)->setText(loss);
    c.fpdopt(OptBox::HeatGain)->setText(gain);
    c.fpdopt(OptBox::CoolingDesign)
        ->setText(shownTemperature(settings.read(Loads, QStringLiteral("Outdoorclg")), unit));
    c.fpdopt(OptBox::HeatingDesign)
        ->setText(shownTemperature(settings.read(Loads, QStringLiteral("Outdoorhtg")), unit));
    station();
}

void SiblingImport::station() {
    const SettingsFile& settings = m_context.settings;
    MainWindowControls& c = m_context.controls;
    Dialogs& dialogs = Dialogs::instance();
    const QString state = settings.read(Station, QStringLiteral("State"));
    if (state.isEmpty())
        return;
    if (!StationChoice::select(c.cmbbindata(1), state)) {
        dialogs.message(QStringLiteral("Sorry, the state you tried to import is one we do not "
                                       "have bin data for. Please select the closest available "
                                       "city."),
                        MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    if (!StationChoice::select(c.cmbbindata(0), settings.read(Station, QStringLiteral("City")))) {
        // The state's first city, also when the state was the one shown.
        if (c.cmbbindata(0)->count() > 0)
            c.cmbbindata(0)->setListIndex(0);
        dialogs.message(QStringLiteral("Sorry, the city you tried to import is one we do not "
                                       "have bin data for. Please select the closest available "
                                       "city."),
                        MessageButtons::Ok, MessageIcon::Information);
    }
    const auto design =
        BinStations(m_context.databases).find(c.cmbbindata(1)->text(), c.cmbbindata(0)->text());
    if (!design) {
        dialogs.message(
            QStringLiteral("Location not in Bin Database, Please select alternate location"));
        StationChoice(m_context).fallBack();
        return;
    }
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    c.fpdopt(OptBox::CoolingDesign)
        ->setText(numbers::plainText(engine::ToDisplayTemperature(design->summer, 0, unit)));
    c.fpdopt(OptBox::HeatingDesign)
        ->setText(numbers::plainText(engine::ToDisplayTemperature(design->winter, 0, unit)));
    m_context.main().Popbindata();
}

void SiblingImport::customer() {
    const SettingsFile& settings = m_context.settings;
    MainWindowControls& c = m_context.controls;
    const std::pair<const char*, int> keys[] = {
        {"Proposal#", 10},      {"Name", 0}, {"Address", 1}, {"Address2", 2}, {"City", 3},
        {"State", 4},           {"Zip", 5},  {"Home", 6},    {"Work", 7},     {"Email", 8},
        {"SalesConsultant", 11}};
    for (const auto& [key, box] : keys)
        c.txtcust(box)->setText(settings.read(Prices, QString::fromLatin1(key)));
}

} // namespace corvalith
