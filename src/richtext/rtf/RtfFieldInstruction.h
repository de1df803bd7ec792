#pragma once

#include <QString>

namespace corvalith {

// What a field's instruction asks for: a merge field by name, a linked picture by path, or
// something whose result text stands for it.
struct RtfFieldInstruction {
    enum class Kind { MergeField, IncludePicture, Other };

    Kind kind = Kind::Other;
    QString argument;

    static RtfFieldInstruction parse(const QString& instruction);
};

} // namespace corvalith
