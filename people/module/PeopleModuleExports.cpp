// The two entry points of the staff module, the only symbols it exports.
// Nothing thrown inside may cross them: the host is built apart.
#include "CStaffSheet.h"
#include "LiveModuleWindow.h"
#include "ModuleContract.h"

#include <QWidget>

#include <cstdint>

#define TL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using LiveSheet = LiveModuleWindow<CStaffSheet>;

const char* const kOpenFailedText =
    "Tellomir could not open the staff list: the database could not be read.  The file TL_DB_Log.txt in the "
    "program folder has the details.";

} // namespace

// The staff list has no item of its own: the identifier and second key are
// not used.
TL_EXPORT std::int32_t CreateInterview(const char* /*id*/, const char* /*secondKey*/,
                                       const ModuleContract::Rect* rect, QWidget* parent, std::uint32_t controlId)
{
    // Without the staff there is nothing to edit; the host gets it back as a
    // cancelled wizard.
    return LiveSheet::OpenForHost(
        parent, rect, controlId,
        [](CStaffSheet& sheet) {
            sheet.Start();
            sheet.show();
        },
        kOpenFailedText, "Close this message box.");
}

TL_EXPORT std::int32_t DeleteSurvey()
{
    return LiveSheet::DestroyForHost();
}
