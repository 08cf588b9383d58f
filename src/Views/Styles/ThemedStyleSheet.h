#pragma once

// How to use
// ----------
// Gives one widget (and so its children) style sheets of its own, written as templates with
// the application sheet's tokens (${TextFillColorPrimary}, ${DataEntryControlHeight},
// ${SystemAccentColorLight2/60/ControlFillColorSecondary}), expanded for the theme in force
// and expanded again whenever the theme changes:
//
//     ThemedStyleSheet::Append(filterEditor, StudyFormStyles::FilterScriptTextBox());
//
// A form's own sheets reach only that form's widgets, as the study forms' style files do.
// Appending the same template twice to one widget keeps it once.

#include <string_view>
#include <vector>

#include <QObject>

class QWidget;

namespace orbalt {

class ThemedStyleSheet final : public QObject {
    Q_OBJECT

public:
    static void Append(QWidget* widget, std::string_view sheetTemplate);

private:
    explicit ThemedStyleSheet(QWidget* widget);
    Q_DISABLE_COPY_MOVE(ThemedStyleSheet)

    void Apply();

    QWidget* widget_;
    std::vector<std::string_view> templates_;
};

}  // namespace orbalt
