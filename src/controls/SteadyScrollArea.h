#pragma once

#include <QScrollArea>

namespace orbalt {

// A scroll area that keeps the room of its vertical scrollbar whether the bar shows or not:
// a content that grows past the height (another tab shown, a lower window) brings the bar
// into room kept for it, so the content keeps its width and no field moves.
class SteadyScrollArea final : public QScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SteadyScrollArea)

public:
    explicit SteadyScrollArea(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void KeepScrollBarRoom();
};

}  // namespace orbalt
