#include "Views/EventGeneratorStatsView.h"

#include <algorithm>
#include <limits>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "controls/Styles/StyleClass.h"
#include "Views/Styles/StudyFormStyles.h"
#include "Views/Styles/ThemedStyleSheet.h"

namespace orbalt {

namespace {

// Each figure's name in full, and as the strip shows it where the full names leave no room.
struct FigureName {
    const char* Full;
    const char* Short;
};

constexpr FigureName Names[] = {
    {"Event Count:", "Events:"}, {"Avg Interval:", "Avg:"}, {"Min Interval:", "Min:"}, {"Max Interval:", "Max:"}};

// As long as a long figure of a run (a count in the hundred thousands, an interval of
// thousands of days); a longer one takes its own room.
constexpr auto ReservedFigure = "000,000.000";

QLabel* StatsLabel(const QString& text, const char* part, int leftMargin, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    StyleClass::Set(label, QStringLiteral("eventStats"));
    label->setProperty("statsPart", QString::fromLatin1(part));
    label->setContentsMargins(leftMargin, 0, 0, part[0] == 'v' ? 1 : 0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// The width the label takes with the text, beside what it takes with its own.
int WidthWith(const QLabel* label, const QString& text)
{
    const QFontMetrics metrics = label->fontMetrics();
    return label->sizeHint().width() - metrics.horizontalAdvance(label->text()) + metrics.horizontalAdvance(text);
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

int EventGeneratorStatsView::GroupWidth(std::size_t group, bool shortName, bool reserved) const
{
    const std::vector<QLabel*>& labels = groups_[group];
    int width = WidthWith(labels[0], QString::fromLatin1(shortName ? Names[group].Short : Names[group].Full));
    for (std::size_t part = 1; part < labels.size(); ++part) {
        int labelWidth = labels[part]->sizeHint().width();
        // A value takes at least the room of a long figure, so that the figures a run brings
        // find the strip laid out for them.
        if (reserved && part == 1)
            labelWidth = std::max(labelWidth, WidthWith(labels[part], QString::fromLatin1(ReservedFigure)));
        width += labelWidth;
    }
    return width;
}

void EventGeneratorStatsView::PlaceFigures()
{
    // The style sheet's fonts count before the figures first show.
    figures_->ensurePolished();
    const QRect room = frame_->contentsRect().adjusted(1, 1, -1, 0);
    // Until a layout gives the strip its width, it has none to fit: the figures stand on one
    // line, named in full.
    const int roomWidth = frame_->testAttribute(Qt::WA_Resized) ? room.width() : std::numeric_limits<int>::max();

    // Every figure always shows. Where the names in full leave no room for them all on one
    // line, the names are shortened ("Avg:"), and where that is not enough either the
    // figures go on as many lines as they need, each whole. Which of these the strip takes
    // depends on its width alone, never on the figures of a run: the end of a run moves
    // nothing.
    int fullLine = 0;
    for (std::size_t group = 0; group < groups_.size(); ++group)
        fullLine += GroupWidth(group, false, true);
    shortNames_ = fullLine > roomWidth;
    QStringList all;
    for (std::size_t group = 0; group < groups_.size(); ++group) {
        QStringList texts{QString::fromLatin1(Names[group].Full)};
        for (std::size_t part = 1; part < groups_[group].size(); ++part)
            texts << groups_[group][part]->text();
        all << texts.join(u' ');
        const QString name = QString::fromLatin1(shortNames_ ? Names[group].Short : Names[group].Full);
        if (groups_[group][0]->text() != name)
            groups_[group][0]->setText(name);
    }

    int height = 0;
    for (const std::vector<QLabel*>& labels : groups_)
        for (const QLabel* label : labels)
            height = std::max(height, label->sizeHint().height());

    // Each figure whole on the line where it fits, else at the start of the next.
    std::vector<QPoint> starts;
    int x = 0;
    int line = 0;
    for (std::size_t group = 0; group < groups_.size(); ++group) {
        const int width = std::max(GroupWidth(group, shortNames_, true), GroupWidth(group, shortNames_, false));
        if (x > 0 && x + width > roomWidth) {
            x = 0;
            ++line;
        }
        starts.emplace_back(x, line * height);
        x += width;
    }
    lines_ = line + 1;
    for (std::size_t group = 0; group < groups_.size(); ++group) {
        int left = starts[group].x();
        for (QLabel* label : groups_[group]) {
            label->setGeometry(left, starts[group].y(), label->sizeHint().width(), height);
            left += label->sizeHint().width();
            if (label->isHidden())
                label->show();
        }
    }
    // One pixel inside the frame's border on the left, top and right; the strip keeps its
    // height while the figures are hidden.
    figures_->setGeometry(room.left(), room.top(), room.width(), lines_ * height);
    const QMargins border = frame_->contentsMargins();
    frame_->setFixedHeight(border.top() + 1 + lines_ * height + border.bottom());
    // The names in full, where the strip shortens them.
    figures_->setToolTip(shortNames_ ? all.join(QStringLiteral(", ")) : QString());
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
