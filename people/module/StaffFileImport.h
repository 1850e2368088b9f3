#pragma once

#include <QString>

#include <cstddef>

class QWidget;
class StaffList;

// Asks for a staff file, reads it (behind the busy dialog when it is large,
// the window answering meanwhile), shows what importing it would do, and on
// the user's word adds the new people to the list; then tells what was added
// and skipped. A file that cannot be imported is explained and changes
// nothing. How many people were added.
std::size_t ImportStaffFile(QWidget* owner, StaffList& staff);
// The same for a file already chosen.
std::size_t ImportStaffFileAt(QWidget* owner, StaffList& staff, const QString& path);

// Files from this size on are read behind the busy dialog.
constexpr long long kBusyReadBytes = 1024 * 1024;
