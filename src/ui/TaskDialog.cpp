/*
 * Builds a dialog out of labels, buttons and a check box, and boils down however it is closed to
 * one standard button. The setters fill and show widgets that start hidden, so the layout takes
 * room only for what was given. Execute then runs the dialog; ButtonClicked or done stores the
 * answer in FResult and ends it through QDialog::done. When an answer is queued, Execute takes
 * that instead and shows nothing. AskYesNo and ShowTaskMessage run the whole sequence for the
 * common cases.
 */
#include "ui/TaskDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <deque>

namespace {

// Answers queued by tests; consumed one per Execute.
std::deque<TTaskDialogAnswer> &NextAnswers()
{
    // One queue for the whole process: an answer that no dialog took waits for the next Execute,
    // whichever dialog that is.
    static std::deque<TTaskDialogAnswer> answers;
    return answers;
}

// The label reads its text as HTML, so callers must escape plain text first. The minimum width
// comes from the font at creation: 7 pixels per average character give 364, and a later setFont
// does not change it.
QLabel *NewTextLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without a minimum width a word-wrapped label in a fixed-size dialog
    // shrinks to a narrow column.
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 52);
    return label;
}

} // namespace

// Escapes everything first and then restores only the bold tags, so other markup stays visible as
// text: "<B>a</B> <i>" becomes "<b>a</b> &lt;i&gt;".
QString TaskDialogTextToHtml(const QString &text)
{
    // The patterns look for the tags in their escaped form, since they run after toHtmlEscaped. A
    // typed "&lt;b&gt;" has its ampersands escaped too, so it does not match and is shown as
    // typed.
    static const QRegularExpression boldOpen(QStringLiteral("&lt;b&gt;"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression boldClose(QStringLiteral("&lt;/b&gt;"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString html = text.toHtmlEscaped();
    html.replace(boldOpen, QStringLiteral("<b>"));
    html.replace(boldClose, QStringLiteral("</b>"));
    // Pairs go before single line feeds; the other way round, a carriage return would be left in
    // front of each break.
    html.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return html;
}

TTaskDialog::TTaskDialog(QWidget *parent)
    : QDialog(parent), FIconLabel(new QLabel(this)), FMainInstruction(NewTextLabel(this)),
      FContentLabel(NewTextLabel(this)), FButtonBox(new QDialogButtonBox(this)),
      FExpandToggle(new QToolButton(this)), FVerification(new QCheckBox(this)),
      FFooterLine(new QFrame(this)), FExpandedText(NewTextLabel(this)), FHelpLink(new QLabel(this))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);

    // A 9 point dialog font gives an 11.25 point bold heading.
    QFont headingFont = font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    FMainInstruction->setFont(headingFont);
    FMainInstruction->hide();
    FContentLabel->hide();
    FIconLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FIconLabel->hide();

    FHelpLink->setTextFormat(Qt::RichText);
    FHelpLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    FHelpLink->hide();
    // The callback is looked up at each click, so SetHelpLink may replace it later; an empty one
    // makes the click do nothing.
    connect(FHelpLink, &QLabel::linkActivated, this, [this] {
        if (FHelpLinkClick)
            FHelpLinkClick();
    });

    FExpandToggle->setAutoRaise(true);
    FExpandToggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FExpandToggle->setArrowType(Qt::RightArrow);
    FExpandToggle->hide();
    connect(FExpandToggle, &QToolButton::clicked, this, [this] { SetExpanded(!FExpanded); });

    FVerification->hide();
    FFooterLine->setFrameShape(QFrame::HLine);
    FFooterLine->setFrameShadow(QFrame::Sunken);
    FFooterLine->hide();
    FExpandedText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FExpandedText->hide();

    // The clicked signal names the button itself, which accepted and rejected would not.
    connect(FButtonBox, &QDialogButtonBox::clicked, this, &TTaskDialog::ButtonClicked);

    auto *contentGrid = new QGridLayout;
    // A style may answer -1 here when it has no single spacing value. The lower bound of 8 then
    // applies and the column gap becomes 16.
    const int spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    contentGrid->setHorizontalSpacing(qMax(spacing, 8) * 2);
    contentGrid->addWidget(FIconLabel, 0, 0, 3, 1);
    contentGrid->addWidget(FMainInstruction, 0, 1);
    contentGrid->addWidget(FContentLabel, 1, 1);
    contentGrid->addWidget(FHelpLink, 2, 1);
    contentGrid->setColumnStretch(1, 1);

    auto *commandRow = new QHBoxLayout;
    commandRow->addWidget(FExpandToggle);
    commandRow->addStretch(1);
    commandRow->addWidget(FButtonBox);

    auto *root = new QVBoxLayout(this);
    // Ties the dialog to its size hint: it grows and shrinks as the footer opens and closes, and
    // the user cannot resize it.
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addLayout(contentGrid);
    root->addSpacing(qMax(spacing, 8));
    root->addLayout(commandRow);
    root->addWidget(FVerification);
    root->addWidget(FFooterLine);
    root->addWidget(FExpandedText);
}

TTaskDialog::~TTaskDialog() = default;

void TTaskDialog::SetCaption(const QString &caption)
{
    setWindowTitle(caption);
}

// The heading is escaped as a whole, so bold tags show as typed and line breaks collapse to
// spaces. Text of blanks only hides the label, while MainInstruction still returns it.
void TTaskDialog::SetMainInstruction(const QString &text)
{
    FMainInstructionText = text;
    FMainInstruction->setText(text.toHtmlEscaped());
    FMainInstruction->setVisible(!text.trimmed().isEmpty());
}

void TTaskDialog::SetMainInstructionFont(const QFont &font)
{
    FMainInstruction->setFont(font);
}

void TTaskDialog::SetMainInstructionColor(const QColor &color)
{
    QPalette palette = FMainInstruction->palette();
    palette.setColor(QPalette::WindowText, color);
    FMainInstruction->setPalette(palette);
}

void TTaskDialog::SetContent(const QString &text)
{
    FContent = text;
    FContentLabel->setText(TaskDialogTextToHtml(text));
    FContentLabel->setVisible(!text.isEmpty());
}

// The custom picture is kept when another icon is chosen, so tdiCustom brings it back; before any
// SetCustomIcon it shows nothing.
void TTaskDialog::SetIcon(TTaskDialogIcon icon)
{
    FIcon = icon;
    UpdateIconPicture();
}

void TTaskDialog::SetCustomIcon(const QIcon &icon)
{
    FCustomIcon = icon;
    FIcon = tdiCustom;
    UpdateIconPicture();
}

void TTaskDialog::UpdateIconPicture()
{
    QIcon picture;
    int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    switch (FIcon) {
    case tdiNone:
        break;
    case tdiInformation:
        picture = style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
        break;
    case tdiWarning:
        picture = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);
        break;
    case tdiError:
        picture = style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this);
        break;
    case tdiConfirmation:
        picture = style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this);
        break;
    case tdiCustom:
        picture = FCustomIcon;
        // Custom pictures are drawn half as large again: 32 becomes 48.
        size = size * 3 / 2;
        break;
    }
    // Covers tdiNone, an unset custom icon and a style that has no such picture.
    if (picture.isNull()) {
        FIconLabel->clear();
        FIconLabel->hide();
        return;
    }
    FIconLabel->setPixmap(picture.pixmap(QSize(size, size), devicePixelRatio()));
    FIconLabel->show();
}

void TTaskDialog::SetExpandedText(const QString &text, const QString &collapsedLabel,
                                  const QString &expandedLabel)
{
    FExpandedText->setText(TaskDialogTextToHtml(text));
    FCollapsedLabel = collapsedLabel;
    FExpandedLabel = expandedLabel;
    // The toggle's visibility must be set before UpdateFooterVisibility, which reads it. FExpanded
    // is left alone, so a SetExpanded(true) made before the text arrived takes effect here.
    FExpandToggle->setVisible(!text.isEmpty());
    UpdateExpandToggle();
    UpdateFooterVisibility();
}

void TTaskDialog::SetExpanded(bool expanded)
{
    FExpanded = expanded;
    UpdateExpandToggle();
    UpdateFooterVisibility();
}

void TTaskDialog::UpdateExpandToggle()
{
    FExpandToggle->setText(FExpanded ? FExpandedLabel : FCollapsedLabel);
    FExpandToggle->setArrowType(FExpanded ? Qt::DownArrow : Qt::RightArrow);
}

void TTaskDialog::UpdateFooterVisibility()
{
    // isVisible would be false for every child until the dialog is on screen; isVisibleTo tells
    // whether the toggle would show together with the dialog.
    const bool show = FExpanded && FExpandToggle->isVisibleTo(this);
    FExpandedText->setVisible(show);
    FFooterLine->setVisible(show);
}

void TTaskDialog::SetHelpLink(const QString &text, std::function<void()> onClick)
{
    FHelpLinkClick = std::move(onClick);
    // The target only turns the text into a link; the click handler does not look at it.
    FHelpLink->setText(QStringLiteral("<a href=\"#help\">%1</a>").arg(text.toHtmlEscaped()));
    FHelpLink->setVisible(!text.isEmpty());
}

void TTaskDialog::SetButtons(QDialogButtonBox::StandardButtons buttons,
                             QDialogButtonBox::StandardButton defaultButton)
{
    // Replaces the earlier set of buttons, so pointers to the old ones must not be kept.
    FButtonBox->setStandardButtons(buttons);
    FDefaultButton = defaultButton;
    for (QAbstractButton *button : FButtonBox->buttons()) {
        auto *push = qobject_cast<QPushButton *>(button);
        if (push != nullptr)
            push->setDefault(FButtonBox->standardButton(button) == defaultButton);
    }
    // Null when the default button is not part of the set; the focus then stays where it was.
    if (QPushButton *push = FButtonBox->button(defaultButton))
        push->setFocus();
}

QDialogButtonBox::StandardButtons TTaskDialog::Buttons() const
{
    return FButtonBox->standardButtons();
}

// The order of candidates decides: Yes, No and Cancel together give No, and Save with Cancel gives
// Cancel. A lone Ok answers for itself, while Ok with Apply gives NoButton, which makes done
// refuse to close.
QDialogButtonBox::StandardButton TTaskDialog::EscapeButton() const
{
    const QDialogButtonBox::StandardButtons buttons = Buttons();
    for (QDialogButtonBox::StandardButton candidate :
         {QDialogButtonBox::No, QDialogButtonBox::Cancel, QDialogButtonBox::Close,
          QDialogButtonBox::Abort}) {
        if (buttons.testFlag(candidate))
            return candidate;
    }
    const QList<QAbstractButton *> all = FButtonBox->buttons();
    if (all.size() == 1)
        return FButtonBox->standardButton(all.first());
    return QDialogButtonBox::NoButton;
}

void TTaskDialog::SetVerificationText(const QString &text)
{
    FVerification->setText(text);
    FVerification->setVisible(!text.isEmpty());
}

QString TTaskDialog::VerificationText() const
{
    return FVerification->text();
}

void TTaskDialog::SetVerificationChecked(bool checked)
{
    FVerification->setChecked(checked);
}

bool TTaskDialog::VerificationChecked() const
{
    return FVerification->isChecked();
}

// Calls QDialog::done directly, because this class's done would overwrite the result with the
// escape button: a click on Yes would come out as No. The accepted or rejected code does not
// affect what Execute returns.
void TTaskDialog::ButtonClicked(QAbstractButton *button)
{
    FResult = FButtonBox->standardButton(button);
    const QDialogButtonBox::ButtonRole role = FButtonBox->buttonRole(button);
    const bool accepted = role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole;
    QDialog::done(accepted ? QDialog::Accepted : QDialog::Rejected);
}

// Overrides the point where accept, reject and the close box meet. The passed result is ignored,
// so even a call to accept gives the escape answer.
void TTaskDialog::done(int /*result*/)
{
    // Buttons close through ButtonClicked; whatever else closes the dialog
    // (Escape, the close box) answers with the escape button, or is ignored
    // when there is none.
    const QDialogButtonBox::StandardButton escape = EscapeButton();
    if (escape == QDialogButtonBox::NoButton)
        return;
    FResult = escape;
    QDialog::done(QDialog::Rejected);
}

QDialogButtonBox::StandardButton TTaskDialog::Execute()
{
    // Keeps the answer of an earlier run from showing through when the dialog is used again.
    FResult = QDialogButtonBox::NoButton;
    std::deque<TTaskDialogAnswer> &answers = NextAnswers();
    if (!answers.empty()) {
        const TTaskDialogAnswer answer = answers.front();
        answers.pop_front();
        // The check box and FResult are set as a user would leave them, so Answer and
        // VerificationChecked agree with the returned button. The button is not compared with
        // those the dialog offers.
        FVerification->setChecked(answer.VerificationChecked);
        FResult = answer.Button;
        return FResult;
    }
    // Without any button there would be no escape answer either, and done would never let the
    // dialog close.
    if (FButtonBox->buttons().isEmpty())
        SetButtons(QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    if (QPushButton *push = FButtonBox->button(FDefaultButton))
        push->setFocus();
    exec();
    return FResult;
}

// Answers are taken in the order queued: Yes and then No answer the first dialog with Yes and the
// second with No.
void TTaskDialog::SetNextAnswer(QDialogButtonBox::StandardButton button, bool verificationChecked)
{
    NextAnswers().push_back({button, verificationChecked});
}

// Drops leftovers, which would otherwise answer a later dialog without showing it.
void TTaskDialog::ClearNextAnswers()
{
    NextAnswers().clear();
}

bool TTaskDialog::HasNextAnswer()
{
    return !NextAnswers().empty();
}

bool AskYesNo(QWidget *parent, const QString &caption, const QString &mainInstruction,
              const QString &question, const QString &verificationText, bool *verificationChecked)
{
    TTaskDialog dialog(parent);
    dialog.SetCaption(caption);
    dialog.SetIcon(tdiConfirmation);
    dialog.SetMainInstruction(mainInstruction);
    dialog.SetContent(question);
    dialog.SetButtons(QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
    dialog.SetVerificationText(verificationText);
    dialog.SetVerificationChecked(false);
    const bool yes = dialog.Execute() == QDialogButtonBox::Yes;
    // The text is tested too, because a queued answer can check the box even while it is hidden.
    if (verificationChecked != nullptr)
        *verificationChecked = !verificationText.isEmpty() && dialog.VerificationChecked();
    return yes;
}

// Escape and the close box also answer Ok here, as it is the only button, so the result carries no
// news and is dropped.
void ShowTaskMessage(QWidget *parent, const QString &caption, TTaskDialogIcon icon,
                     const QString &mainInstruction, const QString &content)
{
    TTaskDialog dialog(parent);
    dialog.SetCaption(caption);
    dialog.SetIcon(icon);
    dialog.SetMainInstruction(mainInstruction);
    dialog.SetContent(content);
    dialog.SetButtons(QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    dialog.Execute();
}
