#pragma once

#include <QWidget>
#include <functional>

class QLabel;

namespace corvalith {

class ProgressBar;
class Timer;

// The splash window: name, version and a progress bar while the program gets ready; one second
// after it has loaded, its timer opens the main window. Key presses are ignored.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // showMainWindow opens (and loads) the main window; the main window's load closes this one.
    explicit frmSplash(std::function<void()> showMainWindow, QWidget* parent = nullptr);

    // Fills the labels and runs the progress to 50, then starts the timer.
    void Load();

    int progress() const;
    bool isTimerRunning() const;
    QString versionText() const;
    QString productNameText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer1Tick();
    void stepTo(int value);

    std::function<void()> m_showMainWindow;
    QLabel* m_productName;
    QLabel* m_version;
    ProgressBar* m_pb;
    Timer* m_timer1;
};

} // namespace corvalith
