// Makes or removes the desktop entries through which a user starts Tellomir
// and opens its help, read-me and licence: in the program group of the
// applications menu and, for the program, on the desktop. It shows nothing,
// prints nothing and always exits with 0.
//
//     ShortcutMaker            install
//     ShortcutMaker /remove    remove
#include "DesktopEntry.h"
#include "ShortcutFolders.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

struct Shortcut {
    const char* file;        // the entry's file name in a folder
    const char* name;        // what the menu shows
    const char* target;      // relative to the program folder
    const char* description;
    bool onDesktop;
    bool program;            // started, rather than opened with its application
};

// In this order; the program's entry is made twice, the second time also on
// the desktop.
const Shortcut kShortcuts[] = {
    {"TEHelp.chm.desktop", "Tellomir Help", "help/1460.html", "Tellomir Help File", false, false},
    {"Readme.rtf.desktop", "Read Me", "Tellomir Readme.rtf", "Tellomir Read Me", false, false},
    {"EULA.desktop", "Licence", "EULA_TL.rtf", "End User License Agreement", false, false},
    {"Tellomir.desktop", "Tellomir", "TEClient", "Tellomir Program", false, true},
    {"Tellomir.desktop", "Tellomir", "TEClient", "Tellomir Program", true, true},
};

void Install(const ShortcutFolders& folders)
{
    std::error_code ignored;
    std::filesystem::create_directories(folders.group, ignored);
    for (const Shortcut& s : kShortcuts) {
        DesktopEntry entry;
        entry.name = s.name;
        entry.comment = s.description;
        entry.target = folders.program / s.target;
        entry.program = s.program;
        entry.icon = folders.program / "icons" / "tellomir_256.png";
        WriteDesktopEntry(entry, folders.group / s.file);
        if (s.onDesktop && !folders.desktop.empty())
            WriteDesktopEntry(entry, folders.desktop / s.file);
    }
}

void Remove(const ShortcutFolders& folders)
{
    std::error_code ignored;
    for (const Shortcut& s : kShortcuts) {
        std::filesystem::remove(folders.group / s.file, ignored);
        if (s.onDesktop && !folders.desktop.empty())
            std::filesystem::remove(folders.desktop / s.file, ignored);
    }
    // Only when nothing else lies in it.
    std::filesystem::remove(folders.group, ignored);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const ShortcutFolders folders = FindShortcutFolders(argc > 0 ? argv[0] : "");
        if (argc > 1 && std::strcmp(argv[1], "/remove") == 0)
            Remove(folders);
        else
            Install(folders);
    } catch (...) {
        // Nothing is reported: an installer runs this and goes on.
    }
    return 0;
}
