#pragma once

// How to use
// ----------
// A wait that would otherwise look like a stall (a save that waits for another program to
// finish writing its file, or for the file's lock another program holds) says what it waits
// for while it lasts:
//
//     {
//         WaitsUnderway::Wait waiting(QStringLiteral("Waiting for \u201CLocations.json\u201D"));
//         ... wait ...
//     }   // said no more
//
// The composition root installs one handler, which shows the text in the status bar; it is
// called with the text of the wait begun last, and with an empty text once no wait is left.
// Waits may begin and end on any thread; the handler is called on that thread, in order.

#include <functional>

#include <QString>

namespace orbalt {

class WaitsUnderway {
public:
    using Handler = std::function<void(const QString& text)>;

    WaitsUnderway() = delete;

    class Wait {
    public:
        explicit Wait(QString text);
        ~Wait();
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;

    private:
        unsigned long long id_;
    };

    // Installs the handler and returns the one it replaces (empty when there was none).
    static Handler SetHandler(Handler handler);
};

}  // namespace orbalt
