#pragma once

#include <string>

// Appends one framed, time-stamped entry to the file of that name in the
// program folder. Returns false when the file cannot be opened or written;
// the entry is then lost and nothing else happens.
bool WriteLogEntry(const std::string& fileName, const std::string& message);

// The frame of an entry around an already formatted time stamp (exposed for tests).
std::string FormatLogEntry(const std::string& timeStamp, const std::string& message);
