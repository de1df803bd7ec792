#include "richtext/document/RichDocument.h"

#include "richtext/document/RichTextFlow.h"

namespace corvalith {

RichDocument::RichDocument() : m_body(newFlow()) {
    for (auto& part : m_parts)
        part = newFlow();
}

RichDocument::~RichDocument() = default;

QFont RichDocument::defaultFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    return font;
}

std::unique_ptr<RichTextFlow> RichDocument::newFlow() const {
    auto flow = std::make_unique<RichTextFlow>();
    flow->setDefaultFont(defaultFont());
    return flow;
}

QTextDocument* RichDocument::body() const {
    return m_body.get();
}

QTextDocument* RichDocument::part(Part part) const {
    return m_parts[int(part)].get();
}

void RichDocument::setBackground(std::optional<DocumentPicture> picture) {
    m_background = std::move(picture);
}

QTextDocument* RichDocument::footnote(int id) const {
    return id >= 0 && id < footnoteCount() ? m_footnotes[size_t(id)].get() : nullptr;
}

int RichDocument::addFootnote() {
    m_footnotes.push_back(newFlow());
    return footnoteCount() - 1;
}

std::vector<QTextDocument*> RichDocument::flows() const {
    std::vector<QTextDocument*> result{body()};
    for (const auto& part : m_parts)
        result.push_back(part.get());
    for (const auto& note : m_footnotes)
        result.push_back(note.get());
    return result;
}

} // namespace corvalith
