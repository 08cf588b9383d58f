/*
 * Builds the two clipboard tables line by line. Both builders share one shape: a local appendLine
 * joins the fields of one line, and a small function passed to it says where each field comes
 * from, first the headers and then the cells of each row.
 */
#include "Views/EventsCopyText.h"

namespace orbalt {

namespace {

const QString CopyDateTimeIdentifier = QStringLiteral("DateTime");
const QString LineEnd = QStringLiteral("\r\n");

}  // namespace

// Works on its own copy and replaces character for character, so the length stays the same and a
// CR LF pair becomes two spaces.
QString EventsCopyText::SingleLine(QString text)
{
    for (QChar& c : text)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

QString EventsCopyText::MarkdownCell(const QString& text)
{
    QString cell = SingleLine(text);
    cell.replace(QLatin1Char('|'), QStringLiteral("\\|"));
    return cell;
}

QString EventsCopyText::TabDelimited(const std::vector<CopyColumn>& columns, int rowCount, const CellFunction& cell)
{
    QString text;
    const auto appendLine = [&](const auto& field) {
        for (std::size_t column = 0; column < columns.size(); ++column) {
            // The separator goes before every column but the first, so no line ends in a stray
            // TAB, which would paste as an extra empty field.
            if (column != 0)
                text += QLatin1Char('\t');
            text += SingleLine(field(static_cast<int>(column)));
        }
        text += LineEnd;
    };
    appendLine([&](int column) { return columns[static_cast<std::size_t>(column)].Header; });
    for (int row = 0; row < rowCount; ++row)
        appendLine([&](int column) { return cell(row, column); });
    return text;
}

QString EventsCopyText::Markdown(const std::vector<CopyColumn>& columns, int rowCount, const CellFunction& cell)
{
    QString text;
    const auto appendLine = [&](const auto& field) {
        text += QStringLiteral("| ");
        for (std::size_t column = 0; column < columns.size(); ++column) {
            if (column != 0)
                text += QStringLiteral(" | ");
            text += field(column);
        }
        text += QStringLiteral(" |");
        text += LineEnd;
    };
    // The three spaces are added after the escaping, and headers are not trimmed, so the padding
    // survives.
    appendLine([&](std::size_t column) {
        const CopyColumn& c = columns[column];
        return c.Identifier == CopyDateTimeIdentifier ? MarkdownCell(c.Header) + QStringLiteral("   ") : MarkdownCell(c.Header);
    });
    appendLine([&](std::size_t column) {
        return columns[column].Identifier == CopyDateTimeIdentifier ? QStringLiteral("------") : QStringLiteral("---");
    });
    // Trimming comes last, so a line break at the end of a cell, by then a space, disappears too.
    for (int row = 0; row < rowCount; ++row)
        appendLine([&](std::size_t column) { return MarkdownCell(cell(row, static_cast<int>(column))).trimmed(); });
    return text;
}

}  // namespace orbalt
