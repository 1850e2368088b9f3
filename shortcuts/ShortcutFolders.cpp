/*
 * Works out the folders the shortcuts need: the program files' folder from the path the program
 * was started by, the menu group under the user's data folder, and the desktop, which stays empty
 * unless it already exists as a folder. Unset environment variables read as empty strings, and
 * each fallback is tried only when the one before it gave an empty path.
 */
#include "ShortcutFolders.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

fs::path Home()
{
    return fs::path(Environment("HOME"));
}

fs::path ProgramFolder(const std::string& programPath)
{
    std::error_code error;
    // A path containing a slash is resolved against the current folder and through links; if that
    // fails, the running file is used instead.
    if (programPath.find('/') != std::string::npos) {
        const fs::path full = fs::weakly_canonical(fs::absolute(programPath, error), error);
        if (!error && full.has_parent_path())
            return full.parent_path();
    }
    // A bare name was found on the search path: the running file says where.
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    // If the running file cannot be read either, the current folder is used, or an empty path if
    // that also fails.
    return error ? fs::current_path(error) : self.parent_path();
}

// The desktop named in the user's folder settings: XDG_DESKTOP_DIR="$HOME/Desk".
fs::path DesktopFromUserDirs()
{
    std::ifstream file(Home() / ".config" / "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DESKTOP_DIR=";
    // Only the first line that begins with the key counts, and a missing file gives an empty path.
    // With HOME=/home/u, "$HOME/Desk" becomes /home/u/Desk.
    while (std::getline(file, line)) {
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        const std::string home = "$HOME";
        if (value.compare(0, home.size(), home) == 0)
            value = Home().string() + value.substr(home.size());
        return fs::path(value);
    }
    return fs::path();
}

} // namespace

ShortcutFolders FindShortcutFolders(const std::string& programPath)
{
    ShortcutFolders folders;
    folders.program = ProgramFolder(programPath);

    const std::string dataHome = Environment("XDG_DATA_HOME");
    const fs::path data = dataHome.empty() ? Home() / ".local" / "share" : fs::path(dataHome);
    folders.group = data / "applications" / "Tellomir";

    fs::path desktop = fs::path(Environment("XDG_DESKTOP_DIR"));
    if (desktop.empty())
        desktop = DesktopFromUserDirs();
    if (desktop.empty())
        desktop = Home() / "Desktop";
    // The desktop is not made: a user without one gets no desktop entry.
    std::error_code error;
    // An error while checking counts as not a folder, which leaves the desktop empty.
    if (fs::is_directory(desktop, error))
        folders.desktop = desktop;
    return folders;
}
