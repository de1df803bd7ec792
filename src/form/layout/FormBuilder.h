#pragma once

#include "platform/ControlArray.h"
#include "platform/NumberBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <limits>
#include <utility>

namespace corvalith {

class Chart;

// Small helpers for the tab builders: make a control, enter it in its array, place it.
class FormBuilder {
public:
    static constexpr double NoLimit = std::numeric_limits<double>::max();

    // A new control (parented by the caller's layout later) entered at index in array.
    template <class Control, class... Args>
    static Control* make(ControlArray<Control>& array, int index, Args&&... args) {
        auto* control = new Control(std::forward<Args>(args)...);
        array.add(index, control);
        return control;
    }

    static QLabel* label(const QString& text, QWidget* parent = nullptr);
    // A label in the grid cell, with an optional alignment.
    static QLabel* label(QGridLayout* grid, int row, int col, const QString& text,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // caption in column col, widget in col + 1.
    static void row(QGridLayout* grid, int row, int col, const QString& caption, QWidget* widget);
    // A number box's fixed settings.
    template <class Box>
    static Box* numeric(Box* box, int decimals, double minimum, double maximum) {
        box->setDecimals(decimals);
        box->setRange(minimum, maximum);
        return box;
    }
    // A read-only number box without limits.
    static NumberBox* lockedNumber(ControlArray<NumberBox>& array, int index, int decimals);
    // An empty chart with its title, entered at index.
    static Chart* chart(ControlArray<Chart>& array, int index, const QString& title);
};

} // namespace corvalith
