#include "services/Files/ListFileMerge.h"

#include <QDir>

namespace orbalt {

namespace {

// A long list of names would make the message outgrow the screen: the rest are counted.
constexpr int NamesShown = 8;

QString Quoted(const QStringList& names)
{
    QStringList shown;
    for (int index = 0; index < names.size() && index < NamesShown; ++index)
        shown.append(QStringLiteral("\u201C%1\u201D").arg(names[index]));
    QString text = shown.join(QStringLiteral(", "));
    if (names.size() > NamesShown)
        text += QStringLiteral(" and %1 more").arg(names.size() - NamesShown);
    return text;
}

}  // namespace

QString ListFileMerge::Notice(const QString& path, const Notes& notes)
{
    if (notes.IsEmpty())
        return {};
    const struct {
        const QStringList& Names;
        QString Lead;
    } lines[] = {
        {notes.AddedThere, QStringLiteral("Added there and kept: ")},
        {notes.ChangedThere, QStringLiteral("Changed there and taken in: ")},
        {notes.RemovedThere, QStringLiteral("Removed there: ")},
        {notes.ChangedBoth, QStringLiteral("Changed here and there, both versions kept: ")},
        {notes.RemovedHereChangedThere, QStringLiteral("Removed here and changed there, left removed: ")},
        {notes.ChangedHereRemovedThere, QStringLiteral("Changed here and removed there, your version kept: ")},
    };
    QString text = QStringLiteral("Another program changed the file \u201C%1\u201D after this program read it. "
                                  "Its changes were kept beside yours.")
                       .arg(QDir::toNativeSeparators(path));
    for (const auto& line : lines)
        if (!line.Names.isEmpty())
            text += QStringLiteral("\n\n") + line.Lead + Quoted(line.Names) + QStringLiteral(".");
    return text;
}

}  // namespace orbalt
