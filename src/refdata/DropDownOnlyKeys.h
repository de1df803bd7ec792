#pragma once

#include <QObject>

class QKeyEvent;

namespace corvalith {

class ComboBox;

// Lets an editable combo box change only through its drop-down list. A key that would change
// its text or its choice is dropped and raises refused() (before anything changed); so are the
// wheel and a middle-button paste. Tab, F4 and Alt+Down (which open the list), and the keys that
// only move the cursor, select or copy, work as usual.
class DropDownOnlyKeys : public QObject {
    Q_OBJECT
public:
    explicit DropDownOnlyKeys(ComboBox* combo);

    static bool passes(const QKeyEvent& key);

signals:
    void refused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace corvalith
