/*
 * Defines the choices between two related event kinds or both, and gives each choice its texts
 * through an EnumTraits specialisation. Every enum uses 0 for both kinds and 1 and 2 for the
 * single ones, but which kind comes first differs from enum to enum. The numbers are what saved
 * studies hold, so renumbering would change the meaning of existing settings.
 */
#pragma once

#include "base/EnumExtensions.h"

namespace orbalt {

// The selections of the studies that offer two related event kinds or both; each is the
// argument of one generator factory and is stored in the study settings by its number.
namespace EventTypeEnums {

// All is 0 here and in the enums below, so a value-initialised selection means both kinds.
enum class BalancedParallelType { All = 0, BalancedParallel = 1, BalancedContraparallel = 2 };
enum class HeliacalPhenomenonType { All = 0, HeliacalRising = 1, HeliacalSetting = 2 };
enum class LatitudeExtremumType { All = 0, LatitudeMinimum = 1, LatitudeMaximum = 2 };
enum class MaximumElongationType { All = 0, MaxWesternElongation = 1, MaxEasternElongation = 2 };
// The contraparallel comes first here, unlike in the other parallel enums: 1 means Contraparallel
// in this one but BalancedParallel in BalancedParallelType. A number must not be carried from one
// to another.
enum class MundaneParallelType { All = 0, Contraparallel = 1, Parallel = 2 };
// Direct is 1 and retrograde 2 here, while StationActivationType and StationHotspotType have them
// the other way round.
enum class StationType { All = 0, DirectStation = 1, RetrogradeStation = 2 };
enum class MidpointParallelType { All = 0, MidpointParallel = 1, MidpointContraparallel = 2 };
enum class NodalTransitType { All = 0, AscendingNodeTransit = 1, DescendingNodeTransit = 2 };
enum class ParallelActivationType { All = 0, ParallelActivation = 1, ContraparallelActivation = 2 };
enum class SolarLimitTransitType { All = 0, NorthernLimitTransit = 1, SouthernLimitTransit = 2 };
enum class SpeedExtremumType { All = 0, SpeedMinimum = 1, SpeedMaximum = 2 };
// Retrograde is 1, the reverse of StationType: casting StationType::DirectStation by its number
// would give RetrogradeActivation.
enum class StationActivationType { All = 0, RetrogradeActivation = 1, DirectActivation = 2 };
// Numbered like StationActivationType and not like StationType, so a conversion from StationType
// has to go by name.
enum class StationHotspotType { All = 0, RetrogradeStationHotspot = 1, DirectStationHotspot = 2 };
enum class TransitingMidpointParallelType { All = 0, TransitingMidpointParallel = 1, TransitingMidpointContraparallel = 2 };
enum class TransitingParallelType { All = 0, TransitingParallel = 1, TransitingContraparallel = 2 };

}  // namespace EventTypeEnums

// As with any explicit specialisation, this must be visible before the first use that would
// instantiate EnumTraits for the enum; keeping it in the same header as the enum ensures that.
template <>
struct EnumTraits<EventTypeEnums::BalancedParallelType> {
    using E = EventTypeEnums::BalancedParallelType;
    // Each entry holds the value, the enumerator's own name and a label in words. The array takes
    // its length from the list, so an enumerator added without an entry here still compiles and
    // simply has no texts.
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Balanced Aspects"},
        {E::BalancedParallel, "BalancedParallel", "Balanced Parallels"},
        {E::BalancedContraparallel, "BalancedContraparallel", "Balanced Contraparallels"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::HeliacalPhenomenonType> {
    using E = EventTypeEnums::HeliacalPhenomenonType;
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Heliacal Phenomenon"},
        {E::HeliacalRising, "HeliacalRising", "Heliacal Risings"},
        {E::HeliacalSetting, "HeliacalSetting", "Heliacal Settings"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::LatitudeExtremumType> {
    using E = EventTypeEnums::LatitudeExtremumType;
    // The label of the value 0 names the group as a whole, so it is not built from the two labels
    // after it.
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Latitude Extrema"},
        {E::LatitudeMinimum, "LatitudeMinimum", "Latitude Minimums"},
        {E::LatitudeMaximum, "LatitudeMaximum", "Latitude Maximums"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::MaximumElongationType> {
    using E = EventTypeEnums::MaximumElongationType;
    // The labels shorten the type's "Maximum" to "Max", as the enumerator names do.
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Max Elongations"},
        {E::MaxWesternElongation, "MaxWesternElongation", "Max Western Elongations"},
        {E::MaxEasternElongation, "MaxEasternElongation", "Max Eastern Elongations"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::MundaneParallelType> {
    using E = EventTypeEnums::MundaneParallelType;
    // The entries follow the enum's numbers, so Contraparallel stands before Parallel here too.
    // The labels do not say mundane: they read the same as plain aspects when shown without their
    // study.
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Aspects"},
        {E::Contraparallel, "Contraparallel", "Contraparallel Aspects"},
        {E::Parallel, "Parallel", "Parallel Aspects"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::StationType> {
    using E = EventTypeEnums::StationType;
    // The order is direct, then retrograde, as in the enum; the two station tables further down
    // list retrograde first.
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Stations"},
        {E::DirectStation, "DirectStation", "Direct Stations"},
        {E::RetrogradeStation, "RetrogradeStation", "Retrograde Stations"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::MidpointParallelType> {
    using E = EventTypeEnums::MidpointParallelType;
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Midpoint Parallels"},
        {E::MidpointParallel, "MidpointParallel", "Midpoint Parallels"},
        {E::MidpointContraparallel, "MidpointContraparallel", "Midpoint Contraparallels"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::NodalTransitType> {
    using E = EventTypeEnums::NodalTransitType;
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Nodal Transits"},
        {E::AscendingNodeTransit, "AscendingNodeTransit", "Ascending Node Transits"},
        {E::DescendingNodeTransit, "DescendingNodeTransit", "Descending Node Transits"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::ParallelActivationType> {
    using E = EventTypeEnums::ParallelActivationType;
    // The label for both kinds speaks of aspects, not parallels, because it covers the
    // contraparallels as well.
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Aspect Activations"},
        {E::ParallelActivation, "ParallelActivation", "Parallel Activations"},
        {E::ContraparallelActivation, "ContraparallelActivation", "Contraparallel Activations"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::SolarLimitTransitType> {
    using E = EventTypeEnums::SolarLimitTransitType;
    // The labels leave out the word solar, so a search for the type's name will not find them.
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Limit Transits"},
        {E::NorthernLimitTransit, "NorthernLimitTransit", "Northern Limit Transits"},
        {E::SouthernLimitTransit, "SouthernLimitTransit", "Southern Limit Transits"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::SpeedExtremumType> {
    using E = EventTypeEnums::SpeedExtremumType;
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Speed Extrema"},
        {E::SpeedMinimum, "SpeedMinimum", "Speed Minimums"},
        {E::SpeedMaximum, "SpeedMaximum", "Speed Maximums"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::StationActivationType> {
    using E = EventTypeEnums::StationActivationType;
    // The labels drop the word station for the single kinds and keep it only for both together.
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Station Activations"},
        {E::RetrogradeActivation, "RetrogradeActivation", "Retrograde Activations"},
        {E::DirectActivation, "DirectActivation", "Direct Activations"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::StationHotspotType> {
    using E = EventTypeEnums::StationHotspotType;
    // Retrograde comes first, in step with the numbers of this enum.
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Station Hotspots"},
        {E::RetrogradeStationHotspot, "RetrogradeStationHotspot", "Retrograde Station Hotspots"},
        {E::DirectStationHotspot, "DirectStationHotspot", "Direct Station Hotspots"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::TransitingMidpointParallelType> {
    using E = EventTypeEnums::TransitingMidpointParallelType;
    // The label for both kinds says only parallels, though the value takes in the contraparallels
    // too.
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Transiting Midpoint Parallels"},
        {E::TransitingMidpointParallel, "TransitingMidpointParallel", "Transiting Midpoint Parallels"},
        {E::TransitingMidpointContraparallel, "TransitingMidpointContraparallel", "Transiting Midpoint Contraparallels"},
    };
};

template <>
struct EnumTraits<EventTypeEnums::TransitingParallelType> {
    using E = EventTypeEnums::TransitingParallelType;
    // These labels differ from those of the midpoint table above by the missing word midpoint,
    // which is all that tells the two apart for a reader.
    static constexpr EnumEntry<E> Entries[] = {
        {E::All, "All", "All Transiting Aspects"},
        {E::TransitingParallel, "TransitingParallel", "Transiting Parallels"},
        {E::TransitingContraparallel, "TransitingContraparallel", "Transiting Contraparallels"},
    };
};

}  // namespace orbalt
