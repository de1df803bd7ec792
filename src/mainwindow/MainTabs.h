#pragma once

#include <QObject>

namespace corvalith {

struct FormContext;
struct MainWindowControls;
struct MainWindowState;
class SettingsFile;

// The frame around the tabs: what choosing a tab recomputes, the two inner tab controls, the
// column widths kept on resize, the Cfactor help button and the bin grids' font size.
class MainTabs : public QObject {
    Q_OBJECT
public:
    explicit MainTabs(const FormContext& context, QObject* parent = nullptr);

    void connect();

    void SSTab1Click();
    void SSTab4Click(int previousTab);
    void gridTabClick();
    // The job finder columns at 2:5:2 of the grid's width.
    void FormResize();
    // The ECM grid's first column takes the free width less 400 twips.
    void resizeEcmGrid();
    void vbtHelpClick(int index);
    // Stores the font size in GridFont, then gives the bin grids that size.
    void fpdfontValidate();

private:
    const FormContext& m_context;
    MainWindowControls& c;
    MainWindowState& s;
    SettingsFile& m_settings;
};

} // namespace corvalith
