#pragma once

#include <QLineEdit>

namespace orbalt {

// A text the user can select and copy but not change.
class ReadOnlyTextBox : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadOnlyTextBox)

public:
    explicit ReadOnlyTextBox(QWidget* parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString& text);
};

}  // namespace orbalt
