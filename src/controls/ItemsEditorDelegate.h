#pragma once

#include <functional>
#include <map>

#include "controls/InsetItemDelegate.h"

namespace orbalt {

// The cell delegate of the items editor grid: editors made per column (a date or time
// cell editor, for instance; a line edit otherwise) and a record of whether the model
// took the last value committed, so that a refused value keeps its cell in edit. A cell's
// text starts where its column title starts; a cell whose stored value is refused
// (StoredRefusalRole) is framed in the error colour, its reason in its tooltip.
class ItemsEditorDelegate : public InsetItemDelegate {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ItemsEditorDelegate)

public:
    using EditorFactory = std::function<QWidget*(QWidget* parent)>;
    // Why a column refused a text; empty when it has nothing to say beyond the refusal.
    using RefusalReason = std::function<QString(const QString& text)>;

    // Why the value a cell shows is refused by its rule (one read from a file, kept as
    // stored): the delegate frames such a cell in the error colour.
    static constexpr int StoredRefusalRole = Qt::UserRole + 40;

    explicit ItemsEditorDelegate(QObject* parent = nullptr);

    void SetEditorFactory(int column, EditorFactory factory);
    void SetRefusalReason(int column, RefusalReason reason);
    // The column's reason for refusing the text, or the empty text.
    QString ReasonForRefusing(int column, const QString& text) const;

    // Whether the model took the last committed value, and the text that was refused.
    bool LastCommitSucceeded() const { return lastCommitSucceeded_; }
    QString LastRefusedText() const { return lastRefusedText_; }
    // Before a commit: nothing refused until the model says so.
    void ForgetLastCommit()
    {
        lastCommitSucceeded_ = true;
        lastRefusedText_.clear();
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    std::map<int, EditorFactory> factories_;
    std::map<int, RefusalReason> reasons_;
    mutable bool lastCommitSucceeded_ = true;
    mutable QString lastRefusedText_;
};

}  // namespace orbalt
