#pragma once

// The numbers of the errors that reading and writing documents raise (corvalith::Error).
namespace corvalith::RichTextErrorNumber {

constexpr int FileTooLarge = 7;   // larger than a document can be
constexpr int FileNotFound = 53;  // no file of that name
constexpr int FileAccess = 75;    // a folder, or the file cannot be read or written
constexpr int NotADocument = 321; // binary content

} // namespace corvalith::RichTextErrorNumber
