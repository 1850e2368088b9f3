#pragma once

#include "ColorRef.h"

#include <QDialog>

#include <string>

class CColorButton;
class CRichTextStatic;
class CStyledEdit;
class QLabel;

// The system's message box: a captionless modal box with a header picture, a
// rich-text message, one to three buttons captioned with whole phrases and,
// on request, a one-line input field. Used through ShowMessageBox.
class CTlMsgBoxDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kDialogId = 44454;
    static constexpr int kMessageAreaId = 503202;
    static constexpr int kInputFieldId = 503210;
    static constexpr int kFirstButtonId = 503207;   // buttons 1, 2, 3: 503207 to 503209
    static constexpr int kButtonWidth = 120;
    static constexpr int kButtonHeight = 80;
    static constexpr int kButtonHeightWithInput = 60;
    static constexpr int kButtonBottomGap = 10;
    // Where the header picture comes from: 240 x 60 pixels.
    static const char* const kHeaderPicture;

    explicit CTlMsgBoxDlg(QWidget* parent = nullptr);
    ~CTlMsgBoxDlg() override;

    void SetBackgroundColor(ColorRef color);
    void SetMessageText(const std::string& text);
    void SetButtonCaptions(const std::string& caption1, const std::string& caption2, const std::string& caption3);
    void SetInputField(const std::string& initialText, bool emptyAllowed);

    // Runs the box modally.
    int DoModal();

    int GetPressedButton() const { return m_pressedButton; }
    std::string GetInputText() const { return m_inputText; }

    ColorRef BackgroundColor() const { return m_background; }
    int ButtonCount() const { return m_buttonCount; }
    CColorButton* Button(int i) const;   // 1 to 3; null when not created
    CRichTextStatic* MessageArea() const { return m_messageArea; }
    CStyledEdit* InputField() const { return m_inputField; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnInitDialog();
    void LayOutButtons();
    void OnButton(int i);
    void OnInputChanged();

    ColorRef m_background;
    CColorButton* m_buttons[3] = {nullptr, nullptr, nullptr};
    int m_pressedButton = 0;
    int m_buttonCount = 0;
    std::string m_messageText;
    std::string m_captions[3];
    std::string m_inputText;
    bool m_inputShown = false;
    bool m_emptyInputAllowed = false;
    bool m_initialised = false;

    CRichTextStatic* m_messageArea;
    QLabel* m_headerPicture;
    CStyledEdit* m_inputField;
};
