#pragma once

#include <optional>

#include <QWidget>

namespace orbalt {

// The lamp of a status indicator: an outlined disc with a highlight ring, amber, green or
// red with a glow.
class StatusLamp : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusLamp)

public:
    explicit StatusLamp(QWidget* parent = nullptr);

    void SetStatus(std::optional<bool> status);
    std::optional<bool> Status() const { return status_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<bool> status_;
};

}  // namespace orbalt
