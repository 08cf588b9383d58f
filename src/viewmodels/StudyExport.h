#pragma once

// How to use
// ----------
// The export command of every study that lists events, in one place: ask for the CSV file,
// say it is busy, write the file, then say "Export Complete", or show the error dialog
// ("The following error occurred while exporting the events:" and the error's text) and say
// "Export Failed". Anything the write throws is a failure: a std::exception gives its
// what(), anything else a general sentence.
//
//     QCoro::Task<> TimelineStudyViewModel::ExecuteExportEventsToCsvCmd()
//     {
//         return StudyExport::Run(this, services_, {"Export Timeline Events", "Exporting Timeline"}, Name(),
//                                 [this](QString path) { return WriteTimeline(std::move(path)); });
//     }
//
// The study may go while the picker is open or the file is written (its workspace deleted
// it): the export keeps its own copy of the services, asks write() for the file only while
// the study lives, and never touches the study after that. write() must read what it
// needs from the study before its task first suspends.

#include <functional>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include "viewmodels/StudyServices.h"

namespace orbalt {

class StudyExport {
public:
    struct Texts {
        QString PickerTitle;  // the save picker's title
        QString BusyText;     // the status while the file is written
    };
    using Write = std::function<QCoro::Task<>(QString path)>;

    StudyExport() = delete;

    // The study's name is the file name the picker suggests.
    static QCoro::Task<> Run(QObject* study, StudyServices services, Texts texts, QString studyName, Write write);
};

}  // namespace orbalt
