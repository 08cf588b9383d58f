#include "Views/StudyNameBinding.h"

#include <algorithm>

#include <QLineEdit>

#include "controls/InputError.h"
#include "services/ShownText.h"
#include "viewmodels/StudyViewModel.h"
#include "Views/FormBindings.h"

namespace orbalt {

namespace {

bool IsBreak(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A name is one line. Keys cannot put a tab or a line break into the box, a drop or a paste
// can (rows dragged from an events grid bring a header line, tabs and line breaks): each run
// of white space holding one becomes one space, and none at either end of the name. Spaces
// the user typed stay, a trailing one too while the name is being typed. The words of every
// line are kept, so nothing dropped is lost unseen, and the user deletes what is not wanted.
// `caret` moves with the text before it.
QString OneLine(const QString& text, int& caret)
{
    QString line;
    line.reserve(text.size());
    int moved = -1;
    qsizetype index = 0;
    while (index < text.size()) {
        if (!text.at(index).isSpace()) {
            if (index == caret)
                moved = static_cast<int>(line.size());
            line += text.at(index++);
            continue;
        }
        qsizetype end = index;
        bool breaks = false;
        for (; end < text.size() && text.at(end).isSpace(); ++end)
            breaks = breaks || IsBreak(text.at(end));
        const bool atEdge = index == 0 || end == text.size();
        const QString run = !breaks ? text.mid(index, end - index) : atEdge ? QString() : QStringLiteral(" ");
        if (caret >= index && caret < end)
            moved = static_cast<int>(line.size() + (breaks ? run.size() : caret - index));
        line += run;
        index = end;
    }
    caret = moved < 0 ? static_cast<int>(line.size()) : moved;
    return line;
}

}  // namespace

void StudyNameBinding::Bind(QLineEdit* box, StudyViewModel* study, FormBindings& bindings)
{
    if (box == nullptr || study == nullptr)
        return;
    // A name set by the study (an opened workspace's) shows as it is stored.
    bindings.OneWay(study, &StudyViewModel::NameChanged, box, [box, study] {
        // Rewriting equal text would move the caret while the user types. The box holds the
        // whole name, so that End and a key add to the name; only a stored name of megabytes,
        // which the box would take minutes to lay out, shows cut.
        if (box->text() != study->Name())
            box->setText(ShownText::Editable(study->Name()));
        InputError::Clear(box);
    });
    bindings.Add(QObject::connect(box, &QLineEdit::textEdited, study, [box, study](const QString& edited) {
        QString text = edited;
        if (std::any_of(text.cbegin(), text.cend(), IsBreak)) {
            int caret = box->cursorPosition();
            text = OneLine(edited, caret);
            box->setText(text);
            box->setCursorPosition(caret);
        }
        if (text.trimmed().isEmpty()) {
            InputError::Set(box, QString::fromLatin1(EmptyNameReason));
            return;
        }
        InputError::Clear(box);
        study->SetName(text);
    }));
    bindings.Add(QObject::connect(box, &QLineEdit::editingFinished, study, [box, study] {
        if (!box->text().trimmed().isEmpty())
            return;
        box->setText(ShownText::Editable(study->Name()));
        InputError::Clear(box);
    }));
}

}  // namespace orbalt
