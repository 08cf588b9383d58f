#pragma once

// How to use
// ----------
// The catalogue of study kinds: creates a new study of any of the 43 kinds in the open
// workspace from its default settings, names it, applies the presets the user marked as
// default, and adds it selected, with "Study Created" in the status bar.
//
//     NewStudyCommandManager catalogue(workspace, defaultPresets, services);
//     for (const StudyKindEntry& kind : NewStudyCommandManager::Kinds())
//         commands[kind.CommandName] = new RelayCommand(
//             [&catalogue, kind] { catalogue.CreateStudy(kind.TypeName); },
//             [&catalogue] { return catalogue.CanExecuteNewStudyCmd(); });
//     // and NewTimelineStudyCmd -> CreateTimelineStudy()
//
// A default preset that cannot be applied is reported in an "Error" dialog (not awaited) and
// the study is still created.

#include <memory>
#include <span>

#include <QString>

#include "viewmodels/StudyServices.h"

namespace orbalt {

class IDefaultPresets;
class KindStudyViewModel;
class StudyViewModel;
class StudyWorkspaceBase;
class TimelineStudyViewModel;

// One of the 42 generator kinds as the main window lists it.
struct StudyKindEntry {
    QString TypeName;     // "SignIngressesStudy"
    QString CommandName;  // "NewSignIngressesStudyCmd"
    QString DefaultName;  // "Sign Ingresses"
};

class NewStudyCommandManager {
public:
    NewStudyCommandManager(StudyWorkspaceBase& workspace, std::shared_ptr<const IDefaultPresets> defaultPresets,
                           StudyServices services = StudyServices::Current());
    NewStudyCommandManager(const NewStudyCommandManager&) = delete;
    NewStudyCommandManager& operator=(const NewStudyCommandManager&) = delete;

    // The 42 generator kinds in the order of the catalogue.
    static std::span<const StudyKindEntry> Kinds();

    bool CanExecuteNewStudyCmd() const;

    // Creates, prepares and adds a study of the kind; returns it (owned by the workspace).
    KindStudyViewModel* CreateStudy(const QString& typeName);
    TimelineStudyViewModel* CreateTimelineStudy();

private:
    void AddStudyToWorkspace(std::unique_ptr<StudyViewModel> study);
    // Runs one default-preset step; a failure is reported under its text and creation goes on.
    template <typename Step>
    void Guarded(const QString& errorText, Step&& step);

    StudyWorkspaceBase& workspace_;
    std::shared_ptr<const IDefaultPresets> defaultPresets_;
    StudyServices services_;
};

}  // namespace orbalt
