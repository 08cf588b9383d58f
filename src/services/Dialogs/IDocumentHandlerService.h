#pragma once

// How to use
// ----------
// Opens the online documentation with the system's default handler for web addresses (as a
// document to open, never as a program to run). The address is fixed when the service is built;
// a failure to open it is thrown to the caller, which reports it:
//
//     try { documents->OpenDocumentation(); }
//     catch (...) { ApplicationErrorSink::ReportCurrentException(
//         "The following error occurred while opening the documentation:"); }

namespace orbalt {

class IDocumentHandlerService {
public:
    virtual ~IDocumentHandlerService() = default;

    virtual void OpenDocumentation() = 0;
};

}  // namespace orbalt
