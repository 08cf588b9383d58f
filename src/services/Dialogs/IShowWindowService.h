#pragma once

// How to use
// ----------
// The program's secondary windows over the main window, and the modal "Enter Name" dialog of
// the preset commands. The editors, the date calculator, the default-settings editor and the
// About box open and return at once; the name entry is awaited and yields the text the dialog
// held when it closed: "" after Cancel, the trimmed text after Save, the text as typed when
// the window was closed through its close box. Callers take an empty result as "no name":
//
//     QString name = co_await windows->ShowNameEntryDialogAsync(preset->Name());   // prefilled
//     if (name.isEmpty())
//         co_return;
//
// Call from the UI thread only.

#include <QCoro/QCoroTask>
#include <QString>

#include "services/Dialogs/IShowWindowServiceBase.h"

namespace orbalt {

class IShowWindowService : public IShowWindowServiceBase {
public:
    virtual void ShowDateCalculator() = 0;
    virtual void ShowLocationsEditor() = 0;
    virtual void ShowNatalRecordsEditor() = 0;
    virtual void ShowDefaultSettingsEditor() = 0;
    virtual void ShowAboutDialog() = 0;

    // The dialog with an empty text box.
    virtual QCoro::Task<QString> ShowNameEntryDialogAsync() = 0;
    // The dialog with its text box holding name, the caret after it.
    virtual QCoro::Task<QString> ShowNameEntryDialogAsync(QString name) = 0;
};

}  // namespace orbalt
