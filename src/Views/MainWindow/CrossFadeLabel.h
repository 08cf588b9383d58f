#pragma once

#include <array>

#include <QWidget>

class QLabel;

namespace orbalt {

// A line of text that cross-fades to each new text: the old text fades out while the new one
// fades in over the same time, in one place. The activity bar's text.
class CrossFadeLabel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CrossFadeLabel)

public:
    CrossFadeLabel(int fadeMilliseconds, QWidget* parent = nullptr);

    // The text shown, or fading in.
    QString Text() const;
    void SetText(const QString& text);
    void SetAlignment(Qt::Alignment alignment);
    // The label of the text shown, and the one of the text before it.
    QLabel* Current() const { return labels_[current_]; }
    QLabel* Previous() const { return labels_[1 - current_]; }

private:
    std::array<QLabel*, 2> labels_{};
    std::size_t current_ = 0;
    int fadeMilliseconds_;
};

}  // namespace orbalt
