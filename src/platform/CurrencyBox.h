#pragma once

#include "platform/NumberBox.h"

namespace corvalith {

// A currency box: shows "$#,##0.00" while not edited; reads back plain text like a number box.
// Text written from code may carry the sign and group separators.
class CurrencyBox : public NumberBox {
    Q_OBJECT
public:
    explicit CurrencyBox(QWidget* parent = nullptr);

protected:
    QString displayText() const override;
    std::optional<double> parseWritten(const QString& text) const override;
};

} // namespace corvalith
