#pragma once

#include <QPointer>
#include <QString>

namespace corvalith {

class RichTextEditor;

// What the proposal windows hand each other through the program: the show-designer flag (1:
// the next proposal view takes the designer's document), the editor the Bullets dialog acts on,
// and the file last taken from the template dialog by an Open tool.
class ProposalGlobals {
public:
    static ProposalGlobals& instance();

    int showDesigner() const { return m_showDesigner; }
    void setShowDesigner(int flag) { m_showDesigner = flag; }
    // nullptr when none was set or its window has gone.
    RichTextEditor* bulletTarget() const;
    void setBulletTarget(RichTextEditor* editor);
    const QString& templatePath() const { return m_templatePath; }
    void setTemplatePath(const QString& path) { m_templatePath = path; }

    // Back to the values at start-up (for tests that start afresh).
    void reset();

private:
    ProposalGlobals() = default;

    int m_showDesigner = 0;
    QPointer<RichTextEditor> m_bulletTarget;
    QString m_templatePath;
};

} // namespace corvalith
