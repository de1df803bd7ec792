/*
 * Makes labels, number boxes and charts for the tab builders and puts them in grid cells or
 * control arrays. Widgets have no parent unless label() is given one; the layout that takes them
 * in later supplies it.
 */
#include "form/layout/FormBuilder.h"

#include "platform/chart/Chart.h"

namespace corvalith {

QLabel* FormBuilder::label(const QString& text, QWidget* parent) {
    return new QLabel(text, parent);
}

QLabel* FormBuilder::label(QGridLayout* grid, int row, int col, const QString& text,
                           Qt::Alignment alignment) {
    auto* label = new QLabel(text);
    grid->addWidget(label, row, col, alignment);
    return label;
}

void FormBuilder::row(QGridLayout* grid, int row, int col, const QString& caption,
                      QWidget* widget) {
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption);
        label->setBuddy(widget); // the box's messages name it by its caption
        grid->addWidget(label, row, col, Qt::AlignRight | Qt::AlignVCenter);
    }
    grid->addWidget(widget, row, col + 1);
}

NumberBox* FormBuilder::lockedNumber(ControlArray<NumberBox>& array, int index, int decimals) {
    // Plus and minus the largest double leave the range open on both sides, so a computed value is
    // not cut.
    auto* box = numeric(make(array, index), decimals, -NoLimit, NoLimit);
    box->setLocked(true);
    return box;
}

Chart* FormBuilder::chart(ControlArray<Chart>& array, int index, const QString& title) {
    auto* chart = new Chart;
    chart->setTitle(title);
    chart->setMinimumHeight(200);
    array.add(index, chart);
    return chart;
}

} // namespace corvalith
