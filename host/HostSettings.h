#pragma once

#include <string>

// The Settings rows the host reads and writes, by number.

// Fills the three values from the first row of that number and returns
// true; leaves them as given when there is none.
bool ReadSetting(int number, std::string& text, bool& flag, int& value);

// Changes the first row of that number; a missing row is not made (false).
bool WriteSetting(int number, const std::string& text, bool flag, int value);

// Settings row 9: show the welcome dialog at the next start.
constexpr int kWelcomeSetting = 9;
