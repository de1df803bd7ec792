#pragma once

#include "platform/ValuesForm.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;

namespace corvalith {

// The real values prompt: one row per field, OK and Cancel. OK refuses, naming the field, while
// a number is no number or lies outside its limits.
class ValuesFormDialog : public QDialog {
    Q_OBJECT
public:
    explicit ValuesFormDialog(const ValuesForm& form, QWidget* parent = nullptr);

    // The form with the values as they stand in the boxes.
    ValuesForm values() const;
    // What keeps OK from accepting now; "" when nothing does.
    QString problem() const;
    QLineEdit* lineEdit(int field) const;
    QComboBox* comboBox(int field) const;

    void accept() override;

private:
    ValuesForm m_form;
    QList<QWidget*> m_editors;
    QLabel* m_problem;
};

} // namespace corvalith
