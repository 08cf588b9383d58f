#pragma once

// How to use
// ----------
// The UI thread is the thread of the QCoreApplication (QApplication in the program). View
// models, observable collections and every notification a view listens to live there. Work
// that runs elsewhere hands its results back with a post:
//
//     UiThread::Post(this, [this, events] { AppendEvents(events); });   // dropped if `this` is gone
//     UiThread::Post([] { ... });                                       // bound to the application
//     UiThread::PostDelayed(std::chrono::milliseconds(1500), [] { ... });
//
// A post always runs later, from the event loop, also when it is made on the UI thread itself,
// so a notification never runs inside the call that caused it. Posts from one thread run in
// the order they were made.

#include <chrono>
#include <functional>

class QObject;

namespace orbalt {

class UiThread {
public:
    UiThread() = delete;

    // True on the application's thread (and when there is no application yet: there is
    // then only the one thread that will become it).
    static bool IsCurrent();

    // Runs work on the UI thread, later, from its event loop.
    static void Post(std::function<void()> work);

    // As Post, but the work is dropped when context is destroyed before it runs.
    static void Post(QObject* context, std::function<void()> work);

    // Runs work on the UI thread once delay has passed, without blocking any thread.
    static void PostDelayed(std::chrono::milliseconds delay, std::function<void()> work);
};

}  // namespace orbalt
