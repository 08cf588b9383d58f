#pragma once

// How to use
// ----------
// The two clipboard forms of a selection of events, built from the columns a copy takes (the
// grid's visible columns in the order the form defines them) and a cell function:
//
//     std::vector<CopyColumn> columns = {{"DateTime", "Date Time"}, {"EventMetrics[0]", "Body"}};
//     QString text = EventsCopyText::Markdown(columns, rowCount,
//                                             [&](int row, int column) { return cellText; });
//
// Every line ends with CR LF. A TAB, CR or LF inside a header or a cell becomes one space,
// so a text that holds one cannot break the table into extra fields or lines. The Markdown
// table escapes "|" as "\|" in headers and cells and trims the cells; the "DateTime" column's
// header gets three spaces and its separator six hyphens.

#include <functional>
#include <vector>

#include <QString>

namespace orbalt {

struct CopyColumn {
    QString Identifier;
    QString Header;
};

class EventsCopyText {
public:
    using CellFunction = std::function<QString(int row, int column)>;

    EventsCopyText() = delete;

    static QString TabDelimited(const std::vector<CopyColumn>& columns, int rowCount, const CellFunction& cell);
    static QString Markdown(const std::vector<CopyColumn>& columns, int rowCount, const CellFunction& cell);

    // A text as one field: TAB, CR and LF replaced by a space.
    static QString SingleLine(QString text);
    // A text as one Markdown cell: one line, every "|" written "\|".
    static QString MarkdownCell(const QString& text);
};

}  // namespace orbalt
