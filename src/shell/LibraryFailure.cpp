/*
 * Converts caught exceptions into numbered Errors by testing their dynamic type, from the most
 * specific case to the general one.
 */
#include "shell/LibraryFailure.h"

#include <new>
#include <stdexcept>

namespace corvalith {

Error libraryFailure(const std::exception& failure) {
    // An Error keeps its own number and description.
    if (const auto* error = dynamic_cast<const Error*>(&failure))
        return *error;
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return Error(ErrorNumber::OutOfMemory);
    const QString text = QString::fromLocal8Bit(failure.what());
    // Both types are standard logic errors and would otherwise end as an internal error below.
    if (dynamic_cast<const std::out_of_range*>(&failure) ||
        dynamic_cast<const std::length_error*>(&failure))
        return Error(ErrorNumber::SubscriptOutOfRange,
                     QStringLiteral("Subscript out of range (%1)").arg(text));
    return Error(ErrorNumber::InternalError, QStringLiteral("Internal error (%1)").arg(text));
}

Error unknownFailure() {
    return Error(ErrorNumber::InternalError);
}

} // namespace corvalith
