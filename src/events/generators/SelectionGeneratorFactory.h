#pragma once

#include <memory>
#include <utility>

#include "base/EnumExtensions.h"
#include "base/Errors.h"
#include "base/LocalDateTime.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/Location.h"
#include "filter_script/IFilterScriptRunner.h"

namespace orbalt {

// What the generator factories of the studies with a choice of two event kinds share: the
// selection All (0) builds ForAll, 1 builds ForFirst and 2 builds ForSecond, each with the
// five arguments of every generator; any other value is refused before anything is built.
template <typename Base, typename ForAll, typename ForFirst, typename ForSecond>
class SelectionGeneratorFactory {
public:
    template <typename Selection>
    static std::shared_ptr<Base> Create(Selection eventType, const char* unsupportedMessage,
                                        std::shared_ptr<Ephemeris> ephemeris, const Location& location,
                                        const LocalDateTime& localStart, const LocalDateTime& localEnd,
                                        std::shared_ptr<IFilterScriptRunner> filterRunner)
    {
        switch (static_cast<int>(eventType)) {
            case 0:
                return std::make_shared<ForAll>(std::move(ephemeris), location, localStart, localEnd,
                                                std::move(filterRunner));
            case 1:
                return std::make_shared<ForFirst>(std::move(ephemeris), location, localStart, localEnd,
                                                  std::move(filterRunner));
            case 2:
                return std::make_shared<ForSecond>(std::move(ephemeris), location, localStart, localEnd,
                                                   std::move(filterRunner));
            default:
                throw ArgumentOutOfRangeError(unsupportedMessage, "eventType", EnumExtensions::GetName(eventType));
        }
    }

    // The same for the studies with an orb, which the generator is given.
    template <typename Selection>
    static std::shared_ptr<Base> CreateWithOrb(Selection eventType, const char* unsupportedMessage, double orb,
                                               std::shared_ptr<Ephemeris> ephemeris, const Location& location,
                                               const LocalDateTime& localStart, const LocalDateTime& localEnd,
                                               std::shared_ptr<IFilterScriptRunner> filterRunner)
    {
        std::shared_ptr<Base> generator = Create(eventType, unsupportedMessage, std::move(ephemeris), location,
                                                 localStart, localEnd, std::move(filterRunner));
        generator->SetOrb(orb);
        return generator;
    }
};

}  // namespace orbalt
