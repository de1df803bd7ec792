#pragma once

#include <QWidget>

namespace corvalith {

class RichTextEditor;

// The ruler above an editor: inches from the text's left edge, the margins shaded, the cursor
// paragraph's indents and its tab stops, at the editor's zoom and scroll.
class EditorRuler : public QWidget {
    Q_OBJECT
public:
    explicit EditorRuler(RichTextEditor& editor);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RichTextEditor& m_editor;
};

} // namespace corvalith
