#pragma once

#include <QString>

namespace corvalith {

class RichTextEditor;

// New, save, save as, print, printer set-up and margins.
class FileCommands {
public:
    // The file types of templates, ".rtf" the one a name without any takes.
    static inline const QString TemplateFilter =
        QStringLiteral("Template Files (*.sse *.bu *.txt *.rtf)");

    // False for a number that is not one of these.
    static bool run(RichTextEditor& editor, int number);

    static bool save(RichTextEditor& editor);
    static bool saveAs(RichTextEditor& editor);
    static bool print(RichTextEditor& editor);

private:
    static bool write(RichTextEditor& editor, const QString& path);
    static void margins(RichTextEditor& editor);
};

} // namespace corvalith
