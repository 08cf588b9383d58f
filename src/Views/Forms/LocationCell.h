#pragma once

#include <QWidget>

namespace orbalt {

class Dropdown;
class PresetsFlyoutMenu;

// The input of the "Location" row: the drop-down of the shared places with the ephemeris
// presets menu beside it in a 16 px column (the presets set place, zodiac, origin and plane).
class LocationCell final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocationCell)

public:
    static constexpr int PresetsColumnWidth = 16;

    explicit LocationCell(QWidget* parent = nullptr);

    Dropdown* Locations() const { return locations_; }
    PresetsFlyoutMenu* Presets() const { return presets_; }

private:
    Dropdown* locations_;
    PresetsFlyoutMenu* presets_;
};

}  // namespace orbalt
