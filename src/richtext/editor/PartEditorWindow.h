#pragma once

#include <QDialog>

class QTabWidget;
class QTextDocument;
class QTextEdit;

namespace corvalith {

class RichDocument;

// A window beside an editor that edits its document's headers and footers (four tabs: header,
// footer, first page header, first page footer) or one footnote, straight in the document:
// each change shows on the page view at once.
class PartEditorWindow : public QDialog {
    Q_OBJECT
public:
    enum Tab { HeaderTab, FooterTab, FirstHeaderTab, FirstFooterTab, FootnoteTab };

    PartEditorWindow(RichDocument& document, qreal textWidth, QWidget* parent = nullptr);

    // The four parts, the given one in front.
    void showParts(Tab tab);
    void showFootnote(int id);
    QTabWidget* tabs() const { return m_tabs; }
    // The editor of the tab in front.
    QTextEdit* currentEditor() const;

private:
    void clear();
    QTextEdit* editorOn(QTextDocument* flow);

    RichDocument& m_document;
    qreal m_textWidth;
    QTabWidget* m_tabs;
};

} // namespace corvalith
