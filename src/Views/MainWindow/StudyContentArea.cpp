/*
 * Swaps the form that fills the area as the selected study changes, and paints a faint mark while
 * there is no form. Setting the factory, setting the workspace and a change of selection all lead
 * to ShowSelectedStudy, which deletes the current form, asks BuildForm for the next and requests a
 * repaint. Painting and focusing both go by whether form_ is null. Factory and workspace can be
 * set in either order, since each setter rebuilds the form.
 */
#include "Views/MainWindow/StudyContentArea.h"

#include <QPainter>
#include <QVBoxLayout>

#include "Views/FormTabOrder.h"
#include "Views/GeneratorStudyViewBase.h"
#include "Views/TimelineStudyView.h"
#include "controls/Styles/IconLibrary.h"
#include "controls/Styles/ThemeManager.h"
#include "workspace/TimelineStudyViewModel.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt {

StudyContentArea::StudyContentArea(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("StudyContentControl"));
    setAccessibleName(QStringLiteral("StudyContentControl"));
    layout_->setContentsMargins(0, 0, 0, 0);
    // The mark is painted in the theme's text colour: repaint when the theme changes.
    connect(&ThemeManager::Instance(), &ThemeManager::ThemeChanged, this, [this] { update(); });
}

void StudyContentArea::SetFormFactory(FormFactory factory)
{
    factory_ = std::move(factory);
    ShowSelectedStudy();
}

void StudyContentArea::SetWorkspace(WorkspaceViewModel* workspace)
{
    // Otherwise the workspace shown before would go on rebuilding the form and switching this
    // widget on and off.
    if (workspace_ != nullptr)
        disconnect(workspace_, nullptr, this, nullptr);
    workspace_ = workspace;
    if (workspace != nullptr) {
        connect(workspace, &WorkspaceViewModel::SelectedStudyViewModelChanged, this,
                &StudyContentArea::ShowSelectedStudy);
        connect(workspace, &WorkspaceViewModel::IsLockedChanged, this,
                [this] { setEnabled(workspace_ == nullptr || !workspace_->IsLocked()); });
    }
    // IsLockedChanged reports only later changes, so the lock already in force is applied here.
    setEnabled(workspace == nullptr || !workspace->IsLocked());
    ShowSelectedStudy();
}

void StudyContentArea::FocusFirstInput()
{
    if (form_ == nullptr)
        return;
    QWidget* first = nullptr;
    // When a generator view has no first input to give, the loop below searches its focus chain
    // too. That chain is a ring through the whole window, hence the ancestor test and the stop at
    // form_.
    if (auto* view = qobject_cast<GeneratorStudyViewBase*>(form_.data()))
        first = view->FirstInput();
    // Other forms (the timeline's): the first control of the form in the Tab chain.
    for (QWidget* next = form_->nextInFocusChain(); first == nullptr && next != form_; next = next->nextInFocusChain())
        if (form_->isAncestorOf(next) && FormTabOrder::CanTakeFocus(next))
            first = next;
    if (first != nullptr)
        first->setFocus(Qt::TabFocusReason);
}

void StudyContentArea::ShowSelectedStudy()
{
    // A new form for every selection: nothing of an earlier form is carried over.
    if (form_ != nullptr) {
        layout_->removeWidget(form_);
        // Deleting clears the QPointer, so form_ stays null, and the mark shows, when no new form
        // is built below.
        delete form_.data();
    }
    StudyViewModel* study = workspace_ != nullptr ? workspace_->SelectedStudyViewModel() : nullptr;
    if (QWidget* form = study != nullptr ? BuildForm(*study) : nullptr) {
        form_ = form;
        layout_->addWidget(form);
        form->show();
    }
    update();
}

QWidget* StudyContentArea::BuildForm(StudyViewModel& study)
{
    // The timeline's form is the content area's own; the generator kinds' come from the factory.
    if (auto* timeline = qobject_cast<TimelineStudyViewModel*>(&study)) {
        auto* view = new TimelineStudyView(this);
        view->SetDataContext(timeline);
        return view;
    }
    return factory_ ? factory_(study, this) : nullptr;
}

void StudyContentArea::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (form_ != nullptr)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(MarkOpacity);
    // The mark shrinks to fit: an area of 500 by 300 gives a side of 300, placed at x 100, y 0.
    const int side = std::min({MarkSize, width(), height()});
    const QRectF target((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    IconLibrary::Paint(painter, target, "AppIconGeometry", ThemeManager::CurrentColor(ThemeColor::TextFillColorPrimary));
}

}  // namespace orbalt
