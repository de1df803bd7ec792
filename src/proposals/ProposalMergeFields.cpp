#include "proposals/ProposalMergeFields.h"

#include "proposals/MergeValueText.h"

namespace corvalith {

namespace {

using Field = ProposalMergeFields::Field;

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

// Merge suffix and Summary key suffix of the 20 equipment fields of each system.
struct Equipment {
    const char* merge;
    const char* key;
    bool heatPump; // keyed on the heat pump prefix Q, else on the equipment prefix P
};
const Equipment EquipmentFields[] = {
    {"Outdoor Unit Type", "typeac", false},
    {"Outdoor MFG", "mfgac", false},
    {"Outdoor Model", "modelac", false},
    {"Indoor Coil Model", "coil", false},
    {"SEER", "seer", false},
    {"FuelType", "fueltype", false},
    {"Indoor Mfg", "mfgfn", false},
    {"Indoor Model", "modelfn", false},
    {"AFUE", "afue", false},
    {"BTU1", "btu1", false},
    {"BTU2", "btu2", false},
    {"KW1", "kw1", false},
    {"KW2", "kw2", false},
    {"COP17Low", "L17cop", true},
    {"COP47Low", "L47cop", true},
    {"COP17High", "H17cop", true},
    {"COP47High", "H47cop", true},
    {"ContFan", SummaryKeys::ContFan.name, true},
    {"EBP", "EBP", true},
    {"TBP", "TBP", true},
};

const char* const JobNames[] = {"HeatGain", "HeatLoss", "CityBin", "StateBin", "Clg", "Htg",
                                "ElectS",   "ElectW",   "ElectHP", "Nat",      "LP",  "Fuel"};
const char* const JobKeys[] = {"gain",    "loss",     "city",    "state",  "odtclg", "odtwnt",
                               "electsm", "electwnt", "electhp", "natgas", "lpgas",  "oil"};

QString prefix(int system) {
    return system == 0 ? QStringLiteral("E") : QString::number(system);
}

QList<Field> build() {
    QList<Field> fields;
    const auto key = [&](QString name, QString k) {
        const SummaryKeys::Kind kind = SummaryKeys::kindOf(k);
        fields.append({std::move(name), std::move(k), -1, kind});
    };
    const std::pair<const char*, int> customers[] = {{"Date", ProposalMergeFields::DateBox},
                                                     {"Proposal#", 10},
                                                     {"Name", 0},
                                                     {"Address1", 1},
                                                     {"Address2", 2},
                                                     {"City", 3},
                                                     {"State", 4},
                                                     {"Zip", 5},
                                                     {"HPhone", 6},
                                                     {"WPhone", 7},
                                                     {"Email", 8},
                                                     {"Sales Consultant", 11},
                                                     {"Notes", 24}};
    for (const auto& [name, box] : customers)
        fields.append({latin(name), QString(), box});

    for (int s = 0; s < 4; ++s) {
        for (const Equipment& e : EquipmentFields) {
            const QString p =
                e.heatPump ? SummaryKeys::heatPumpPrefix(s) : SummaryKeys::readerEquipmentPrefix(s);
            key(prefix(s) + latin(e.merge), p + latin(e.key));
        }
    }
    for (int i = 0; i < 12; ++i)
        key(latin(JobNames[i]), latin(JobKeys[i]));
    const char* const results[][2] = {
        {"SA%1Cost", "savings%1"}, {"C%1ROI", "roi%1"}, {"P%1ROI", "pay%1"}};
    for (const auto& result : results)
        for (int n = 1; n <= 3; ++n)
            key(latin(result[0]).arg(n), latin(result[1]).arg(n));
    for (const SummaryKeys::NamedKey& stem : SummaryKeys::SavingsCalculator)
        for (int n = 1; n <= 3; ++n)
            key(latin(stem.name) + QString::number(n), latin(stem.name) + QString::number(n));
    for (int s = 0; s < 4; ++s)
        key(prefix(s) + QStringLiteral("capacity"), prefix(s) + QStringLiteral("Capacity"));
    for (int s = 0; s < 4; ++s)
        key(prefix(s) + QStringLiteral("EER"), prefix(s) + QStringLiteral("EER"));
    for (const char* stem : {"syscost", "clgcost", "htgcost", "contcost"})
        for (int s = 0; s < 4; ++s)
            key(prefix(s) + latin(stem), prefix(s) + latin(stem));
    for (int s = 0; s < 4; ++s)
        key(prefix(s) + QStringLiteral("motType"), prefix(s) + QStringLiteral("motType"));
    for (int s = 0; s < 4; ++s)
        key(prefix(s) + QStringLiteral("Manual Cutoff"), prefix(s) + QStringLiteral("manual"));
    for (int s = 0; s < 4; ++s)
        key(prefix(s) + QStringLiteral("Cutoff"), prefix(s) + QStringLiteral("cutoff"));
    return fields;
}

// Positions 14 to `last` (1-based).
QList<Field> from14To(int last) {
    return ProposalMergeFields::all().mid(ProposalMergeFields::CustomerCount,
                                          last - ProposalMergeFields::CustomerCount);
}

} // namespace

const QList<Field>& ProposalMergeFields::all() {
    static const QList<Field> fields = build();
    return fields;
}

QList<Field> ProposalMergeFields::refreshSet() {
    return from14To(161);
}

QList<Field> ProposalMergeFields::openSet() {
    return from14To(153);
}

QList<int> ProposalMergeFields::customerBoxes() {
    QList<int> boxes;
    for (const Field& field : all().first(CustomerCount))
        boxes << field.customerBox;
    return boxes;
}

QStringList ProposalMergeFields::keys(const QList<Field>& fields) {
    QStringList list;
    for (const Field& field : fields)
        if (!field.key.isEmpty())
            list << field.key;
    return list;
}

QList<DocumentMerge::Pair> ProposalMergeFields::pairs(const QList<Field>& fields,
                                                      const QStringList& customerValues,
                                                      const QStringList& keyValues) {
    QList<DocumentMerge::Pair> list;
    list.reserve(fields.size());
    qsizetype customer = 0;
    qsizetype keyed = 0;
    for (const Field& field : fields) {
        const QString value = field.key.isEmpty()
                                  ? customerValues.value(customer++)
                                  : MergeValueText::of(field.kind, keyValues.value(keyed++));
        list.append({field.name, value});
    }
    return list;
}

} // namespace corvalith
