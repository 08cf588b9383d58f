#pragma once

#include <QTabWidget>

namespace orbalt {

// The date calculator's tabs: as tall as the page shown (a plain tab widget is as tall as its
// tallest page), so that the calculator window, which fits its content, grows and shrinks with
// the selected tab.
class CalculatorTabWidget final : public QTabWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalculatorTabWidget)

public:
    explicit CalculatorTabWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

}  // namespace orbalt
