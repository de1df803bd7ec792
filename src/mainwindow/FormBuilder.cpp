/*
 * Creates labels and places them, or captioned widgets, in a grid for the code that builds the
 * form.
 */
#include "mainwindow/FormBuilder.h"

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
    // An empty caption adds no label, but the widget still goes one column to the right, keeping
    // rows aligned.
    if (!caption.isEmpty())
        grid->addWidget(new QLabel(caption), row, col, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(widget, row, col + 1);
}

} // namespace corvalith
