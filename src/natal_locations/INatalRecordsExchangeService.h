#pragma once

#include <vector>

#include <QCoro/QCoroTask>
#include <QString>

#include "ephemeris/NatalRecord.h"
#include "natal_locations/NatalRecordsImport.h"

namespace orbalt {

// Natal records to and from CSV files (see NatalRecordsCsv for the form). Every problem ends
// the task with an error whose message the caller shows.
class INatalRecordsExchangeService {
public:
    virtual ~INatalRecordsExchangeService() = default;

    // The records of the file, in file order, each with the time zone of its coordinates, and
    // the count of lines skipped for a blank name. A missing file: FileNotFoundError "The file
    // '<path>' was not found."; a malformed record or text that is not UTF-8: FormatError
    // "Error parsing CSV at line N: ..."; nothing is read then.
    virtual QCoro::Task<NatalRecordsImport> ImportFromCsvAsync(QString filePath) = 0;
    // Writes every record given, in order, replacing the file.
    virtual QCoro::Task<> ExportToCsvAsync(QString filePath, std::vector<NatalRecord> records) = 0;
};

}  // namespace orbalt
