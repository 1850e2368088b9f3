#pragma once

#include <QColor>
#include <QWidget>

#include <string>

class CRichTextStatic;
class CWizardSheet;
class QPlainTextEdit;

// One page of a wizard sheet: a white dialog of a fixed size, placed in the
// sheet, that answers what each of the sheet's buttons means on it.
class CWizardPage : public QWidget
{
    Q_OBJECT
public:
    // A page of 390 x 270 dialog units unless the template says otherwise.
    explicit CWizardPage(int templateId, int widthDlu = 390, int heightDlu = 270);
    ~CWizardPage() override;

    int TemplateId() const { return m_templateId; }
    QColor BackgroundColor() const { return m_backgroundColor; }

    // Makes the page's window inside the sheet, hidden: white, its controls
    // built, then placed.
    bool Create(CWizardSheet* sheet);

    virtual void PlaceInSheet();
    virtual int OnNextStep();
    virtual int OnBackStep();
    virtual int OnFinishStep();
    virtual int GetHelpTopic();
    virtual void SaveEdits();
    virtual bool OnActivatePage();

    // The control of a template number, null when the page has none.
    QWidget* Control(int controlId) const;

protected:
    // The controls of the page's template.
    virtual void BuildControls() = 0;

    CWizardSheet* Sheet() const;

    // Template controls at their places in dialog units, named by number.
    CRichTextStatic* AddLabel(int id, int x, int y, int width, int height, const std::string& text = {});
    QPlainTextEdit* AddTextEdit(int id, int x, int y, int width, int height);
    QWidget* AddPlaceholder(int id, int x, int y, int width, int height);
    void Place(QWidget* control, int id, int x, int y, int width, int height);

    // A label's text as the page sets it at run time.
    void SetLabelText(int id, const std::string& text);

    void SetWizardButtons(int flags);

private:
    int m_templateId;
    QColor m_backgroundColor;
    QSize m_size;
};
