#pragma once

#include <QTextEdit>

namespace corvalith {

// The editing engine of an editor (cursor, selection, typing, undo), never shown itself. What it
// copies pastes back whole, merge fields and all, into any editor of this program; the text of
// other programs pastes as plain text.
class EditorTextEdit : public QTextEdit {
    Q_OBJECT
public:
    static inline const QString FragmentType = QStringLiteral("application/x-rich-text-fragment");

    explicit EditorTextEdit(QWidget* parent = nullptr);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace corvalith
