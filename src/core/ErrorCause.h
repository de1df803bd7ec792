#pragma once

namespace corvalith {

// What an error is about where a reader acts on it, so that no reader parses the description:
// the description is the text the user is shown and may be reworded.
enum class ErrorCause {
    Unnamed,       // no reader tells this error from others of its number
    FurnaceOutput, // a furnace output of 0 divides a load
};

} // namespace corvalith
