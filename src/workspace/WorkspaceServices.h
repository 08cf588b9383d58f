#pragma once

// How to use
// ----------
// What a workspace hands to the studies it creates, copies and reads: the services every study
// view model uses, and the presets the user marked as default (new studies take them). The
// composition root fills one bundle and gives it to the workspace repository, which passes it
// to every workspace it makes; tests give their own.

#include <memory>

#include "workspace/IDefaultPresets.h"
#include "viewmodels/StudyServices.h"

namespace orbalt {

struct WorkspaceServices {
    StudyServices Study;
    // Null means no presets at all (NoDefaultPresets).
    std::shared_ptr<const IDefaultPresets> DefaultPresets;
};

}  // namespace orbalt
