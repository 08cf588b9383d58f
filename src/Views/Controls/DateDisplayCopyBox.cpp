/*
 * Shows one optional date in a line edit and copies it through a button beside it. SetDateTime
 * stores the date and writes the display text; a copy does not read that text back but formats the
 * stored date anew, so the two formats stay independent. The clipboard write is started as a
 * detached task, so the click handler does not wait for it.
 */
#include "Views/Controls/DateDisplayCopyBox.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

#include "controls/Logic/DateFieldFormats.h"
#include "controls/Logic/DateTimeDisplayValueConverter.h"
#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/IconLibrary.h"
#include "controls/Styles/StyleClass.h"
#include "services/Dialogs/IClipboardService.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "Views/Styles/StudyFormStyles.h"
#include "Views/Styles/ThemedStyleSheet.h"
#include "Views/ViewServices.h"

namespace orbalt {

DateDisplayCopyBox::DateDisplayCopyBox(QWidget* parent)
    : QWidget(parent), textBox_(new QLineEdit(this)), copyButton_(new QToolButton(this))
{
    setObjectName(QStringLiteral("DateDisplayCopyBoxControl"));
    ThemedStyleSheet::Append(this, StudyFormStyles::DateDisplayTextBox());
    StyleClass::Set(textBox_, QStringLiteral("dateDisplay"));
    textBox_->setReadOnly(true);
    textBox_->setFocusPolicy(Qt::NoFocus);
    textBox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    textBox_->setFixedHeight(ControlSizes::DataEntryControlHeight);

    copyButton_->setObjectName(QStringLiteral("CopyDateTimeButton"));
    StyleClass::Set(copyButton_, QStringLiteral("inlineButton"));
    copyButton_->setIcon(IconLibrary::Icon("CopyItemSimpleGeometry", ThemeColor::TextFillColorPrimary));
    // The 27 px button and the 1 px column gap set below take 28 px together.
    copyButton_->setFixedSize(28 - 1, ControlSizes::DataEntryControlHeight);
    connect(copyButton_, &QToolButton::clicked, this, &DateDisplayCopyBox::CopyDateTime);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(1);
    layout->addWidget(textBox_, 0, 0);
    layout->addWidget(copyButton_, 0, 1);
    layout->setColumnStretch(0, 1);
}

void DateDisplayCopyBox::SetDateTime(std::optional<QDate> date)
{
    dateTime_ = date;
    // Without a date the box is emptied, so no earlier date stays on show.
    textBox_->setText(date ? DateTimeDisplayValueConverter::Convert(*date) : QString());
}

QString DateDisplayCopyBox::CopyText() const
{
    if (!dateTime_)
        return {};
    // The pattern is asked for at each copy, so the copied text follows the pattern in force then,
    // not the one in force when the date was set.
    const QString pattern = DateFieldFormats::CurrentShortDatePattern();
    return DateFieldFormats::FormatShortDate(*dateTime_, DateFieldFormats::ShortDateFormat(pattern));
}

void DateDisplayCopyBox::CopyDateTime()
{
    // The services are looked up per click. Without a clipboard service or a date the click does
    // nothing, and whatever the clipboard holds is left alone.
    const ViewServices services = ViewServices::FromRegistry();
    if (!services.Clipboard || !dateTime_)
        return;
    // The copy runs on its own; a clipboard that refuses the text is reported, never fatal.
    ApplicationErrorSink::RunDetached(services.Clipboard->SetTextAsync(CopyText()),
                                      QStringLiteral("Failed to copy to clipboard:"));
}

}  // namespace orbalt
