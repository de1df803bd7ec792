#pragma once

#include "richtext/document/DocumentPicture.h"
#include "richtext/document/PageSetup.h"

#include <QFont>
#include <memory>
#include <optional>
#include <vector>

class QTextDocument;

namespace corvalith {

class RichTextFlow;

// A rich-text document: its body, and what Qt's text document lacks: the page, a background
// picture, headers and footers (a different first page optionally) and footnotes. Characters,
// paragraphs, tables, pictures and drawing objects live in the body's formats (RichProperty).
class RichDocument {
public:
    enum class Part { Header, Footer, FirstHeader, FirstFooter };

    RichDocument();
    ~RichDocument();
    RichDocument(const RichDocument&) = delete;
    RichDocument& operator=(const RichDocument&) = delete;

    // Arial 12: the font of a new document's text.
    static QFont defaultFont();

    QTextDocument* body() const;
    QTextDocument* part(Part part) const;
    bool firstPageDiffers() const { return m_firstPageDiffers; }
    void setFirstPageDiffers(bool differs) { m_firstPageDiffers = differs; }

    PageSetup& page() { return m_page; }
    const PageSetup& page() const { return m_page; }

    const std::optional<DocumentPicture>& background() const { return m_background; }
    void setBackground(std::optional<DocumentPicture> picture);

    // Footnotes by id (0, 1, ...); the body marks each by a run whose RichProperty::FootnoteId
    // is the id.
    int footnoteCount() const { return int(m_footnotes.size()); }
    QTextDocument* footnote(int id) const;
    int addFootnote();

    // Every flow: the body, the four header and footer parts, the footnotes.
    std::vector<QTextDocument*> flows() const;

private:
    std::unique_ptr<RichTextFlow> newFlow() const;

    std::unique_ptr<RichTextFlow> m_body;
    std::unique_ptr<RichTextFlow> m_parts[4];
    std::vector<std::unique_ptr<RichTextFlow>> m_footnotes;
    bool m_firstPageDiffers = false;
    PageSetup m_page;
    std::optional<DocumentPicture> m_background;
};

} // namespace corvalith
