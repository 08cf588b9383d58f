/*
 * Drives an observable object's setters and counts the signals they raise. The sample hands its
 * field, the new value, its own signal and the property name to SetProperty, which stores and
 * notifies only on a change. The class is declared in a source file, so the moc output has to be
 * included at the end.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "services/Mvvm/ObservableObject.h"

namespace orbalt {
namespace {

class Sample : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(double Value READ Value WRITE SetValue NOTIFY ValueChanged)

public:
    const QString& Name() const { return name_; }
    void SetName(const QString& name) { SetProperty(name_, name, &Sample::NameChanged, "Name"); }
    double Value() const { return value_; }
    void SetValue(double value) { SetProperty(value_, value, &Sample::ValueChanged, "Value"); }

signals:
    void NameChanged();
    void ValueChanged();

private:
    QString name_;
    double value_ = 0.0;
};

TEST(ObservableObjectTest, ASetterNotifiesOnlyARealChange)
{
    Sample sample;
    QSignalSpy nameChanged(&sample, &Sample::NameChanged);
    QSignalSpy propertyChanged(&sample, &ObservableObject::PropertyChanged);

    sample.SetName("Alpha");
    sample.SetName("Alpha");
    sample.SetName("alpha");

    // The repeated "Alpha" is no change, while "alpha" is one because the comparison heeds case:
    // three calls, two signals of each kind.
    EXPECT_EQ(nameChanged.count(), 2);
    ASSERT_EQ(propertyChanged.count(), 2);
    EXPECT_EQ(propertyChanged.at(0).at(0).toString(), "Name");
    EXPECT_EQ(sample.Name(), "alpha");
}

TEST(ObservableObjectTest, ANaNSetOverANaNIsNoChange)
{
    Sample sample;
    QSignalSpy valueChanged(&sample, &Sample::ValueChanged);
    const double nan = std::numeric_limits<double>::quiet_NaN();

    sample.SetValue(1.5);
    sample.SetValue(1.5);
    sample.SetValue(nan);
    sample.SetValue(nan);
    sample.SetValue(-0.0);  // 0 and -0 are equal numbers

    // The changes are 0.0 to 1.5, 1.5 to NaN and NaN to -0.0. A plain == would find NaN unequal to
    // itself and count a fourth.
    EXPECT_EQ(valueChanged.count(), 3);
    EXPECT_EQ(sample.Value(), 0.0);
}

TEST(ObservableObjectTest, ThePropertyIsReachableThroughTheMetaObject)
{
    Sample sample;
    QSignalSpy valueChanged(&sample, &Sample::ValueChanged);

    // setProperty finds the property by its name and writes through SetValue, so the signal is
    // raised just as by a direct call.
    ASSERT_TRUE(sample.setProperty("Value", 2.25));

    EXPECT_EQ(sample.Value(), 2.25);
    EXPECT_EQ(valueChanged.count(), 1);
}

}  // namespace
}  // namespace orbalt

#include "ObservableObjectTest.moc"
