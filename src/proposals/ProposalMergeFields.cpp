/*
 * Holds the ordered table of merge fields and turns summary values into the text a document shows.
 * build() fills the table once; refreshSet() and openSet() cut position ranges out of it. A caller
 * takes a set, reads the values of its keys() and hands them in the same order to pairs(). That
 * matches values to fields by counting, and shown() formats the summary values by their Shows
 * value and the MergeDisplay. Because of this, inserting or moving a field can change what both
 * sets hold.
 */
#include "proposals/ProposalMergeFields.h"

#include "proposals/MergeValueText.h"
#include "proposals/MergedFigure.h"
#include "proposals/SavingsSentence.h"

#include "core/Numbers.h"
#include "engine/SystemInputs.h"
#include "form/CustomerBox.h"
#include "form/SystemRecordLayout.h"

#include <QHash>
#include <QSet>
#include <cmath>

namespace corvalith {

namespace {

using Field = ProposalMergeFields::Field;
using Shows = ProposalMergeFields::Shows;

QString latin(const char* text) {
    return QString::fromLatin1(text);
}

// Merge suffix and Summary key suffix of the 20 equipment fields of each system.
struct Equipment {
    const char* merge;
    const char* key;
    bool heatPump; // keyed on the heat pump prefix Q, else on the equipment prefix P
    Shows shows = Shows::Kind;
};
const Equipment EquipmentFields[] = {
    {"Outdoor Unit Type", "typeac", false},
    {"Outdoor MFG", "mfgac", false},
    {"Outdoor Model", "modelac", false},
    {"Indoor Coil Model", "coil", false},
    {"SEER", "seer", false, Shows::Rating},
    {"FuelType", "fueltype", false},
    {"Indoor Mfg", "mfgfn", false},
    {"Indoor Model", "modelfn", false},
    {"AFUE", "afue", false, Shows::Rating},
    {"BTU1", "btu1", false, Shows::Rating},
    {"BTU2", "btu2", false, Shows::Rating},
    {"KW1", "kw1", false, Shows::Rating},
    {"KW2", "kw2", false, Shows::Rating},
    {"COP17Low", "L17cop", true, Shows::CopAt17},
    {"COP47Low", "L47cop", true, Shows::CopAt47},
    {"COP17High", "H17cop", true, Shows::CopAt17},
    {"COP47High", "H47cop", true, Shows::CopAt47},
    {"ContFan", SummaryKeys::ContFan.name, true},
    {"EBP", "EBP", true, Shows::EconomicBalance},
    {"TBP", "TBP", true, Shows::ThermalBalance},
};

// The record field a system key's suffix carries, -1 for none.
int recordFieldOf(const char* suffix) {
    // The equipment keys are searched before the heat pump keys, and the first match wins. The -1
    // for no match later finds no decimals, so the value shows as it is.
    const QLatin1String name(suffix);
    for (const SummaryKeys::EquipmentKey& key : SummaryKeys::Equipment)
        if (name == QLatin1String(key.suffix))
            return key.field;
    for (const SummaryKeys::RecordKey& key : SummaryKeys::HeatPump)
        if (name == QLatin1String(key.suffix))
            return key.field;
    return -1;
}

// JobNames and JobKeys pair up by index, so "HeatGain" reads "gain" and "Fuel" reads "oil"; a new
// entry must go into both at the same place and raise the loop bound of 12.
const char* const JobNames[] = {"HeatGain", "HeatLoss", "CityBin", "StateBin", "Clg", "Htg",
                                "ElectS",   "ElectW",   "ElectHP", "Nat",      "LP",  "Fuel"};
const char* const JobKeys[] = {"gain",    "loss",     "city",    "state",  "odtclg", "odtwnt",
                               "electsm", "electwnt", "electhp", "natgas", "lpgas",  "oil"};

QString prefix(int system) {
    return system == 0 ? QStringLiteral("E") : QString::number(system);
}

QList<Field> build() {
    QList<Field> fields;
    const auto key = [&](QString name, QString k, Shows shows = Shows::Kind, int system = -1,
                         int recordField = -1) {
        const SummaryKeys::Kind kind = SummaryKeys::kindOf(k);
        fields.append({std::move(name), std::move(k), -1, kind, shows, system, recordField});
    };
    using C = CustomerBox;
    const std::pair<const char*, int> customers[] = {{"Date", ProposalMergeFields::DateBox},
                                                     {"Proposal#", C::JobNumber},
                                                     {"Name", C::Name},
                                                     {"Address1", C::Address},
                                                     {"Address2", C::Address2},
                                                     {"City", C::City},
                                                     {"State", C::State},
                                                     {"Zip", C::Zip},
                                                     {"HPhone", C::HomePhone},
                                                     {"WPhone", C::WorkPhone},
                                                     {"Email", C::Email},
                                                     {"Sales Consultant", C::SalesConsultant},
                                                     {"Notes", C::Notes}};
    for (const auto& [name, box] : customers)
        fields.append({latin(name), QString(), box});

    // System by system, twenty fields each: after the 13 customer fields, system 0 takes positions
    // 14 to 33 and system 1 takes 34 to 53. The per-system groups further down run name by name
    // instead.
    for (int s = 0; s < 4; ++s) {
        for (const Equipment& e : EquipmentFields) {
            const QString p =
                e.heatPump ? SummaryKeys::heatPumpPrefix(s) : SummaryKeys::readerEquipmentPrefix(s);
            key(prefix(s) + latin(e.merge), p + latin(e.key), e.shows, s, recordFieldOf(e.key));
        }
    }
    for (int i = 0; i < 12; ++i)
        key(latin(JobNames[i]), latin(JobKeys[i]));
    // The same number goes into name and key: for 2, "SA2Cost" reads "savings2", "C2ROI" reads
    // "roi2" and "P2ROI" reads "pay2".
    const char* const results[][2] = {
        {"SA%1Cost", "savings%1"}, {"C%1ROI", "roi%1"}, {"P%1ROI", "pay%1"}};
    for (const auto& result : results)
        for (int n = 1; n <= 3; ++n)
            key(latin(result[0]).arg(n), latin(result[1]).arg(n));
    // The savings calculator's life, inflation, interest rate and term boxes show what was
    // typed, as it stands.
    const QStringList typed = {QStringLiteral("life"), QStringLiteral("inf"),
                               QStringLiteral("intr"), QStringLiteral("trm")};
    for (const SummaryKeys::NamedKey& stem : SummaryKeys::SavingsCalculator) {
        for (int n = 1; n <= 3; ++n) {
            key(latin(stem.name) + QString::number(n), latin(stem.name) + QString::number(n));
            // last() is the field key() has just appended; Text overrides the kind found from its
            // key, so MergeValueText leaves the value alone.
            if (typed.contains(latin(stem.name)))
                fields.last().kind = SummaryKeys::Kind::Text;
        }
    }
    for (int s = 0; s < 4; ++s)
        key(prefix(s) + QStringLiteral("capacity"), prefix(s) + QStringLiteral("Capacity"),
            Shows::Rating, s, recordFieldOf("Capacity"));
    for (int s = 0; s < 4; ++s)
        key(prefix(s) + QStringLiteral("EER"), prefix(s) + QStringLiteral("EER"), Shows::Rating, s,
            recordFieldOf("EER"));
    for (int s = 0; s < 4; ++s)
        key(prefix(s) + QStringLiteral("syscost"), prefix(s) + QStringLiteral("syscost"));
    for (const char* stem : {"clgcost", "htgcost", "contcost"})
        for (int s = 0; s < 4; ++s)
            key(prefix(s) + latin(stem), prefix(s) + latin(stem), Shows::CostPart, s);
    for (int s = 0; s < 4; ++s)
        key(prefix(s) + QStringLiteral("motType"), prefix(s) + QStringLiteral("motType"));
    for (int s = 0; s < 4; ++s)
        key(prefix(s) + QStringLiteral("Manual Cutoff"), prefix(s) + QStringLiteral("manual"),
            Shows::ManualCutoff, s);
    for (int s = 0; s < 4; ++s)
        key(prefix(s) + QStringLiteral("Cutoff"), prefix(s) + QStringLiteral("cutoff"),
            Shows::Cutoff, s);
    // Worked out from the comparison's keys above, it reads none of its own.
    for (int n = 1; n <= 3; ++n)
        fields.append({QStringLiteral("SA%1Sentence").arg(n), QString(), -1,
                       SummaryKeys::Kind::Text, Shows::SavingsSentence, n});
    return fields;
}

// Positions 14 to `last` (1-based).
QList<Field> from14To(int last) {
    // mid() counts from 0, so the start is the number of customer fields: for 161 and 13 customer
    // fields it takes 148 fields from index 13.
    return ProposalMergeFields::all().mid(ProposalMergeFields::CustomerCount,
                                          last - ProposalMergeFields::CustomerCount);
}

} // namespace

const QList<Field>& ProposalMergeFields::all() {
    static const QList<Field> fields = build();
    return fields;
}

// Takes eight positions more than openSet(). A field placed after 161 is in all(), and so known to
// isKnown(), but not in this set.
QList<Field> ProposalMergeFields::refreshSet() {
    return from14To(161);
}

QList<Field> ProposalMergeFields::openSet() {
    return from14To(153);
}

// Gives the boxes in the order in which pairs() expects customerValues.
QList<int> ProposalMergeFields::customerBoxes() {
    QList<int> boxes;
    for (const Field& field : all().first(CustomerCount))
        boxes << field.customerBox;
    return boxes;
}

bool ProposalMergeFields::isKnown(const QString& name) {
    // Built on the first call and kept, with names in lower case. This lets "EIndoor MFG" from
    // EquipmentFieldNames match "EIndoor Mfg" in the table.
    static const QSet<QString> names = [] {
        QSet<QString> folded;
        for (const Field& field : all())
            folded.insert(field.name.toLower());
        return folded;
    }();
    return names.contains(name.toLower());
}

// Fields without a key give no entry, so the result can be shorter than the input; pairs() skips
// the same fields when it counts through keyValues.
QStringList ProposalMergeFields::keys(const QList<Field>& fields) {
    QStringList list;
    for (const Field& field : fields)
        if (!field.key.isEmpty())
            list << field.key;
    return list;
}

namespace {

bool isCustomer(const Field& field) {
    // The savings sentences have an empty key too; without the second test a sentence would use up
    // a customer value.
    return field.key.isEmpty() && field.shows != Shows::SavingsSentence;
}

// A summary field's value as the window shows it; values holds the set's keys' values by key.
QString shown(const Field& field, const QString& value, const QHash<QString, QString>& values,
              const MergeDisplay& display) {
    // Keys are folded to lower case as pairs() stored them. A key outside the set gives an empty
    // string.
    const auto of = [&](const QString& key) { return values.value(key.toLower()); };
    const auto decimals = [&](int recordField) { return display.decimals.value(recordField, -1); };
    const int s = field.system;
    switch (field.shows) {
    case Shows::Kind:
        break;
    case Shows::Rating:
        return MergedFigure::rating(value, decimals(field.recordField), field.kind);
    case Shows::EconomicBalance:
    case Shows::ThermalBalance:
        return MergedFigure::balancePoint(value, field.shows == Shows::EconomicBalance,
                                          decimals(field.recordField), display.unit);
    case Shows::CopAt17:
    case Shows::CopAt47:
        // The unit type comes from the same system's "typeac" value, so a set with COP fields must
        // hold that key as well.
        return MergedFigure::cop(value, field.shows == Shows::CopAt17,
                                 of(SummaryKeys::readerEquipmentPrefix(s) + "typeac"),
                                 decimals(field.recordField));
    case Shows::ManualCutoff:
        return MergedFigure::manualCutoff(value, display.unit);
    case Shows::Cutoff: {
        namespace n = engine::names;
        // The mode decides how the cutoff value is read. A value of 1 shows nothing under
        // DownToEbp, counts as 1 °F under DownToTbp, and picks the list item at position 1 under
        // ManualCutoff.
        const QString& mode = display.heatPumpModes.at(s);
        if (mode == n::DownToEbp || mode == n::DownToTbp) {
            const bool economic = mode == n::DownToEbp;
            return MergedFigure::balancePoint(
                value, economic,
                decimals(economic ? SystemRecordLayout::EconomicBalanceBox.field
                                  : SystemRecordLayout::ThermalBalanceBox.field),
                display.unit);
        }
        if (mode == n::ManualCutoff)
            return MergedFigure::manualCutoff(value, display.unit);
        return QString(); // a system with no heat pump mode has no cut-off
    }
    case Shows::CostPart:
        // The yearly total adds each part made whole: the lines above it add up to it.
        if (numbers::isNumeric(value) && std::isfinite(numbers::converted(value)))
            return MergeValueText::of(field.kind, numbers::plainText(numbers::roundWholeHalfEven(
                                                      numbers::converted(value))));
        break;
    // For a sentence, s is the comparison number, 1 to 3, not a system: for 2 it reads "savings2",
    // "pay2" and "sysinv2", which the set must hold for the sentence to have its figures.
    case Shows::SavingsSentence:
        return SavingsSentence::of(of(QStringLiteral("savings%1").arg(s)),
                                   of(QStringLiteral("pay%1").arg(s)),
                                   of(QStringLiteral("sysinv%1").arg(s)));
    }
    return MergeValueText::of(field.kind, value);
}

} // namespace

// customerValues and keyValues are read in step with the fields, so they must follow the order of
// the set's customer fields and of keys(). A list that is too short gives empty values for the
// fields left over.
QList<DocumentMerge::Pair> ProposalMergeFields::pairs(const QList<Field>& fields,
                                                      const QStringList& customerValues,
                                                      const QStringList& keyValues,
                                                      const MergeDisplay& display) {
    // A first pass collects the set's values by key, so a field can use another's value wherever
    // that stands in the set. If a key occurs twice, its later value is kept.
    QHash<QString, QString> values;
    qsizetype keyed = 0;
    for (const Field& field : fields)
        if (!field.key.isEmpty())
            values.insert(field.key.toLower(), keyValues.value(keyed++));

    QList<DocumentMerge::Pair> list;
    list.reserve(fields.size());
    qsizetype customer = 0;
    // Counting starts again so the second pass takes the same values. With Name, 1SEER and
    // SA1Sentence as the set, Name takes customer value 0, 1SEER takes key value 0, and the
    // sentence takes neither.
    keyed = 0;
    for (const Field& field : fields) {
        QString value;
        if (isCustomer(field))
            value = customerValues.value(customer++);
        else
            value = shown(field, field.key.isEmpty() ? QString() : keyValues.value(keyed++), values,
                          display);
        list.append({field.name, value});
    }
    return list;
}

} // namespace corvalith
