#pragma once

#include <string>
#include <vector>

#include "documents/StudyEntry.h"
#include "models/DefaultSettingsModel.h"

namespace orbalt {

// A whole workspace document read into plain data, before any view model exists: the
// workspace's name, its default settings and its studies in list order.
struct WorkspaceDocument {
    // "Workspace"."Name"; the repository sets it to the file's name before saving.
    std::string Name;
    DefaultSettingsModel DefaultSettings;
    std::vector<StudyEntry> Studies;
};

}  // namespace orbalt
