#include "controls/Dialogs/MessageDialog.h"

#include <algorithm>
#include <array>

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "base/Errors.h"
#include "controls/Dialogs/DialogIcon.h"
#include "controls/Dialogs/DialogIconGeometries.h"
#include "controls/Dialogs/IconHelper.h"
#include "controls/Styles/ThemeManager.h"

namespace orbalt {

namespace {

struct ButtonLook {
    const char* Text;
    MessageDialogResponse Response;
};

// One row per type: its icon, its buttons left to right (the first is the default) and
// the answer of the close box.
struct TypeLook {
    MessageDialogType Type;
    QPainterPath (*Geometry)();
    const char* GeometryKey;
    std::array<ButtonLook, 3> Buttons;
    int ButtonCount;
    MessageDialogResponse Closed;
};

using R = MessageDialogResponse;
const TypeLook Types[] = {
    {MessageDialogType::Error, &DialogIconGeometries::Error, "ErrorDialogGeometry", {{{"Ok", R::Ok}}}, 1, R::Ok},
    {MessageDialogType::Ok, &DialogIconGeometries::Information, "InformationDialogGeometry", {{{"Ok", R::Ok}}}, 1, R::Ok},
    {MessageDialogType::OkCancel, &DialogIconGeometries::Information, "InformationDialogGeometry",
     {{{"Ok", R::Ok}, {"Cancel", R::Cancel}}}, 2, R::Cancel},
    {MessageDialogType::YesNo, &DialogIconGeometries::Question, "QuestionDialogGeometry",
     {{{"Yes", R::Yes}, {"No", R::No}}}, 2, R::No},
    {MessageDialogType::YesNoCancel, &DialogIconGeometries::Question, "QuestionDialogGeometry",
     {{{"Yes", R::Yes}, {"No", R::No}, {"Cancel", R::Cancel}}}, 3, R::Cancel},
};

constexpr int MessageWidth = 280;

// The width of the longest run of text without a blank: a file path must be shown whole.
int WidestWord(const QString& message, const QFontMetrics& metrics)
{
    int widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= message.size(); ++i) {
        if (i == message.size() || message.at(i).isSpace()) {
            if (i > start)
                widest = std::max(widest, metrics.horizontalAdvance(message.mid(start, i - start)));
            start = i + 1;
        }
    }
    return widest;
}

const TypeLook& LookOf(MessageDialogType type, const char* parameter)
{
    for (const TypeLook& look : Types)
        if (look.Type == type)
            return look;
    throw ArgumentOutOfRangeError("No message dialog type was provided when instantiating a new message dialog.",
                                  parameter, std::to_string(static_cast<int>(type)));
}

}  // namespace

MessageDialog::MessageDialog(const QString& title, const QString& message, MessageDialogType type, QWidget* parent)
    : QDialog(parent), type_(type), response_(MessageDialogResponse::Ok), icon_(nullptr), message_(new QLabel(this)),
      buttonsPanel_(nullptr)
{
    // The type is checked before the button row is made: the row has no owner until it joins
    // the grid, and a refused type must leave nothing behind.
    const TypeLook& look = LookOf(type, "type");
    buttonsPanel_ = new QHBoxLayout;
    setObjectName(QStringLiteral("MessageDialogWindow"));
    setAccessibleName(QStringLiteral("MessageDialog"));
    setWindowTitle(title);
    message_->setObjectName(QStringLiteral("MessageText"));
    message_->setText(message);
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = message_->font();
    font.setPixelSize(14);
    message_->setFont(font);

    // The text is as wide as its longest word needs (a path is not cut), and scrolls rather
    // than grow the dialog past the screen.
    const QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen()
                                                                            : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int widthLimit = std::max(MessageWidth, available.width() * 3 / 4 - 100);
    const int textWidth = std::max(WidestWord(message, QFontMetrics(font)) + 4, MessageWidth);
    message_->setFixedWidth(textWidth);
    const int textHeight = message_->heightForWidth(textWidth);
    message_->setFixedHeight(textHeight);
    auto* scroller = new QScrollArea(this);
    scroller->setObjectName(QStringLiteral("MessageScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(message_);
    scroller->setWidgetResizable(false);
    scroller->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    scroller->viewport()->setAutoFillBackground(false);
    scroller->setAutoFillBackground(false);
    const int heightLimit = std::max(100, available.height() - 200);
    const bool scrollsAcross = textWidth > widthLimit;
    const bool scrollsDown = textHeight > heightLimit;
    scroller->setHorizontalScrollBarPolicy(scrollsAcross ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroller->setVerticalScrollBarPolicy(scrollsDown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int bar = scroller->verticalScrollBar()->sizeHint().width();
    scroller->setFixedSize(std::min(textWidth, widthLimit) + (scrollsDown ? bar : 0),
                           std::min(textHeight, heightLimit) + (scrollsAcross ? bar : 0));

    icon_ = new DialogIcon(look.Geometry(), this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(15, 15, 15, 15);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QHBoxLayout;
    top->setSpacing(15);
    top->addWidget(icon_, 0, Qt::AlignVCenter);
    top->addWidget(scroller, 0, Qt::AlignVCenter);
    auto* topHolder = new QWidget(this);
    topHolder->setLayout(top);
    top->setContentsMargins(0, 0, 0, 0);
    topHolder->setMinimumHeight(100);
    grid->addWidget(topHolder, 0, 0);
    buttonsPanel_->setContentsMargins(0, 15, 0, 0);
    buttonsPanel_->setSpacing(0);
    buttonsPanel_->addStretch(1);
    grid->addLayout(buttonsPanel_, 1, 0);

    for (int i = 0; i < look.ButtonCount; ++i) {
        const ButtonLook& button = look.Buttons[static_cast<std::size_t>(i)];
        AddButton(QString::fromLatin1(button.Text), button.Response, i == 0);
    }
    response_ = look.Closed;
    OnThemeChanged();
    connect(&ThemeManager::Instance(), &ThemeManager::ThemeChanged, this, &MessageDialog::OnThemeChanged);
}

QString MessageDialog::Message() const
{
    return message_->text();
}

QString MessageDialog::GeometryKey(MessageDialogType type)
{
    return QString::fromLatin1(LookOf(type, "_type").GeometryKey);
}

QPushButton* MessageDialog::Button(const QString& text) const
{
    for (QPushButton* button : buttons_)
        if (button->text() == text)
            return button;
    return nullptr;
}

void MessageDialog::AddButton(const QString& text, MessageDialogResponse response, bool isDefault)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(text + QStringLiteral("Button"));
    button->setProperty("styleClass", QStringLiteral("regularButton"));
    button->setDefault(isDefault);
    button->setAutoDefault(isDefault);
    buttonsPanel_->addSpacing(10);
    buttonsPanel_->addWidget(button);
    buttons_ << button;
    connect(button, &QPushButton::clicked, this, [this, response] {
        response_ = response;
        done(QDialog::Accepted);
    });
    if (isDefault)
        button->setFocus(Qt::OtherFocusReason);
}

MessageDialogResponse MessageDialog::Ask()
{
    exec();
    return response_;
}

void MessageDialog::reject()
{
    // The close box: the response stays the type's close-box answer.
    done(QDialog::Rejected);
}

void MessageDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MessageDialog::OnThemeChanged()
{
    setWindowIcon(IconHelper::CreateWindowIconFromStreamGeometry(GeometryKey(type_), 0.1));
}

}  // namespace orbalt
