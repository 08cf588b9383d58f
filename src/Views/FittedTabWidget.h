#pragma once

#include <QTabWidget>

namespace orbalt {

// Tabs as tall as the page shown (a plain tab widget is as tall as its tallest page): the date
// calculator's, whose window fits its content and so grows and shrinks with the selected tab,
// and a tabbed study form's settings, which leave the lists below them the rest.
class FittedTabWidget final : public QTabWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FittedTabWidget)

public:
    explicit FittedTabWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How much wider the tab widget asks to be than its widest page, by the frame the style
    // puts around the pages.
    int PageFrameWidth() const;
};

}  // namespace orbalt
