#pragma once

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace orbalt::test {

// A shown, active window holding the widgets under test, so that focus and key events
// behave as they do for a user.
class WidgetTestWindow : public QWidget {
public:
    WidgetTestWindow() : layout_(new QVBoxLayout(this)) { resize(320, 240); }

    template <typename T>
    T* Add(T* widget)
    {
        layout_->addWidget(widget);
        return widget;
    }

    bool Show()
    {
        show();
        activateWindow();
        QApplication::setActiveWindow(this);
        return QTest::qWaitForWindowExposed(this);
    }

private:
    QVBoxLayout* layout_;
};

// Runs the steps the controls post to the event loop (select-all, advancing, moves).
inline void RunPosted()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

}  // namespace orbalt::test
