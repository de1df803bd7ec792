#pragma once

#include <QPointer>
#include <QWidget>

class QTextBrowser;

namespace corvalith {

// The window that shows the program's help document; one for the program, brought forward when
// asked again. Asked for while a modal window is open, it belongs to that window, so the modal
// window does not block it; when that window hides, it goes back to its owner and stays open.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // Shows the document (or says that it cannot be found) and returns the viewer.
    static HelpViewer* showHelp(const QString& helpFilePath, QWidget* owner);
    // The open viewer, or nullptr.
    static HelpViewer* current();

    QString documentPath() const { return m_path; }
    QTextBrowser* browser() const { return m_browser; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HelpViewer(QWidget* owner);
    void load(const QString& helpFilePath);
    void belongTo(QWidget* parent);

    QPointer<QWidget> m_owner;

    QTextBrowser* m_browser;
    QString m_path;
};

} // namespace corvalith
