/*
 * Builds a framed log entry (blank lines, a rule of 64 equals signs, the local time stamp, the
 * message and another rule) and appends it to a file in the program folder. The file is opened for
 * each entry and held under an exclusive lock while it is written.
 */
#include "ErrorLog.h"

#include "ProgramFolder.h"

#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const std::string kRule(64, '=');

std::string currentTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[64];
    // Month-day-year, then hours and minutes, after two CR LF pairs; strftime returns 0 when the
    // text does not fit, which the 64-byte buffer avoids.
    const size_t n = std::strftime(buffer, sizeof buffer, "\r\n\r\n%m-%d-%Y   %H:%M  - ", &local);
    return std::string(buffer, n);
}

} // namespace

std::string FormatLogEntry(const std::string& timeStamp, const std::string& message)
{
    return "\r\n\r\n" + kRule + "\r\n" + timeStamp + message + "\r\n" + kRule + "\r\n";
}

bool WriteLogEntry(const std::string& fileName, const std::string& message)
{
    const std::string entry = FormatLogEntry(currentTimeStamp(), message);
    const std::string path = ProgramFolderPath() + fileName;
    // O_APPEND places each write at the current end even with other writers; the file is created
    // with mode 0644 if absent.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // Writers take turns rather than losing an entry to one another.
    ::flock(fd, LOCK_EX);
    const ssize_t written = ::write(fd, entry.data(), entry.size());
    ::flock(fd, LOCK_UN);
    ::close(fd);
    // A partial write counts as failure.
    return written == static_cast<ssize_t>(entry.size());
}
