#include "jobs/SiblingImport.h"

#include "core/Error.h"
#include "core/Numbers.h"
#include "data/SettingsFile.h"
#include "engine/Temperatures.h"
#include "form/ComparisonCombo.h"
#include "form/CostBox.h"
#include "form/CustomerBox.h"
#include "form/DisplayUnit.h"
#include "form/FormContext.h"
#include "form/ImportButton.h"
#include "form/MainWindowControls.h"
#include "form/MainWindowProcedures.h"
#include "form/MainWindowState.h"
#include "form/OptBox.h"
#include "form/StationCombo.h"
#include "jobs/BinStations.h"
#include "jobs/StationChoice.h"
#include "platform/Dialogs.h"
#include "shell/ShowErrorBox.h"

#include <QStringList>

#include <array>
#include <optional>

namespace corvalith {

namespace {

const QString Prices = QStringLiteral("Ostrevan");
const QString Loads = QStringLiteral("Harnel");
const QString Station = QStringLiteral("Velbrin");

const char* const SystemNames[] = {"System I", "System II", "System III"};

QString shownTemperature(const QString& fahrenheit, engine::TemperatureUnit unit) {
    return numbers::plainText(engine::ToDisplayTemperature(fahrenheit, 0, unit));
}

// A key the sibling program left a value in; an absent key reads as "".
bool isLeft(const QString& text) {
    return !text.trimmed().isEmpty();
}

bool confirmed(const QString& question) {
    return Dialogs::instance().message(question, MessageButtons::YesNo, MessageIcon::None,
                                       QStringLiteral("Import")) == MessageAnswer::Yes;
}

void tellNothingLeft(const QString& what) {
    Dialogs::instance().message(what + QStringLiteral(" in the settings file: nothing was "
                                                      "imported."),
                                MessageButtons::Ok, MessageIcon::Information);
}

} // namespace

SiblingImport::SiblingImport(const FormContext& context) : m_context(context) {}

void SiblingImport::vbtlocClick(int index) {
    try {
        switch (index) {
        case ImportButton::InstalledPrices:
            prices();
            break;
        case ImportButton::Loads:
            loads();
            break;
        case ImportButton::Customer:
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
    std::array<std::optional<qint32>, 3> installed{};
    QStringList systems;
    for (int system = 0; system < 3; ++system) {
        const QString key = QStringLiteral("System") + QString(system + 1, QLatin1Char('I'));
        const QString text = settings.read(Prices, key);
        if (!isLeft(text))
            continue;
        installed[system] = numbers::toLong(numbers::roundHalfEven(numbers::asNumber(text)));
        systems << QLatin1String(SystemNames[system]);
    }
    if (systems.isEmpty()) {
        tellNothingLeft(QStringLiteral("The sales program left no installed prices"));
        return;
    }
    if (!confirmed(QStringLiteral("This will replace the installation cost of %1 with the "
                                  "installed prices the sales program left. Do you wish to "
                                  "continue?")
                       .arg(systems.join(QStringLiteral(", ")))))
        return;
    for (int system = 0; system < 3; ++system)
        if (installed[system])
            costs[5 + system] = *installed[system];
    for (int side = ComparisonCombo::From; side <= ComparisonCombo::To; ++side) {
        const QString name = c.cmbcpr(side)->text();
        for (int system = 0; system < 3; ++system)
            if (installed[system] && name == QLatin1String(SystemNames[system]))
                c.fpccost(CostBox::InstallationFrom + side)->setValue(*installed[system]);
    }
}

void SiblingImport::loads() {
    Dialogs& dialogs = Dialogs::instance();
    const SettingsFile& settings = m_context.settings;
    MainWindowControls& c = m_context.controls;
    struct Load {
        const char* key;
        int box;
        bool temperature;
        QString text;
    };
    Load loads[] = {{"Heatloss", OptBox::HeatLoss, false, {}},
                    {"Heatgain", OptBox::HeatGain, false, {}},
                    {"Outdoorclg", OptBox::CoolingDesign, true, {}},
                    {"Outdoorhtg", OptBox::HeatingDesign, true, {}}};
    bool anyLeft = isLeft(settings.read(Station, QStringLiteral("State")));
    for (Load& load : loads) {
        load.text = settings.read(Loads, QString::fromLatin1(load.key));
        anyLeft = anyLeft || isLeft(load.text);
    }
    if (!anyLeft) {
        tellNothingLeft(QStringLiteral("Tessary left no load calculations"));
        return;
    }
    if (!confirmed(QStringLiteral("This will import load calculations from Tessary, Do you wish "
                                  "to continue?")))
        return;
    for (const Load& load : loads) {
        if (isLeft(load.text) && !numbers::isNumeric(load.text)) {
            dialogs.message(QStringLiteral("Nothing was imported: the value \"%1\" of key %2 in "
                                           "section %3 of the settings file is not a number.")
                                .arg(load.text, QString::fromLatin1(load.key), Loads),
                            MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
    }
    const engine::TemperatureUnit unit = DisplayUnit::of(c);
    // What the program left no value for keeps what the job holds: an empty box would be a
    // load of 0, and an empty temperature 0 °F.
    for (const Load& load : loads)
        if (isLeft(load.text))
            c.fpdopt(load.box)->setText(load.temperature ? shownTemperature(load.text, unit)
                                                         : load.text);
    station();
}

void SiblingImport::station() {
    const SettingsFile& settings = m_context.settings;
    MainWindowControls& c = m_context.controls;
    Dialogs& dialogs = Dialogs::instance();
    const QString state = settings.read(Station, QStringLiteral("State"));
    if (state.isEmpty())
        return;
    if (!StationChoice::select(c.cmbbindata(StationCombo::State), state)) {
        dialogs.message(QStringLiteral("Sorry, the state you tried to import is one we do not "
                                       "have bin data for. Please select the closest available "
                                       "city."),
                        MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    if (!StationChoice::select(c.cmbbindata(StationCombo::City),
                               settings.read(Station, QStringLiteral("City")))) {
        // The state's first city, also when the state was the one shown.
        if (c.cmbbindata(StationCombo::City)->count() > 0)
            c.cmbbindata(StationCombo::City)->setListIndex(0);
        dialogs.message(QStringLiteral("Sorry, the city you tried to import is one we do not "
                                       "have bin data for. Please select the closest available "
                                       "city."),
                        MessageButtons::Ok, MessageIcon::Information);
    }
    const auto design = BinStations(m_context.databases)
                            .find(c.cmbbindata(StationCombo::State)->text(),
                                  c.cmbbindata(StationCombo::City)->text());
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
    using B = CustomerBox;
    struct Field {
        const char* key;
        int box;
        const char* caption;
        QString text;
    };
    Field fields[] = {{"Proposal#", B::JobNumber, "Job#", {}},
                      {"Name", B::Name, "Customer Name", {}},
                      {"Address", B::Address, "Address", {}},
                      {"Address2", B::Address2, "second Address line", {}},
                      {"City", B::City, "City", {}},
                      {"State", B::State, "State", {}},
                      {"Zip", B::Zip, "Zip", {}},
                      {"Home", B::HomePhone, "Home Phone", {}},
                      {"Work", B::WorkPhone, "Work Phone", {}},
                      {"Email", B::Email, "Email", {}},
                      {"SalesConsultant", B::SalesConsultant, "Sales Consultant", {}}};
    QStringList replaced;
    for (Field& field : fields) {
        field.text = settings.read(Prices, QString::fromLatin1(field.key));
        if (isLeft(field.text))
            replaced << QLatin1String(field.caption);
    }
    if (replaced.isEmpty()) {
        tellNothingLeft(QStringLiteral("The sales program left no customer information"));
        return;
    }
    if (!confirmed(QStringLiteral("This will replace %1 on screen with the customer information "
                                  "the sales program left. Do you wish to continue?")
                       .arg(replaced.join(QStringLiteral(", ")))))
        return;
    for (const Field& field : fields)
        if (isLeft(field.text))
            c.txtcust(field.box)->setText(field.text);
}

} // namespace corvalith
