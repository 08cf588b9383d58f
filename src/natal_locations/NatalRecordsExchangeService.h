#pragma once

#include <memory>
#include <string>

#include <QByteArray>

#include "natal_locations/INatalRecordsExchangeService.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

// Files are read as UTF-8 unless a byte-order mark names another Unicode encoding (UTF-16 or
// UTF-32, either byte order); bytes that are not valid UTF-8 read as U+FFFD. They are written as
// UTF-8 with a byte-order mark, through the file store: a failed export leaves no half file.
class NatalRecordsExchangeService final : public INatalRecordsExchangeService {
public:
    explicit NatalRecordsExchangeService(std::shared_ptr<const ITimeZoneLookup> lookup);

    QCoro::Task<std::vector<NatalRecord>> ImportFromCsvAsync(QString filePath) override;
    QCoro::Task<> ExportToCsvAsync(QString filePath, std::vector<NatalRecord> records) override;

    // The text of a file's bytes, as UTF-8, without its byte-order mark.
    static std::string DecodeText(const QByteArray& bytes);

private:
    std::shared_ptr<const ITimeZoneLookup> lookup_;
};

}  // namespace orbalt
