#pragma once

#include "core/Error.h"

// The failures the controls raise, with the numbers the program reports.
namespace corvalith::controlErrors {

// 380 "Invalid property value", naming what was refused.
Error invalidPropertyValue(const QString& what = QString());
// 381 "Invalid property array index" (a grid row or column, a list index out of range).
Error invalidArrayIndex(const QString& what = QString());
// 340 "Control array element 'N' doesn't exist".
Error arrayElementMissing(int index);

} // namespace corvalith::controlErrors
