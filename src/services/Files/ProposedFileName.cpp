#include "services/Files/ProposedFileName.h"

namespace orbalt {

namespace {

bool BelongsInAFileName(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return c != u'/';
    }
}

}  // namespace

QString ProposedFileName::For(const QString& name, const QString& extension)
{
    QString kept;
    kept.reserve(name.size());
    for (QChar c : name)
        if (BelongsInAFileName(c))
            kept.append(c);
    kept = kept.trimmed();
    if (kept.endsWith(extension, Qt::CaseInsensitive))
        kept.chop(extension.size());
    // A leading dot hides the file; blanks between leading dots would leave one at the start.
    qsizetype start = 0;
    while (start < kept.size() && (kept.at(start) == u'.' || kept.at(start).isSpace()))
        ++start;
    kept = kept.sliced(start).trimmed();
    if (kept.isEmpty())
        kept = QString::fromLatin1(FallbackName);
    // Cut whole characters (a surrogate pair stays whole) until the name and its extension fit.
    const qsizetype room = MaxBytes - extension.toUtf8().size();
    qsizetype bytes = 0;
    qsizetype length = 0;
    while (length < kept.size()) {
        const qsizetype units = kept.at(length).isHighSurrogate() && length + 1 < kept.size() ? 2 : 1;
        const qsizetype size = kept.sliced(length, units).toUtf8().size();
        if (bytes + size > room)
            break;
        bytes += size;
        length += units;
    }
    kept.truncate(length);
    return kept.trimmed() + extension;
}

}  // namespace orbalt
