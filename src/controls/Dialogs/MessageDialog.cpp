#include "controls/Dialogs/MessageDialog.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include "base/Errors.h"
#include "controls/Dialogs/DialogIcon.h"
#include "controls/Dialogs/DialogIconGeometries.h"
#include "controls/Dialogs/IconHelper.h"
#include "controls/Styles/ThemeManager.h"
#include "services/ShownText.h"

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
// Room for the window's frame, which the window manager adds around the dialog.
constexpr int FrameAllowance = 16;
// The most characters laid out, in all and in one line: a value of megabytes quoted in a
// message would hold the window for minutes in its text layout (a line's layout grows faster
// than its length), while a few screens of it are all anyone reads.
constexpr qsizetype MostShown = 100000;
constexpr qsizetype MostInALine = 10000;

// The width of the longest run of text without a blank, up to `limit`: a path that fits is
// shown on one line.
int WidestWord(const QString& text, const QFontMetrics& metrics, int limit)
{
    int widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size() && widest < limit; ++i) {
        if (i == text.size() || text.at(i).isSpace()) {
            if (i > start)
                widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, i - start)));
            start = i + 1;
        }
    }
    return std::min(widest, limit);
}

// The message as it is laid out: its lines, each cut where it is longer than a line may be.
QString ShownLines(const QString& message)
{
    QString bounded = ShownText::Bounded(message, MostShown);
    bounded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString shown;
    shown.reserve(bounded.size());
    qsizetype start = 0;
    while (start <= bounded.size()) {
        qsizetype end = bounded.indexOf(u'\n', start);
        if (end < 0)
            end = bounded.size();
        if (start > 0)
            shown += u'\n';
        shown += ShownText::Bounded(bounded.sliced(start, end - start), MostInALine);
        start = end + 1;
    }
    return shown;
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
    : QDialog(parent), type_(type), response_(MessageDialogResponse::Ok), message_(message), icon_(nullptr),
      text_(nullptr), buttonsPanel_(nullptr)
{
    // The type is checked before the button row is made: the row has no owner until it joins
    // the grid, and a refused type must leave nothing behind.
    const TypeLook& look = LookOf(type, "type");
    buttonsPanel_ = new QHBoxLayout;
    setObjectName(QStringLiteral("MessageDialogWindow"));
    setAccessibleName(QStringLiteral("MessageDialog"));
    setWindowTitle(title);

    // A read-only text box rather than a label: it breaks a run without a blank (a number, a
    // path, a name) anywhere once it is wider than the line, and a copy of its text is the
    // message itself.
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("MessageText"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFocusPolicy(Qt::ClickFocus);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setContextMenuPolicy(Qt::DefaultContextMenu);
    text_->setStyleSheet(QStringLiteral("QTextEdit#MessageText { background: transparent; border: none; }"));
    text_->viewport()->setAutoFillBackground(false);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont font = text_->font();
    font.setPixelSize(14);
    text_->setFont(font);
    text_->document()->setDefaultFont(font);
    text_->document()->setDocumentMargin(0);
    text_->document()->setUndoRedoEnabled(false);
    const QString shown = ShownLines(message);
    text_->setPlainText(shown);

    // The text is as wide as its longest word needs (a path that fits is not broken), at most
    // two thirds of the screen with the icon beside it; what is taller than the screen
    // scrolls down, never across.
    const QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen()
                                                                            : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    constexpr int around = 15 + 48 + 15 + 15;  // the margins and the icon beside the text
    const int bar = text_->verticalScrollBar()->sizeHint().width();
    const int widthLimit = std::max(MessageWidth, available.width() * 2 / 3 - around - bar - FrameAllowance);
    const int textWidth = std::clamp(WidestWord(shown, QFontMetrics(font), widthLimit) + 4, MessageWidth, widthLimit);
    text_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    text_->setLineWrapColumnOrWidth(textWidth);
    text_->document()->setTextWidth(textWidth);
    const int textHeight = static_cast<int>(std::ceil(text_->document()->size().height()));
    const int heightLimit = std::max(100, available.height() - 200);
    const bool scrollsDown = textHeight > heightLimit;
    text_->setVerticalScrollBarPolicy(scrollsDown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    text_->setFixedSize(textWidth + (scrollsDown ? bar : 0), std::min(textHeight, heightLimit));

    icon_ = new DialogIcon(look.Geometry(), this);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(15, 15, 15, 15);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QHBoxLayout;
    top->setSpacing(15);
    top->addWidget(icon_, 0, Qt::AlignVCenter);
    top->addWidget(text_, 0, Qt::AlignVCenter);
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
    return message_;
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
