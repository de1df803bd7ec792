#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

namespace corvalith {

// One result row; fields are found by name without regard to letter case.
class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const QStringList> names, QVector<QVariant> values);

    int fieldCount() const { return int(m_values.size()); }
    QStringList fieldNames() const;
    bool hasField(const QString& name) const;

    // The stored value: null, qlonglong, double, QString or QByteArray. Error 3265 when the row
    // has no such field.
    QVariant value(const QString& name) const;
    QVariant value(int index) const;
    // The value as text: null reads "", a REAL reads as its plain text (1.0 reads "1").
    QString text(const QString& name) const;
    QString text(int index) const;
    // The value "as a number" (text is read by its leading number; null reads 0).
    double number(const QString& name) const;
    bool isNull(const QString& name) const;

private:
    int indexOf(const QString& name) const;

    std::shared_ptr<const QStringList> m_names;
    QVector<QVariant> m_values;
};

} // namespace corvalith
