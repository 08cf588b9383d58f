/*
 * Copies ephemeris settings between a study and its presets: BuildPreset takes a snapshot of the
 * study's four values, and ApplyPreset hands the whole preset to the study, which does the
 * selecting itself.
 */
#pragma once

#include <memory>

#include "services/CommandManagers/IEphemerisPresetTarget.h"
#include "services/CommandManagers/PresetCommandManager.h"
#include "services/Presets/EphemerisPreset.h"

namespace orbalt {

// The ephemeris presets of a study: its location, zodiac, coordinate origin and reference plane.
class EphemerisPresetCommandManager final : public PresetCommandManager<EphemerisPreset> {
public:
    // The lock test asks the study anew at each call, so it follows the current state. The study
    // is held by reference, not owned, and must outlive this manager.
    EphemerisPresetCommandManager(IEphemerisPresetTarget& study, std::shared_ptr<IPresetManager<EphemerisPreset>> presets,
                                  std::shared_ptr<IShowWindowService> windows)
        : PresetCommandManager<EphemerisPreset>(std::move(presets), std::move(windows),
                                                [&study] { return study.IsLocked(); }),
          study_(study)
    {
    }

protected:
    std::shared_ptr<EphemerisPreset> BuildPreset(const QString& name, const EphemerisPreset*) override
    {
        return std::make_shared<EphemerisPreset>(name, study_.Location(), study_.ZodiacSystem(),
                                                 study_.CoordinateOrigin(), study_.ReferencePlane());
    }

    void ApplyPreset(const EphemerisPreset& preset) override { study_.ApplyEphemerisPreset(preset); }

private:
    IEphemerisPresetTarget& study_;
};

}  // namespace orbalt
