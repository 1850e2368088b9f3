#pragma once

#include <filesystem>
#include <string>

// One entry of the applications menu or the desktop: a program it starts, or
// a document it opens with the desktop's application for it.
struct DesktopEntry {
    std::string name;
    std::string comment;
    std::filesystem::path target;
    std::filesystem::path icon;
    bool program = false;
};

// The entry's text, as the desktop reads it.
std::string DesktopEntryText(const DesktopEntry& entry);

// Writes the entry whole or not at all: into a file beside the place, then
// renamed over it. False when it could not be written.
bool WriteDesktopEntry(const DesktopEntry& entry, const std::filesystem::path& place);
