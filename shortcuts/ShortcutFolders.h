#pragma once

#include <filesystem>
#include <string>

// Where the shortcuts point from and go to.
struct ShortcutFolders {
    std::filesystem::path program; // the folder of the program files
    std::filesystem::path group;   // the program group of the applications menu
    std::filesystem::path desktop; // empty when the user has none
};

// The program folder from the program's own path (the folder of the running
// file when the path names no folder); the group under $XDG_DATA_HOME
// (~/.local/share) "applications/Tellomir"; the desktop from
// $XDG_DESKTOP_DIR, ~/.config/user-dirs.dirs or ~/Desktop, when it exists.
ShortcutFolders FindShortcutFolders(const std::string& programPath);
