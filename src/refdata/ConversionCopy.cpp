#include "refdata/ConversionCopy.h"

#include "core/Numbers.h"
#include "data/Database.h"
#include "data/JetLike.h"
#include "refdata/FurnaceBlower.h"

#include <QStringList>
#include <bit>

namespace corvalith {

namespace {

int indexOfSource(const CopyMap& map, const QString& source) {
    for (size_t i = 0; i < map.fields.size(); ++i)
        if (map.fields[i].source.compare(source, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace

ConversionCopy::ConversionCopy(Database& master, Database& working,
                               std::function<void()> afterEachRow)
    : m_master(master), m_working(working), m_afterEachRow(std::move(afterEachRow)) {}

QVariant ConversionCopy::workingValue(const QVariant& master, CopyForm form) {
    if (master.isNull())
        return form == CopyForm::EmptyText ? QVariant(QStringLiteral("")) : QVariant();
    switch (master.typeId()) {
    case QMetaType::Double:
        return numbers::plainText(master.toDouble());
    case QMetaType::LongLong:
        return QString::number(master.toLongLong());
    default:
        return master;
    }
}

QVariant ConversionCopy::cachedWorkingValue(const QVariant& master, CopyForm form) {
    if (master.typeId() != QMetaType::Double)
        return workingValue(master, form);
    constexpr qsizetype MostKept = 1 << 16;
    const quint64 bits = std::bit_cast<quint64>(master.toDouble());
    auto found = m_plainTexts.constFind(bits);
    if (found != m_plainTexts.constEnd())
        return *found;
    if (m_plainTexts.size() >= MostKept)
        m_plainTexts.clear();
    return *m_plainTexts.insert(bits, workingValue(master, form));
}

int ConversionCopy::copy(const CopyMap& map, const QString& where, const QVariantList& parameters) {
    QStringList sources;
    QStringList targets;
    for (const FieldCopy& field : map.fields) {
        sources << sql::identifier(field.source);
        targets << sql::identifier(field.target);
    }
    const int model = indexOfSource(map, QStringLiteral("model"));
    const int eae = indexOfSource(map, QStringLiteral("EAE KWHRYR One"));
    const int ef = indexOfSource(map, QStringLiteral("EF BTUYR One"));
    if (map.furnaceBlower)
        targets << sql::identifier(QStringLiteral("fan"))
                << sql::identifier(QStringLiteral("type"));
    QStringList marks;
    for (qsizetype i = 0; i < targets.size(); ++i)
        marks << QStringLiteral("?");

    Statement read =
        m_master.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                             .arg(sources.join(u','), sql::identifier(map.sourceTable), where));
    read.bindAll(parameters);
    Statement write = m_working.prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(sql::identifier(map.targetTable), targets.join(u','), marks.join(u',')));
    const int fieldCount = int(map.fields.size());
    int copied = 0;
    while (read.next()) {
        const Row row = read.row();
        for (int i = 0; i < fieldCount; ++i)
            write.bind(i + 1, cachedWorkingValue(row.value(i), map.fields[size_t(i)].form));
        if (map.furnaceBlower) {
            const FurnaceBlower::Fields blower =
                FurnaceBlower::derive(row.value(eae), row.value(ef), row.text(model));
            write.bind(fieldCount + 1, blower.fan);
            write.bind(fieldCount + 2, blower.type);
        }
        write.execute();
        ++copied;
        if (m_afterEachRow)
            m_afterEachRow();
    }
    return copied;
}

} // namespace corvalith
