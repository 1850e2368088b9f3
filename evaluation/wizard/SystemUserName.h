#pragma once

#include <string>

// The login name of the process's user: the key of the user's resume points.
std::string SystemUserName();
