#pragma once

#include "platform/ControlArray.h"
#include "proposals/BulletFormat.h"

#include <QDialog>

namespace corvalith {

class CommandButton;
class NumberBox;
class OptionButton;

// The Bullets dialog: a symbol or numbering style, bullets on or off, the starting number.
// "Close" applies the format to the bullet target (ProposalGlobals); the close box applies
// nothing. Modal, built afresh for each showing.
class frmbullet : public QDialog {
    Q_OBJECT
public:
    explicit frmbullet(QWidget* parent = nullptr);

    // Builds the dialog and shows it modally.
    static void showModal(QWidget* parent);

    ControlArray<OptionButton> optbullet;
    ControlArray<NumberBox> fplbullet;
    CommandButton* vbtbullets;

    const BulletFormat& format() const { return m_format; }

private:
    void optbulletClick(int index);
    void vbtbulletsClick();

    BulletFormat m_format;
};

} // namespace corvalith
