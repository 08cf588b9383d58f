#pragma once

#include <memory>

#include "Views/NatalLocations/ListEditorWindow.h"

class QAction;
class QMenuBar;

namespace orbalt {

class INatalRecordsDataService;
class INatalRecordsExchangeService;
class IShowMessageDialogService;
class IShowWindowServiceBase;
class ITimeZoneLookup;
class NatalRecordsEditorViewModel;

// The natal records editor: the shared list of natal records as a grid (name, date, time,
// place and coordinates), a File menu (Save, Exit), a Data menu (CSV import and export), the
// buttons Add, Delete, Save and Close, and Ctrl+S to save. It makes its own view model. Open
// it with open() (modal over its parent, the main window); it deletes itself when it closes.
class NatalRecordsEditorView final : public ListEditorWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NatalRecordsEditorView)

public:
    NatalRecordsEditorView(std::shared_ptr<INatalRecordsDataService> natalRecords,
                           std::shared_ptr<IShowMessageDialogService> dialogs,
                           std::shared_ptr<INatalRecordsExchangeService> exchange,
                           std::shared_ptr<IShowWindowServiceBase> filePickers,
                           std::shared_ptr<const ITimeZoneLookup> lookup, QWidget* parent = nullptr);

    NatalRecordsEditorViewModel* ViewModel() const { return viewModel_; }
    QMenuBar* MenuBar() const { return menuBar_; }

private:
    void BuildMenu();

    NatalRecordsEditorViewModel* viewModel_;
    QMenuBar* menuBar_;
};

}  // namespace orbalt
