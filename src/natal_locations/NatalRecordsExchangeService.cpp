#include "natal_locations/NatalRecordsExchangeService.h"

#include <QFileInfo>
#include <QStringDecoder>

#include "natal_locations/FileNotFoundError.h"
#include "natal_locations/NatalRecordsCsv.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/Background.h"

namespace orbalt {

namespace {

constexpr char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

NatalRecordsExchangeService::NatalRecordsExchangeService(std::shared_ptr<const ITimeZoneLookup> lookup)
    : lookup_(std::move(lookup))
{
}

std::string NatalRecordsExchangeService::DecodeText(const QByteArray& bytes)
{
    const auto marked = QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8) {
        // The decoder drops the byte-order mark it was chosen by.
        QStringDecoder decoder(*marked);
        const QString text = decoder.decode(bytes);
        return text.toStdString();
    }
    QByteArrayView view(bytes);
    if (view.startsWith(Utf8ByteOrderMark))
        view = view.sliced(3);
    // Through QString, so that every invalid sequence becomes U+FFFD.
    return QString::fromUtf8(view).toStdString();
}

QCoro::Task<std::vector<NatalRecord>> NatalRecordsExchangeService::ImportFromCsvAsync(QString filePath)
{
    const std::string shownPath = filePath.toStdString();
    if (!QFileInfo(filePath).isFile())
        throw FileNotFoundError("The file '" + shownPath + "' was not found.", shownPath);
    const std::optional<QByteArray> bytes = co_await FileStore::ReadAllAsync(filePath);
    if (!bytes)
        throw FileNotFoundError("The file '" + shownPath + "' was not found.", shownPath);
    // Reading the records looks up a time zone for each: off the UI thread.
    auto parse = [text = DecodeText(*bytes), lookup = lookup_] { return NatalRecordsCsv::ParseCsvText(text, *lookup); };
    std::vector<NatalRecord> records = co_await Background::Run(parse);
    co_return records;
}

QCoro::Task<> NatalRecordsExchangeService::ExportToCsvAsync(QString filePath, std::vector<NatalRecord> records)
{
    QByteArray content(Utf8ByteOrderMark);
    content += QByteArray::fromStdString(NatalRecordsCsv::FormatCsvText(records));
    co_await FileStore::WriteAllAsync(filePath, content);
}

}  // namespace orbalt
