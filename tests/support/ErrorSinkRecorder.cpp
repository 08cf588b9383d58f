#include "support/ErrorSinkRecorder.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace orbalt::test {

ErrorSinkRecorder::ErrorSinkRecorder()
{
    // Reports posted before this recorder was made (by an earlier test's save, say) are not
    // this recorder's: they reach the handler they were meant for.
    ProcessEvents();
    previous_ = ApplicationErrorSink::SetHandler([this](const ApplicationError& error) { errors_.push_back(error); });
}

ErrorSinkRecorder::~ErrorSinkRecorder()
{
    // Reports posted before the end still belong to this recorder.
    ProcessEvents();
    ApplicationErrorSink::SetHandler(previous_);
}

const std::vector<ApplicationError>& ErrorSinkRecorder::Errors()
{
    ProcessEvents();
    return errors_;
}

void ProcessEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace orbalt::test
