#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "models/DefaultSettingsModel.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The stored form of the default settings: the ten members of DefaultSettingsModel in its
// listed order, as the root member "DefaultSettingsModel" of a workspace and as the whole
// of DefaultSettings.json.
class DefaultSettingsJson {
public:
    static void Write(JsonWriter& writer, const DefaultSettingsModel& settings);
    // An object; a missing member reads as its zero value (0001-01-01T00:00:00, 0), except
    // the place and the natal record, which a document must hold: new studies take them.
    // Raises JsonError (MissingMembersError for missing members).
    static DefaultSettingsModel Read(JsonReader& reader);

    // DefaultSettings.json's whole text.
    static std::string WriteDocument(const DefaultSettingsModel& settings);
    // Nothing for a file holding the literal null. A member the file leaves out (or a null
    // place or natal record) takes its value from `builtIn`, which is called only then: a
    // file holding only {"AspectOrb": 5} gives the built-in defaults with that orb.
    // DocumentError "The default settings file is not valid: ..." for anything else that is
    // not the settings.
    static std::optional<DefaultSettingsModel> ReadDocument(std::string_view text,
                                                            const std::function<DefaultSettingsModel()>& builtIn);
};

}  // namespace orbalt
