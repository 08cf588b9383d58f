#pragma once

#include <optional>

#include <QWidget>

class QLabel;

namespace orbalt {

class StatusLamp;

// A lamp with a caption: green for a true status, red with a glow for false, amber while
// unknown. It takes no focus and no input.
class StatusIndicator : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusIndicator)

public:
    explicit StatusIndicator(QWidget* parent = nullptr);

    std::optional<bool> Status() const { return status_; }
    void SetStatus(std::optional<bool> status);

    QString Text() const;
    void SetText(const QString& text);

    // Width and height of the lamp (18 unless set).
    int Size() const { return size_; }
    void SetSize(int size);

    // False hides lamp and caption and frees their space.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    QLabel* Caption() const { return caption_; }
    QWidget* Lamp() const;

private:
    std::optional<bool> status_;
    int size_ = 18;
    bool visible_ = true;
    StatusLamp* lamp_;
    QLabel* caption_;
};

}  // namespace orbalt
