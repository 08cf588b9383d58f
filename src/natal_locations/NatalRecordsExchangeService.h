#pragma once

#include <memory>
#include <string>

#include <QByteArray>

#include "natal_locations/INatalRecordsExchangeService.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

// Files are read as UTF-8 unless a byte-order mark names another Unicode encoding (UTF-16 or
// UTF-32, either byte order); a file read as UTF-8 that is not valid UTF-8 (a file saved in an
// older single-byte encoding) is refused, naming its first such line, rather than imported
// with its letters turned into replacement characters. Files are written as UTF-8 with a
// byte-order mark, through the file store: a failed export leaves no half file.
class NatalRecordsExchangeService final : public INatalRecordsExchangeService {
public:
    explicit NatalRecordsExchangeService(std::shared_ptr<const ITimeZoneLookup> lookup);

    QCoro::Task<NatalRecordsImport> ImportFromCsvAsync(QString filePath) override;
    QCoro::Task<> ExportToCsvAsync(QString filePath, std::vector<NatalRecord> records) override;

    // The text of a file's bytes, as UTF-8, without its byte-order mark. Bytes read as UTF-8
    // that are not valid UTF-8 raise FormatError "Error parsing CSV at line N: ...".
    static std::string DecodeText(const QByteArray& bytes);

private:
    std::shared_ptr<const ITimeZoneLookup> lookup_;
};

}  // namespace orbalt
