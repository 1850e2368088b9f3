#pragma once

#include <cstdint>

class QWidget;

// The calls a host makes into a wizard module, by export name: both sides
// build their own code from this one description. Window arguments are
// widgets; nothing else of either side crosses.
namespace ModuleContract {

// A rectangle in the parent's client coordinates.
struct Rect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

// The command a module's window takes as its Save and Close button: the host
// sends it when the user closes the program with a wizard open and chooses
// to save first.
constexpr std::uint16_t kSaveAndCloseCommand = 43294;

using CreateInterviewFn = std::int32_t (*)(const char* id, const char* secondKey, const Rect* rect, QWidget* parent,
                                           std::uint32_t controlId);
using ShowSurveyResultsFn = std::int32_t (*)(const char* id, const Rect* rect, QWidget* parent,
                                             std::uint32_t controlId);
using DeleteSurveyFn = std::int32_t (*)();
using MakeCopyFn = std::int32_t (*)(const char* id, const char* secondKey);
using PrintInterviewFn = std::int32_t (*)(const char* id, QWidget* mainView);
using PrintSurveyResultsFn = std::int32_t (*)(const char* id, QWidget* mainView);
using EndSurveyResultsFn = std::int32_t (*)(const char* id);

} // namespace ModuleContract
