#pragma once

// How to use
// ----------
// Derive a view model (or any object a view binds to) from ObservableObject and give each
// observable property a getter, a setter that goes through SetProperty, a NOTIFY signal
// named after the property plus "Changed", and a Q_PROPERTY line:
//
//     class StudyNameViewModel : public orbalt::ObservableObject {
//         Q_OBJECT
//         Q_PROPERTY(QString Name READ Name WRITE SetName NOTIFY NameChanged)
//     public:
//         const QString& Name() const { return name_; }
//         void SetName(const QString& name) { SetProperty(name_, name, &StudyNameViewModel::NameChanged, "Name"); }
//     signals:
//         void NameChanged();
//     private:
//         QString name_;
//     };
//
// SetProperty stores the value and emits the property's own signal, then PropertyChanged with
// the property's name, only when the value really changes: strings compare ordinally,
// floating-point numbers count two NaNs as equal (so a NaN set over a NaN is no change).
// PropertyChanged lets a container (ObservableCollection) or a test watch every property of an
// object through one signal. Emit both yourself with RaisePropertyChanged when a computed
// property changes because another one did.

#include <cmath>
#include <type_traits>
#include <utility>

#include <QObject>
#include <QString>

namespace orbalt {

// The equality an observable setter uses: ordinary ==, except that two NaNs are equal.
template <typename T>
bool ObservableEquals(const T& left, const T& right)
{
    if constexpr (std::is_floating_point_v<T>)
        return left == right || (std::isnan(left) && std::isnan(right));
    else
        return left == right;
}

class ObservableObject : public QObject {
    Q_OBJECT

public:
    explicit ObservableObject(QObject* parent = nullptr) : QObject(parent) {}
    Q_DISABLE_COPY_MOVE(ObservableObject)

signals:
    // Raised after every real change of an observable property, after its own signal.
    void PropertyChanged(const QString& propertyName);

protected:
    // Stores value in field when it differs; then emits `changed` and PropertyChanged(name).
    // Returns whether the value changed.
    template <typename T, typename Value, typename Owner>
    bool SetProperty(T& field, Value&& value, void (Owner::*changed)(), const char* name)
    {
        if (ObservableEquals<T>(field, value))
            return false;
        field = std::forward<Value>(value);
        RaisePropertyChanged(changed, name);
        return true;
    }

    // Emits a property's own signal and PropertyChanged, for a property that changed
    // without its setter (a computed one, or one set in bulk).
    template <typename Owner>
    void RaisePropertyChanged(void (Owner::*changed)(), const char* name)
    {
        static_assert(std::is_base_of_v<ObservableObject, Owner>, "the signal must belong to this object");
        (static_cast<Owner*>(this)->*changed)();
        emit PropertyChanged(QString::fromLatin1(name));
    }
};

}  // namespace orbalt
