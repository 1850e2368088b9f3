// The four entry points of the evaluation module, the only symbols it
// exports. Nothing thrown inside may cross them: the host is built apart.
#include "EvaluationInterviewSheet.h"
#include "LiveModuleWindow.h"
#include "ModuleContract.h"
#include "ReviewPrintDialog.h"
#include "ReviewText.h"
#include "ShowMessageBox.h"
#include "TextFunctions.h"

#include <QWidget>

#include <cstdint>

#define TL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

const char* const kOpenFailedText =
    "Tellomir could not open this evaluation: the database could not be read.  The file TL_DB_Log.txt in the "
    "program folder has the details.";
const char* const kCopyFailedText =
    "Tellomir could not store the copy of this evaluation: the database could not be written.  Nothing was "
    "changed.  The file TL_DB_Log.txt in the program folder has the details.";
const char* const kCloseThisMessage = "Close This Message";

using LiveSheet = LiveModuleWindow<EvaluationInterviewSheet>;

std::string TextOf(const char* text)
{
    return text ? std::string(text) : std::string();
}

// MakeCopy and PrintInterview: a sheet object of their own, without a
// window, for its record set, gone again when they return. A database that
// fails them is told with the text given, and the answer is 0.
template <class Work>
std::int32_t WithWindowlessSheet(const char* evaluationId, const char* failureText, Work work)
{
    std::int32_t result = 0;
    try {
        EvaluationRecordSet& recordSet = LiveSheet::Replace()->RecordSet();
        try {
            recordSet.LoadEvaluation(TextOf(evaluationId));
            result = work(recordSet);
        } catch (...) {
            ShowMessageBox(nullptr, failureText, kCloseThisMessage);
            result = 0;
        }
        LiveSheet::Destroy();
    } catch (...) {
    }
    return result;
}

} // namespace

TL_EXPORT std::int32_t CreateInterview(const char* evaluationId, const char* /*secondKey*/, const ModuleContract::Rect* rect,
                                       QWidget* parent, std::uint32_t controlId)
{
    // Without its data the interview cannot go on; the host gets it back as
    // a cancelled one.
    return LiveSheet::OpenForHost(
        parent, rect, controlId,
        [evaluationId](EvaluationInterviewSheet& sheet) {
            sheet.show();
            sheet.StartInterview(TextOf(evaluationId));
        },
        kOpenFailedText, kCloseThisMessage);
}

TL_EXPORT std::int32_t DeleteSurvey()
{
    return LiveSheet::DestroyForHost();
}

TL_EXPORT std::int32_t MakeCopy(const char* evaluationId, const char* /*ignored*/)
{
    return WithWindowlessSheet(evaluationId, kCopyFailedText, [](EvaluationRecordSet& recordSet) {
        std::string title = "(COPY) " + recordSet.title;
        if (ShowMessageBox(nullptr, "Edit the title of your new evaluation.", "Save", "Cancel", title) == 2)
            return 0;
        recordSet.title = title;
        recordSet.evaluationId = NewGuidString();
        recordSet.StoreEvaluation();
        return 1;
    });
}

TL_EXPORT std::int32_t PrintInterview(const char* evaluationId, QWidget* /*ignored*/)
{
    return WithWindowlessSheet(evaluationId, kOpenFailedText, [](EvaluationRecordSet& recordSet) {
        return PrintReviewText(BuildReviewText(recordSet), recordSet.title);
    });
}
