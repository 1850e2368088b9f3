/*
 * Turns a DesktopEntry into the text of a desktop entry file and writes that text to disk through
 * a temporary file that is renamed over the target. The helpers escape each value so it stays on
 * its key's line, quote the program path for the Exec key and percent-encode a document path into
 * a file URL. DesktopEntryText picks an Application or a Link entry from the program flag, and
 * WriteDesktopEntry writes exactly what it returns.
 */
#include "DesktopEntry.h"

#include <cstdio>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace {

// A value of a desktop entry: no line break may end it early.
std::string Value(const std::string& text)
{
    // Line breaks and backslashes become two-character escapes, so a name of a, newline, b comes
    // out as a, backslash, n, b on one line.
    std::string value;
    for (char c : text) {
        if (c == '\n')
            value += "\\n";
        else if (c == '\r')
            value += "\\r";
        else if (c == '\\')
            value += "\\\\";
        else
            value += c;
    }
    return value;
}

// A program path inside the Exec key: quoted, with the characters the quoting
// rule names escaped; % doubled as the field codes require.
std::string ExecArgument(const std::string& path)
{
    std::string quoted = "\"";
    for (char c : path) {
        // Example: /opt/a$b% gives "/opt/a\$b%%"; Value then doubles that backslash again, as the
        // Exec key is itself an escaped string.
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    return quoted + "\"";
}

// A file URL: every byte outside the unreserved set and "/" percent-encoded.
std::string FileUrl(const std::string& path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

} // namespace

std::string DesktopEntryText(const DesktopEntry& entry)
{
    std::string text = "[Desktop Entry]\n";
    if (entry.program) {
        text += "Type=Application\n";
        text += "Name=" + Value(entry.name) + "\n";
        text += "Comment=" + Value(entry.comment) + "\n";
        text += "Exec=" + Value(ExecArgument(entry.target.string())) + "\n";
        // The program runs with its own folder as the working folder.
        text += "Path=" + Value(entry.target.parent_path().string()) + "\n";
        text += "Icon=" + Value(entry.icon.string()) + "\n";
        text += "Terminal=false\n";
        text += "Categories=Office;\n";
    } else {
        text += "Type=Link\n";
        text += "Name=" + Value(entry.name) + "\n";
        text += "Comment=" + Value(entry.comment) + "\n";
        text += "URL=" + Value(FileUrl(entry.target.string())) + "\n";
        text += "Icon=" + Value(entry.icon.string()) + "\n";
    }
    return text;
}

bool WriteDesktopEntry(const DesktopEntry& entry, const std::filesystem::path& place)
{
    // The temporary file sits beside the place and carries the process id, e.g.
    // Tellomir.desktop.tmp-4321, so two processes do not share one temporary file.
    const std::filesystem::path temporary = place.string() + ".tmp-" + std::to_string(getpid());
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file)
            return false;
        file << DesktopEntryText(entry);
        file.flush();
        if (!file) {
            file.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    // The stream has already closed at the end of the block above; the rename replaces any earlier
    // entry at the place in one step.
    std::filesystem::rename(temporary, place, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}
