#pragma once

// The world of the rate editor tests: the editor fixture's data folder (with its sample
// utilities and rebate programs), scripted dialogs and databases, and rows read as texts.
#include "EditorFixture.h"

#include <QStringList>
#include <vector>

namespace corvalith::testing {

struct RateEditorWorld : EditorFixture {
    // The rows of a query, each as its fields' texts.
    std::vector<QStringList> texts(const QString& file, const QString& sql,
                                   const QVariantList& parameters = {}) {
        std::vector<QStringList> result;
        for (const Row& row : rows(file, sql, parameters)) {
            QStringList fields;
            for (int i = 0; i < row.fieldCount(); ++i)
                fields << row.text(i);
            result.push_back(fields);
        }
        return result;
    }
};

} // namespace corvalith::testing
