#pragma once

// How to use
// ----------
// One list of angles of a study (aspects, hotspot degrees, arcs), written through to the
// model's list on every change. The entry box's Add (AddItemCmd with a double) takes a value
// only as typed: a zodiac degree in [0, 360), an arc greater than 0, finite, and not already
// in the list; anything else is refused with a reason (RefusalOf), never changed into
// another value the user did not type. Cell edits, presets and documents go through
// Normalize instead: zodiac degrees are brought into [0, 360), arcs must be greater than 0,
// both must be finite, and a repeated value is refused. The delete button (DeleteItemCmd)
// takes the selected rows, a QList<int>. Edits are refused while the study is locked.
// Replace applies a whole preset only when every value of it is valid.

#include <functional>
#include <optional>
#include <vector>

#include <QAbstractListModel>

namespace orbalt {

class RelayCommand;

enum class DegreeListKind { ZodiacDegrees, Arcs };
enum class DegreeListRole { Aspects, HotspotDegrees, Arcs };

class DegreeListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    DegreeListModel(DegreeListRole role, std::vector<double>& target, std::function<bool()> isLocked,
                    QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(DegreeListModel)

    DegreeListRole Role() const { return role_; }
    DegreeListKind Kind() const { return role_ == DegreeListRole::Arcs ? DegreeListKind::Arcs : DegreeListKind::ZodiacDegrees; }
    const std::vector<double>& Values() const { return target_; }
    int Count() const { return static_cast<int>(target_.size()); }

    // The value as the list keeps it, or none when the kind refuses it.
    static std::optional<double> Normalize(DegreeListKind kind, double value);

    // Adds one value at the end; false when refused (invalid, duplicate, locked).
    bool Add(double value);
    bool Remove(const QList<int>& rows);
    // The whole list from a preset or a document, in the given order; nothing changes and
    // an argument error is raised when a value is invalid or repeated.
    void Replace(const std::vector<double>& values);

    bool CanAdd(double value) const;
    // Whether every value is one the list takes (after bringing it into the circle); a stored
    // list may hold others until it is changed.
    bool HoldsOnlyValidValues() const;
    // Why the list keeps its study from running: the first value it holds and refuses, with the
    // rule; empty when it takes every value.
    QString StoredRefusal() const;
    // Folds each value into one turn (arcs stay as they are) and drops a value met again, keeping
    // the first; false when the list already was so. A run does this first, so that a list stored
    // with repeats searches each angle once.
    bool Tidy();
    // Why Add refuses a value, with the values it takes; empty when it takes it. The reason
    // quotes `typed`, the text the value was read from, where it is given (a pasted 200 nines
    // is quoted as pasted, not as 1E+200), and the value in the culture's form otherwise.
    QString RefusalOf(double value, const QString& typed = {}) const;
    // Why a cell edit (SetValue) of the row to the value is refused, quoting `typed` as
    // RefusalOf does; empty when it is taken.
    QString EditRefusalOf(int row, double value, const QString& typed = {}) const;
    // A cell edit: the value (a double, or a text read as TypedNumber reads it: '.' and ','
    // both the decimal point, no group separators) goes through Normalize; refused (false, the old value
    // stays) while locked, when invalid, or when another row already holds it.
    bool SetValue(int row, const QVariant& value);
    // The header click: the list in ascending order with one reset; refused while locked.
    bool SortAscending();
    // A cell's text as the number cells read it back.
    static std::optional<double> ReadNumber(const QVariant& value);

    RelayCommand* AddItemCmd() const { return addItemCmd_; }
    RelayCommand* DeleteItemCmd() const { return deleteItemCmd_; }
    void RefreshCommands();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // After the list changed and the model's list was rewritten.
    void ValuesChanged();

private:
    // How a reason names the value: as typed when the text is known.
    static QString Quoted(double value, const QString& typed);

    DegreeListRole role_;
    std::vector<double>& target_;
    std::function<bool()> isLocked_;
    RelayCommand* addItemCmd_ = nullptr;
    RelayCommand* deleteItemCmd_ = nullptr;
};

}  // namespace orbalt
