#pragma once

#include <QString>
#include <QStringList>

namespace corvalith {

// One labelled field of a values form: a number within limits, a choice from a list, or a text
// of limited length.
struct ValueField {
    enum class Kind { Number, Choice, Text };

    Kind kind = Kind::Number;
    QString label;
    double number = 0;
    double minimum = 0;
    double maximum = 0;
    int decimals = 0;
    QStringList choices;
    int choice = 0;
    QString text;
    int maxLength = 255;

    static ValueField numberField(const QString& label, double value, double minimum,
                                  double maximum, int decimals = 0);
    static ValueField choiceField(const QString& label, const QStringList& choices, int choice);
    static ValueField textField(const QString& label, const QString& text, int maxLength = 255);

    // "" when the field's value keeps its limits, else what is wrong, naming the field.
    QString problem() const;
};

} // namespace corvalith
