#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QIcon>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QToolButton;

// The picture shown beside the main instruction.
enum TTaskDialogIcon
{
    tdiNone,
    tdiInformation,
    tdiWarning,
    tdiError,
    tdiConfirmation,
    tdiCustom // the picture given with SetCustomIcon
};

// What a task dialog was answered with: the button that closed it and the
// state of its verification check box.
struct TTaskDialogAnswer
{
    QDialogButtonBox::StandardButton Button = QDialogButtonBox::NoButton;
    bool VerificationChecked = false;
};

// A task dialog: caption, a main instruction as heading, body text with bold
// parts, an optional expandable footer, an optional help link, a set of
// standard buttons with a default one and an optional verification check
// box. Texts given to SetContent and SetExpandedText are plain text in which
// only <b>...</b> marks bold parts and line breaks are kept; everything else
// is shown as typed.
//
// Tests answer the next dialogs without showing them through SetNextAnswer.
class TTaskDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TTaskDialog(QWidget *parent = nullptr);
    ~TTaskDialog() override;

    void SetCaption(const QString &caption);
    void SetMainInstruction(const QString &text);
    QString MainInstruction() const { return FMainInstructionText; }
    // Overrides the heading's font and colour (the about box uses its own).
    void SetMainInstructionFont(const QFont &font);
    void SetMainInstructionColor(const QColor &color);

    void SetContent(const QString &text);
    QString Content() const { return FContent; }

    void SetIcon(TTaskDialogIcon icon);
    void SetCustomIcon(const QIcon &icon);
    TTaskDialogIcon Icon() const { return FIcon; }

    // The footer section that the user expands with a toggle; the toggle
    // shows collapsedLabel while closed and expandedLabel while open.
    void SetExpandedText(const QString &text, const QString &collapsedLabel,
                         const QString &expandedLabel);
    void SetExpanded(bool expanded);
    bool IsExpanded() const { return FExpanded; }

    // A link under the content; clicking it calls onClick.
    void SetHelpLink(const QString &text, std::function<void()> onClick);

    void SetButtons(QDialogButtonBox::StandardButtons buttons,
                    QDialogButtonBox::StandardButton defaultButton);
    QDialogButtonBox::StandardButtons Buttons() const;
    QDialogButtonBox::StandardButton DefaultButton() const { return FDefaultButton; }
    // The answer given by Escape and by the window's close box: No, Cancel
    // or Close when present, else the only button.
    QDialogButtonBox::StandardButton EscapeButton() const;

    void SetVerificationText(const QString &text);
    QString VerificationText() const;
    void SetVerificationChecked(bool checked);
    bool VerificationChecked() const;

    // Shows the dialog modally and answers the button that closed it.
    QDialogButtonBox::StandardButton Execute();
    TTaskDialogAnswer Answer() const { return {FResult, VerificationChecked()}; }

    // Test hook: the next Execute calls (in order) return these answers at
    // once, without showing anything.
    static void SetNextAnswer(QDialogButtonBox::StandardButton button,
                              bool verificationChecked = false);
    static void ClearNextAnswers();
    static bool HasNextAnswer();

    // Widgets, for tests that work the shown dialog like a user.
    QDialogButtonBox *ButtonBox() const { return FButtonBox; }
    QCheckBox *VerificationBox() const { return FVerification; }
    QToolButton *ExpandToggle() const { return FExpandToggle; }
    QLabel *HelpLinkLabel() const { return FHelpLink; }
    QLabel *ExpandedTextLabel() const { return FExpandedText; }

protected:
    void done(int result) override;

private:
    void ButtonClicked(QAbstractButton *button);
    void UpdateIconPicture();
    void UpdateExpandToggle();
    void UpdateFooterVisibility();

    QLabel *FIconLabel;
    QLabel *FMainInstruction;
    QLabel *FContentLabel;
    QDialogButtonBox *FButtonBox;
    QToolButton *FExpandToggle;
    QCheckBox *FVerification;
    QFrame *FFooterLine;
    QLabel *FExpandedText;
    QLabel *FHelpLink;

    QString FMainInstructionText;
    QString FContent;
    TTaskDialogIcon FIcon = tdiNone;
    QIcon FCustomIcon;
    QString FCollapsedLabel;
    QString FExpandedLabel;
    bool FExpanded = false;
    std::function<void()> FHelpLinkClick;
    QDialogButtonBox::StandardButton FDefaultButton = QDialogButtonBox::NoButton;
    QDialogButtonBox::StandardButton FResult = QDialogButtonBox::NoButton;
};

// "<b>" and "</b>" become bold, line breaks stay, the rest is shown as is.
QString TaskDialogTextToHtml(const QString &text);

// A yes/no question with the confirmation picture, Yes the default, Escape
// answering No, and a verification check box (unchecked at first) when
// verificationText is not empty. Answers true for Yes; verificationChecked
// receives the box's state (false when there is no box).
bool AskYesNo(QWidget *parent, const QString &caption, const QString &mainInstruction,
              const QString &question, const QString &verificationText,
              bool *verificationChecked = nullptr);

// A message with one OK button and the given picture.
void ShowTaskMessage(QWidget *parent, const QString &caption, TTaskDialogIcon icon,
                     const QString &mainInstruction, const QString &content);
