#pragma once

// How to use
// ----------
// The one line of status text in the main window's status bar, and whether the program is idle.
// Report from any thread; the notifications always come later, on the UI thread:
//
//     activity->ActivityUnderway("Saving Workspace");   // busy: stays until replaced
//     ... save ...
//     activity->SetIdleState("Save Complete");          // idle; back to "Ready" after 1.5 s
//     activity->TransientMessage("Study Created");      // idle flag untouched; "Ready" after 1.5 s
//
// SetIdleState and TransientMessage give a future that completes after their 1.5 s check;
// callers do not need to await it. The status bar binds to ActivityText and IsIdle.

#include <QFuture>
#include <QString>

#include "services/Mvvm/ObservableObject.h"

namespace orbalt {

class IActivityReportingService : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(QString ActivityText READ ActivityText WRITE SetActivityText NOTIFY ActivityTextChanged)
    Q_PROPERTY(bool IsIdle READ IsIdle WRITE SetIsIdle NOTIFY IsIdleChanged)

public:
    using ObservableObject::ObservableObject;

    virtual QString ActivityText() const = 0;
    virtual void SetActivityText(const QString& text) = 0;
    virtual bool IsIdle() const = 0;
    virtual void SetIsIdle(bool idle) = 0;

    virtual void ActivityUnderway(const QString& text) = 0;
    virtual QFuture<void> SetIdleState(const QString& text) = 0;
    virtual QFuture<void> TransientMessage(const QString& text) = 0;

signals:
    void ActivityTextChanged();
    void IsIdleChanged();
};

}  // namespace orbalt
