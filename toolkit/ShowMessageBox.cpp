/*
 * Funnels every overload into the seven-argument form, which builds and runs a CTlMsgBoxDlg.
 * Overloads without an input parameter pass a local empty string and no permission, so they never
 * show a field; captions that are not given are passed as empty strings. The full form shows the
 * box modally, then reads the pressed button and, when a field was shown, its text.
 */
#include "ShowMessageBox.h"

#include "CTlMsgBoxDlg.h"

int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption1)
{
    std::string input;
    return ShowMessageBox(owner, text, caption1, std::string(), std::string(), input, false);
}

int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption1, const std::string& caption2)
{
    std::string input;
    return ShowMessageBox(owner, text, caption1, caption2, std::string(), input, false);
}

int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption1, const std::string& caption2,
                   const std::string& caption3)
{
    std::string input;
    return ShowMessageBox(owner, text, caption1, caption2, caption3, input, false);
}

int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption1, std::string& input)
{
    return ShowMessageBox(owner, text, caption1, std::string(), std::string(), input, false);
}

int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption1, const std::string& caption2,
                   std::string& input)
{
    return ShowMessageBox(owner, text, caption1, caption2, std::string(), input, false);
}

int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& caption1, const std::string& caption2,
                   const std::string& caption3, std::string& input)
{
    return ShowMessageBox(owner, text, caption1, caption2, caption3, input, false);
}

int ShowMessageBox(QWidget* /*owner*/, const std::string& text, const std::string& caption1,
                   const std::string& caption2, const std::string& caption3, std::string& input,
                   bool emptyInputAllowed)
{
    // Built without a parent, whatever owner was given.
    CTlMsgBoxDlg box(nullptr);
    // Example: input "abc" shows a field holding abc, while input "" shows a field only when
    // emptyInputAllowed is true.
    const bool inputShown = !input.empty() || emptyInputAllowed;
    box.SetBackgroundColor(kMessageBackgroundColor);
    box.SetMessageText(text);
    box.SetButtonCaptions(caption1, caption2, caption3);
    if (inputShown)
        box.SetInputField(input, emptyInputAllowed);
    box.DoModal();
    const int result = box.GetPressedButton();
    // Read back only when a field was shown, so otherwise the caller's string is left as it came
    // in.
    if (inputShown)
        input = box.GetInputText();
    return result;
}
