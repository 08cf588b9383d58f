#pragma once

#include <QString>

namespace orbalt {

// One column of an events grid as the user arranged it: its identity (the column's binding
// path), its position and whether it is shown.
class ColumnLayout {
public:
    ColumnLayout(QString identifier, int displayIndex, bool isVisible)
        : identifier_(std::move(identifier)), displayIndex_(displayIndex), isVisible_(isVisible)
    {
    }

    const QString& Identifier() const { return identifier_; }
    int DisplayIndex() const { return displayIndex_; }
    void SetDisplayIndex(int displayIndex) { displayIndex_ = displayIndex; }
    bool IsVisible() const { return isVisible_; }
    void SetIsVisible(bool isVisible) { isVisible_ = isVisible; }

    bool operator==(const ColumnLayout& other) const = default;

private:
    QString identifier_;
    int displayIndex_;
    bool isVisible_;
};

}  // namespace orbalt
