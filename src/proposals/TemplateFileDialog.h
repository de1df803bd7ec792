#pragma once

#include "platform/Dialogs.h"

#include <QString>
#include <QStringList>

namespace corvalith {

// The file dialog of both proposal windows' Open tools: it starts in the data folder's
// "templates" and offers the template files.
class TemplateFileDialog {
public:
    // "Template Files (*.sse *.bu *.txt *.rtf)", the one filter of opening and saving.
    static QString filter();
    // The data folder's "templates" folder.
    static QString folder(const QString& dataFolder);
    static FileRequest request(const QString& dataFolder);
    // The chosen file, "" when the user cancels.
    static QString ask(const QString& dataFolder);
};

} // namespace corvalith
