#include "Views/EventGeneratorStatsView.h"

#include <algorithm>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "controls/Styles/StyleClass.h"
#include "Views/Styles/StudyFormStyles.h"
#include "Views/Styles/ThemedStyleSheet.h"

namespace orbalt {

namespace {

QLabel* StatsLabel(const QString& text, const char* part, int leftMargin, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    StyleClass::Set(label, QStringLiteral("eventStats"));
    label->setProperty("statsPart", QString::fromLatin1(part));
    label->setContentsMargins(leftMargin, 0, 0, part[0] == 'v' ? 1 : 0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

}  // namespace

EventGeneratorStatsView::EventGeneratorStatsView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EventStatsControl"));
    setAccessibleName(QStringLiteral("EventGeneratorStatsPanel"));
    ThemedStyleSheet::Append(this, StudyFormStyles::EventStats());
    ThemedStyleSheet::Append(this, R"qss(
QFrame#EventStatsFrame {
    background: ${SystemChromeMediumColor};
    border: 1px solid ${ControlStrokeColorSecondary};
}
)qss");

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("EventStatsFrame"));
    figures_ = new QWidget(frame_);
    // Each figure with its label (and its unit): the strip shows a figure whole or not at all.
    const auto group = [this](std::initializer_list<QLabel*> labels) {
        groups_.emplace_back(labels);
        return labels.begin()[1];
    };
    count_ = group({StatsLabel(QStringLiteral("Event Count:"), "label", 2, figures_), StatsLabel({}, "value", 3, figures_)});
    average_ = group({StatsLabel(QStringLiteral("Avg Interval:"), "label", 10, figures_), StatsLabel({}, "value", 3, figures_),
                      StatsLabel(QStringLiteral("days"), "value", 3, figures_)});
    minimum_ = group({StatsLabel(QStringLiteral("Min Interval:"), "label", 10, figures_), StatsLabel({}, "value", 3, figures_),
                      StatsLabel(QStringLiteral("days"), "value", 3, figures_)});
    maximum_ = group({StatsLabel(QStringLiteral("Max Interval:"), "label", 10, figures_), StatsLabel({}, "value", 3, figures_),
                      StatsLabel(QStringLiteral("days"), "value", 3, figures_)});

    // The figures are placed by hand rather than by layouts, which would ask the form for
    // their width: the strip is as wide as the form makes it, and a figure that does not fit
    // whole is left out (the strip's tooltip gives them all), never cut into another number.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame_);
    frame_->installEventFilter(this);
    figures_->installEventFilter(this);
    figures_->hide();
    PlaceFigures();
}

bool EventGeneratorStatsView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((watched == frame_ && (type == QEvent::Resize || type == QEvent::ContentsRectChange)) ||
        (watched == figures_ && (type == QEvent::Show || type == QEvent::LayoutRequest || type == QEvent::FontChange)))
        PlaceFigures();
    return QWidget::eventFilter(watched, event);
}

void EventGeneratorStatsView::PlaceFigures()
{
    // The style sheet's fonts count before the figures first show.
    figures_->ensurePolished();
    int height = 0;
    for (const std::vector<QLabel*>& labels : groups_)
        for (const QLabel* label : labels)
            height = std::max(height, label->sizeHint().height());
    // One pixel inside the frame's border on the left, top and right; the strip keeps its
    // height while the figures are hidden.
    const QRect room = frame_->contentsRect().adjusted(1, 1, -1, 0);
    figures_->setGeometry(room.left(), room.top(), room.width(), height);
    const QMargins border = frame_->contentsMargins();
    frame_->setFixedHeight(border.top() + 1 + height + border.bottom());

    int x = 0;
    bool fits = true;
    QStringList all;
    for (const std::vector<QLabel*>& labels : groups_) {
        int width = 0;
        QStringList texts;
        for (const QLabel* label : labels) {
            width += label->sizeHint().width();
            texts << label->text();
        }
        all << texts.join(u' ');
        fits = fits && x + width <= room.width();
        for (QLabel* label : labels) {
            if (fits)
                label->setGeometry(x, 0, label->sizeHint().width(), height);
            x += fits ? label->sizeHint().width() : 0;
            if (label->isHidden() == fits)
                label->setVisible(fits);
        }
    }
    figures_->setToolTip(fits ? QString() : all.join(QStringLiteral(", ")));
}

void EventGeneratorStatsView::SetIsRunComplete(bool complete)
{
    isRunComplete_ = complete;
    figures_->setVisible(complete);
}

QString EventGeneratorStatsView::EventCount() const { return count_->text(); }

void EventGeneratorStatsView::SetEventCount(const QString& text)
{
    count_->setText(text);
    PlaceFigures();
}

QString EventGeneratorStatsView::AvgEventInterval() const { return average_->text(); }

void EventGeneratorStatsView::SetAvgEventInterval(const QString& text)
{
    average_->setText(text);
    PlaceFigures();
}

QString EventGeneratorStatsView::MinEventInterval() const { return minimum_->text(); }

void EventGeneratorStatsView::SetMinEventInterval(const QString& text)
{
    minimum_->setText(text);
    PlaceFigures();
}

QString EventGeneratorStatsView::MaxEventInterval() const { return maximum_->text(); }

void EventGeneratorStatsView::SetMaxEventInterval(const QString& text)
{
    maximum_->setText(text);
    PlaceFigures();
}

}  // namespace orbalt
