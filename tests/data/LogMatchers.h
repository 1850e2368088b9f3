#pragma once

#include <regex>
#include <string>

// The log entries of a log file with their time stamps replaced by "<time>",
// or "" when the frame of an entry is not exactly right.
inline std::string LogWithoutTimes(const std::string& log)
{
    static const std::regex entry("\r\n\r\n={64}\r\n\r\n\r\n[01][0-9]-[0-3][0-9]-[0-9]{4}   [0-2][0-9]:[0-5][0-9]  - ");
    return std::regex_replace(log, entry, "<entry>");
}

// The one entry a failure writes, for a message.
inline std::string ExpectedEntry(const std::string& message)
{
    return "<entry>" + message + "\r\n" + std::string(64, '=') + "\r\n";
}
