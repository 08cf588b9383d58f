#include "Views/EventGeneratorStatsView.h"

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

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("EventStatsFrame"));
    figures_ = new QWidget(frame);
    auto* row = new QHBoxLayout(figures_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const auto add = [&](QLabel* label) {
        row->addWidget(label);
        return label;
    };
    add(StatsLabel(QStringLiteral("Event Count:"), "label", 2, figures_));
    count_ = add(StatsLabel({}, "value", 3, figures_));
    add(StatsLabel(QStringLiteral("Avg Interval:"), "label", 10, figures_));
    average_ = add(StatsLabel({}, "value", 3, figures_));
    add(StatsLabel(QStringLiteral("days"), "value", 3, figures_));
    add(StatsLabel(QStringLiteral("Min Interval:"), "label", 10, figures_));
    minimum_ = add(StatsLabel({}, "value", 3, figures_));
    add(StatsLabel(QStringLiteral("days"), "value", 3, figures_));
    add(StatsLabel(QStringLiteral("Max Interval:"), "label", 10, figures_));
    maximum_ = add(StatsLabel({}, "value", 3, figures_));
    add(StatsLabel(QStringLiteral("days"), "value", 3, figures_));
    row->addStretch(1);

    auto* inner = new QHBoxLayout(frame);
    inner->setContentsMargins(1, 1, 1, 0);
    inner->addWidget(figures_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // The strip keeps its height while the figures are hidden.
    figures_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QSizePolicy keep = figures_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    figures_->setSizePolicy(keep);
    figures_->hide();
}

void EventGeneratorStatsView::SetIsRunComplete(bool complete)
{
    isRunComplete_ = complete;
    figures_->setVisible(complete);
}

QString EventGeneratorStatsView::EventCount() const { return count_->text(); }
void EventGeneratorStatsView::SetEventCount(const QString& text) { count_->setText(text); }
QString EventGeneratorStatsView::AvgEventInterval() const { return average_->text(); }
void EventGeneratorStatsView::SetAvgEventInterval(const QString& text) { average_->setText(text); }
QString EventGeneratorStatsView::MinEventInterval() const { return minimum_->text(); }
void EventGeneratorStatsView::SetMinEventInterval(const QString& text) { minimum_->setText(text); }
QString EventGeneratorStatsView::MaxEventInterval() const { return maximum_->text(); }
void EventGeneratorStatsView::SetMaxEventInterval(const QString& text) { maximum_->setText(text); }

}  // namespace orbalt
