#pragma once

// How to use
// ----------
// One list of angles of a study (aspects, hotspot degrees, arcs), written through to the
// model's list on every change. Every way a value comes in asks the list's one rule
// (DegreeRules: a zodiac degree in [0, 360), an arc greater than 0, both finite) and takes
// each value once: the entry box's Add (AddItemCmd with a double), a cell edit (SetValue) and
// a preset or default (Replace) alike. A value outside the rule is refused with the rule's
// reason, never changed into another value the user did not give. A document may hold such a
// value: it is kept as stored and named (StoredRefusal) until the user corrects it. The
// delete button (DeleteItemCmd) takes the selected rows, a QList<int>. Edits are refused
// while the study is locked.

#include <functional>
#include <optional>
#include <vector>

#include <QAbstractListModel>

namespace orbalt {

class NumberRule;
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

    // The rule every value of a list of the kind keeps.
    static const NumberRule& RuleOf(DegreeListKind kind);
    const NumberRule& Rule() const { return RuleOf(Kind()); }
    // Why a whole list (a preset's, a default's) cannot be taken: its first value the rule
    // refuses, or its first value given twice, in the words Add uses; empty when it is taken.
    static QString ListRefusal(DegreeListKind kind, const std::vector<double>& values);

    // Adds one value at the end; false when refused (invalid, duplicate, locked).
    bool Add(double value);
    bool Remove(const QList<int>& rows);
    // The whole list from a preset or a default, in the given order; nothing changes and an
    // argument error with ListRefusal's reason is raised when a value is refused or repeated.
    void Replace(const std::vector<double>& values);

    bool CanAdd(double value) const;
    // Whether every value keeps the rule; a stored list may hold others until it is changed.
    bool HoldsOnlyValidValues() const;
    // Why the list keeps its study from running: the first value it holds and the rule
    // refuses, in the rule's words; empty when it takes every value.
    QString StoredRefusal() const;
    // Drops a value met again, keeping the first; false when the list already was so. A run
    // does this first, so that a list stored with repeats searches each angle once.
    bool Tidy();
    // Why Add refuses a value, in the rule's words; empty when it takes it. The reason quotes
    // `typed`, the text the value was read from, where it is given (a pasted 200 nines is
    // quoted as pasted, cut as a message shows it, not as 1E+200), and the value in the
    // culture's form otherwise.
    QString RefusalOf(double value, const QString& typed = {}) const;
    // Why a cell edit (SetValue) of the row to the value is refused, in the same words as
    // RefusalOf (the row's own value is no repeat); empty when it is taken.
    QString EditRefusalOf(int row, double value, const QString& typed = {}) const;
    // A cell edit: the value (a double, or a text read as TypedNumber reads it: '.' and ','
    // both the decimal point, no group separators) is taken as given; refused (false, the old
    // value stays) while locked, when the rule refuses it, or when another row holds it.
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
    // The refusal of a value coming in beside `values`, the one at `exceptRow` not counted.
    static QString RefusalAmong(DegreeListKind kind, const std::vector<double>& values, double value,
                                const QString& quoted, int exceptRow);

    DegreeListRole role_;
    std::vector<double>& target_;
    std::function<bool()> isLocked_;
    RelayCommand* addItemCmd_ = nullptr;
    RelayCommand* deleteItemCmd_ = nullptr;
};

}  // namespace orbalt
