#pragma once

// How to use
// ----------
// The study forms' own style sheets, as templates for ThemedStyleSheet: each reaches only the
// widgets of the form that appends it, and follows the theme.
//
//     ThemedStyleSheet::Append(this, StudyFormStyles::EventStats());   // the statistics view
//
// Classes, on the widgets' "styleClass" property:
//   DateDisplayTextBox   "dateDisplay"          QLineEdit, read-only, data-entry height
//   FilterScriptTextBox  "filterScriptTextBox"  QPlainTextEdit, multi-line filter editor
//   CalcResultTextBox    "calcResult"           QLineEdit, read-only result, text at the bottom
//   EventStats           "eventStats"           QLabel; statsPart "label" or "value"
//   StudiesListBox       the frames named "StudiesListBorder", "StudiesListHeaderBorder"
//                        (QFrame), "studiesListBox" (QListView), "studiesListBoxHeader"
//                        (QWidget), "studiesListPathIcon"
//   EventsDataGrid       "eventsDataGrid"       QTableView of a study form's events
//   NumericDataGrid      "numericDataGrid"      the numeric list's QTableView and its editor

#include <string_view>

namespace orbalt {

class StudyFormStyles {
public:
    StudyFormStyles() = delete;

    static std::string_view DateDisplayTextBox();
    static std::string_view FilterScriptTextBox();
    static std::string_view CalcResultTextBox();
    static std::string_view EventStats();
    static std::string_view StudiesListBox();
    static std::string_view EventsDataGrid();
    static std::string_view NumericDataGrid();
};

}  // namespace orbalt
