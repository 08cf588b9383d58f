#include "Views/DataGridLayoutMenuButton.h"

#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionToolButton>

#include "controls/ControlGlyphs.h"
#include "controls/Styles/ControlSizes.h"
#include "controls/Styles/StyleClass.h"
#include "controls/Styles/ThemeManager.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "Views/EventsDataGrid.h"
#include "Views/LayoutTargets.h"
#include "viewmodels/DataGridLayoutManager.h"
#include "viewmodels/GeneratorStudyViewModel.h"

namespace orbalt {

DataGridLayoutMenuButton::DataGridLayoutMenuButton(QWidget* parent)
    : QToolButton(parent), services_(ViewServices::FromRegistry())
{
    setObjectName(QStringLiteral("DataGridLayoutMenuButtonControl"));
    StyleClass::Set(this, QStringLiteral("layoutButton"));
    setFixedSize(ControlSizes::LayoutButtonWidth, ControlSizes::LayoutButtonHeight);
    setCursor(Qt::ArrowCursor);
    setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(this);
    apply_ = menu->addAction(QStringLiteral("Apply default layout"));
    apply_->setObjectName(QStringLiteral("ApplyDefaultLayoutMenuItem"));
    save_ = menu->addAction(QStringLiteral("Save default layout"));
    save_->setObjectName(QStringLiteral("SaveAsDefaultLayoutMenuItem"));
    setMenu(menu);
    connect(apply_, &QAction::triggered, this, [this] { ApplicationErrorSink::RunDetached(ApplyDefaultLayout()); });
    connect(save_, &QAction::triggered, this, [this] { ApplicationErrorSink::RunDetached(SaveDefaultLayout()); });
}

void DataGridLayoutMenuButton::SetIsDefaultLayoutEnabled(bool enabled)
{
    isDefaultLayoutEnabled_ = enabled;
    apply_->setVisible(enabled);
    save_->setVisible(enabled);
}

QCoro::Task<> DataGridLayoutMenuButton::ApplyDefaultLayout()
{
    if (!study_)
        co_return;
    if (manager_ == nullptr || !grid_) {
        co_await ShowError(ApplyError);
        co_return;
    }
    // Without a saved default there is nothing to apply: the study keeps the layout it has
    // rather than losing it to an empty default.
    if (!QFile::exists(manager_->FilePath())) {
        services_.Transient(QString::fromLatin1(NoDefaultLayout));
        co_return;
    }
    const QPointer<DataGridLayoutMenuButton> self(this);
    // Held here, not through the button: the form, the button and its manager may go while
    // the file is read.
    const std::shared_ptr<DataGridLayoutManager> manager = manager_;
    auto grid = std::make_shared<GuardedEventsGrid>(grid_.data());
    auto study = std::make_shared<GuardedLayoutHolder>(study_.data());
    const ViewServices services = services_;
    QString failure;
    bool applied = false;
    try {
        QCoro::Task<bool> applying = manager->ApplyDefaultLayout(*grid, *study);
        applied = co_await std::move(applying);
    } catch (...) {
        failure = ApplicationErrorSink::Describe(std::current_exception());
    }
    if (!failure.isNull()) {
        if (self)
            co_await self->ShowError(ApplyError, failure);
        co_return;
    }
    // The file may have gone since the check above: then nothing was changed.
    services.Transient(applied ? QStringLiteral("Layout Applied") : QString::fromLatin1(NoDefaultLayout));
}

QCoro::Task<> DataGridLayoutMenuButton::SaveDefaultLayout()
{
    if (manager_ == nullptr || !grid_) {
        co_await ShowError(SaveError);
        co_return;
    }
    const QPointer<DataGridLayoutMenuButton> self(this);
    // Held for as long as the file is written, whatever becomes of the form meanwhile.
    const std::shared_ptr<DataGridLayoutManager> manager = manager_;
    auto grid = std::make_shared<GuardedEventsGrid>(grid_.data());
    const ViewServices services = services_;
    QString failure;
    QString notice;
    try {
        QCoro::Task<QString> saving = manager->SaveDefaultLayoutAsync(*grid);
        notice = co_await std::move(saving);
    } catch (...) {
        failure = ApplicationErrorSink::Describe(std::current_exception());
    }
    if (!failure.isNull()) {
        // Why, under the notice: a file the user protected is named with its reason.
        if (self)
            co_await self->ShowError(SaveError, failure);
        co_return;
    }
    services.Transient(QStringLiteral("Layout Saved"));
    // Another copy's layout replaced, or written over a file it had emptied: said, never silent.
    if (!notice.isEmpty() && services.Dialogs) {
        QCoro::Task<> shown =
            services.Dialogs->ShowInfoDialogAsync(QStringLiteral("Changes From Another Program"), notice);
        co_await std::move(shown);
    }
}

QCoro::Task<> DataGridLayoutMenuButton::ShowError(const char* text, QString reason)
{
    if (!services_.Dialogs)
        co_return;
    QString message = QString::fromLatin1(text);
    if (!reason.isEmpty())
        message += QStringLiteral("\r\n") + reason;
    QCoro::Task<> shown = services_.Dialogs->ShowErrorDialogAsync(QStringLiteral("Error"), message);
    co_await std::move(shown);
}

void DataGridLayoutMenuButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.features &= ~QStyleOptionToolButton::MenuButtonPopup;
    option.features &= ~QStyleOptionToolButton::HasMenu;
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
    // The chevron, 8 px wide, centred inside a margin of 3,1.
    const QPainterPath chevron = ControlGlyphs::Chevron(ControlGlyphs::Direction::Down);
    const QRectF bounds = chevron.boundingRect();
    const QRectF area = QRectF(rect()).adjusted(3, 1, -3, -1);
    const double scale = std::min(std::min(8.0, area.width()) / bounds.width(), area.height() / bounds.height());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.center().x() - bounds.width() * scale / 2 - bounds.left() * scale,
                      area.center().y() - bounds.height() * scale / 2 - bounds.top() * scale);
    painter.scale(scale, scale);
    painter.fillPath(chevron, ThemeManager::CurrentColor(ThemeColor::TextFillColorPrimary));
}

}  // namespace orbalt
