#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace corvalith {

class ClickableLabel;

// The About window: name, version, the maker's contacts, and the system information program.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblVersion() const { return m_version; }
    ClickableLabel* Label2() const { return m_web; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdSysInfo() const { return m_sysInfo; }

private:
    QLabel* m_version;
    ClickableLabel* m_web;
    QPushButton* m_ok;
    QPushButton* m_sysInfo;
};

} // namespace corvalith
