#pragma once

#include <string>
#include <string_view>

#include "documents/WorkspaceDocument.h"

namespace orbalt {

// The workspace document (".orbalt"): {"Workspace": {"Name"}, "DefaultSettingsModel": {...},
// "StudyViewModels": [study entries]}.
//
// Reading builds plain data only (see WorkspaceDocument); view models are made from it
// afterwards, so a document that fails to read changes nothing. Every failure is a
// DocumentError whose message names the member and the study:
//     The workspace file is not valid: member "NatalTime" is missing in study "Venus Stations".
// Beyond the JSON rules, reading refuses what the program could neither show, run nor save
// again: a null or missing "Workspace", "DefaultSettingsModel" or "StudyViewModels", a null
// study entry or study record, null lists, a natal study without its natal record, a study
// without its place, events whose column values do not match their study's columns,
// enumeration values that name no member, date-times with a zone, and instants that are not
// of the form 2000-01-31T12:00:00.000.
class WorkspaceDocumentJson {
public:
    static WorkspaceDocument Read(std::string_view text);
    // The plain data written back (see WorkspaceDocumentWriter to write from live models).
    static std::string Write(const WorkspaceDocument& document);
};

}  // namespace orbalt
