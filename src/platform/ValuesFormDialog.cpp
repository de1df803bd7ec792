/*
 * Builds one editor per field, then reads the editors back into a copy of the form to judge it.
 * The editor list runs parallel to the form's fields, so one index means the same field in both.
 * OK goes through accept(), which closes the dialog only when problem() finds nothing; otherwise
 * the reason appears above the buttons and the dialog stays open.
 */
#include "platform/ValuesFormDialog.h"

#include "core/Error.h"
#include "core/Numbers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <limits>

namespace corvalith {

ValuesFormDialog::ValuesFormDialog(const ValuesForm& form, QWidget* parent)
    : QDialog(parent), m_form(form), m_problem(new QLabel(this)) {
    setWindowTitle(form.title);
    auto* fields = new QFormLayout;
    for (const ValueField& field : form.fields) {
        QWidget* editor = nullptr;
        switch (field.kind) {
        case ValueField::Kind::Number: {
            auto* line = new QLineEdit(numbers::plainText(field.number), this);
            // The box has no validator, so text outside these limits can be typed and is refused
            // only on OK.
            line->setToolTip(
                QStringLiteral("%1 to %2")
                    .arg(numbers::plainText(field.minimum), numbers::plainText(field.maximum)));
            editor = line;
            break;
        }
        case ValueField::Kind::Choice: {
            auto* combo = new QComboBox(this);
            combo->addItems(field.choices);
            // An index outside the list leaves nothing selected; it reads back as -1, which
            // problem() refuses.
            combo->setCurrentIndex(field.choice);
            editor = combo;
            break;
        }
        case ValueField::Kind::Text: {
            auto* line = new QLineEdit(field.text, this);
            // Starting text longer than the limit is cut here.
            line->setMaxLength(field.maxLength);
            editor = line;
            break;
        }
        }
        fields->addRow(field.label, editor);
        m_editors.append(editor);
    }
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ValuesFormDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ValuesFormDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
}

// Null for a choice field, where the cast fails, and for an index out of range, where value()
// yields null.
QLineEdit* ValuesFormDialog::lineEdit(int field) const {
    return qobject_cast<QLineEdit*>(m_editors.value(field));
}

QComboBox* ValuesFormDialog::comboBox(int field) const {
    return qobject_cast<QComboBox*>(m_editors.value(field));
}

ValuesForm ValuesFormDialog::values() const {
    // The copy brings along the limits and choices that problem() needs; m_form keeps its starting
    // values.
    ValuesForm form = m_form;
    for (qsizetype i = 0; i < form.fields.size(); ++i) {
        ValueField& field = form.fields[i];
        switch (field.kind) {
        case ValueField::Kind::Number: {
            const QString text = lineEdit(int(i))->text();
            // Set before the conversion: if that throws, the starting number would otherwise
            // remain and could pass as the answer.
            field.number = std::numeric_limits<double>::quiet_NaN();
            try {
                field.number = numbers::converted(text);
            } catch (const Error&) {
                // Not a number: the NaN fails every limit.
            }
            break;
        }
        case ValueField::Kind::Choice:
            field.choice = comboBox(int(i))->currentIndex();
            break;
        case ValueField::Kind::Text:
            field.text = lineEdit(int(i))->text();
            break;
        }
    }
    return form;
}

QString ValuesFormDialog::problem() const {
    return values().problem();
}

void ValuesFormDialog::accept() {
    const QString why = problem();
    if (why.isEmpty()) {
        QDialog::accept();
        return;
    }
    m_problem->setText(why);
    m_problem->show();
}

} // namespace corvalith
