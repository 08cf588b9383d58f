#pragma once

// Answers the program's real modal dialogs in widget tests as a user would: each scripted
// answer waits for the next message dialog to appear, records its title and message, and
// clicks the button of that text. A test checks afterwards what was asked:
//
//     test::DialogAnswerer answers;
//     answers.Click("No");
//     window->close();                 // asks, modally; the answerer clicks "No"
//     ASSERT_EQ(answers.Asked().size(), 1u);
//     EXPECT_EQ(answers.Asked()[0].Title, "Unsaved Changes");

#include <deque>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "controls/Dialogs/MessageDialog.h"
#include "support/HangGuard.h"

namespace orbalt::test {

class DialogAnswerer {
public:
    struct Question {
        QString Title;
        QString Message;
        QString Answer;
    };

    DialogAnswerer()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    // The button to press on the next dialog that shows.
    void Click(const QString& buttonText) { answers_.push_back(buttonText); }

    const std::vector<Question>& Asked() const { return asked_; }
    bool AllAnswered() const { return answers_.empty(); }

private:
    void Poll()
    {
        if (answers_.empty())
            return;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<MessageDialog*>(widget);
            if (dialog == nullptr || !dialog->isVisible() || answered_.contains(dialog))
                continue;
            QPushButton* button = dialog->Button(answers_.front());
            if (button == nullptr)
                continue;
            asked_.push_back({dialog->DialogTitle(), dialog->Message(), answers_.front()});
            answered_.push_back(dialog);
            answers_.pop_front();
            button->click();
            return;
        }
    }

    QTimer timer_;
    std::deque<QString> answers_;
    std::vector<Question> asked_;
    QList<QPointer<MessageDialog>> answered_;
};

// Runs the event loop until the condition holds (true) or five seconds have passed (false).
template <typename Condition>
bool WaitUntil(Condition condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Runs the event loop until everything posted so far has run, a marker posted now being the
// last: what a step queued (a window's close, a flow resumed after a dialog) has happened or
// never will from that step. For checking that a step changed nothing, without a wait by the
// clock.
inline void RunPostedEvents()
{
    bool reached = false;
    QMetaObject::invokeMethod(
        qApp, [&reached] { reached = true; }, Qt::QueuedConnection);
    WaitOrAbort([&reached] { return reached; }, "a marker posted behind the step's events");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How many message dialogs show now, answered or not.
inline int ShownMessageDialogs()
{
    int shown = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<MessageDialog*>(widget); dialog != nullptr && dialog->isVisible())
            ++shown;
    return shown;
}

}  // namespace orbalt::test
