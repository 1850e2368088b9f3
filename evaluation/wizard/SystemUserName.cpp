/*
 * Finds the effective user's login name from the password database, then from getlogin(), and
 * otherwise falls back to the numeric user id as text.
 */
#include "SystemUserName.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

std::string SystemUserName()
{
    // The password database first: getlogin() fails without a terminal.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return found->pw_name;
    if (const char* login = getlogin())
        return login;
    return std::to_string(geteuid());
}
