#pragma once

#include <QWidget>

class QTextBrowser;

namespace corvalith {

// The window that shows the program's help document; one for the program, brought forward when
// asked again.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // Shows the document (or says that it cannot be found) and returns the viewer.
    static HelpViewer* showHelp(const QString& helpFilePath, QWidget* owner);
    // The open viewer, or nullptr.
    static HelpViewer* current();

    QString documentPath() const { return m_path; }
    QTextBrowser* browser() const { return m_browser; }

private:
    explicit HelpViewer(QWidget* owner);
    void load(const QString& helpFilePath);

    QTextBrowser* m_browser;
    QString m_path;
};

} // namespace corvalith
