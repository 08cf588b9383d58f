/*
 * Moves natal records between CSV files and memory, leaving the CSV grammar to NatalRecordsCsv and
 * the disk to FileStore. An import reads the bytes, turns them into UTF-8 text, and only then
 * parses that text in the background with the shared time zone lookup. An export builds the whole
 * content in memory before it hands it over for writing.
 */
#include "natal_locations/NatalRecordsExchangeService.h"

#include <QFileInfo>
#include <QStringDecoder>

#include "base/Errors.h"
#include "base/Json/Utf8.h"
#include "natal_locations/FileNotFoundError.h"
#include "natal_locations/NatalRecordsCsv.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"

namespace orbalt {

namespace {

constexpr char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";

// The line (from 1, lines ending at CR LF, LF or a lone CR) of the first byte that is not part
// of a well-formed UTF-8 character; none when all are.
std::optional<int> FirstLineNotUtf8(QByteArrayView text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto size = static_cast<std::size_t>(text.size());
    int line = 1;
    for (std::size_t at = 0; at < size;) {
        // A CR followed by an LF is passed over, so the pair counts once, at its LF. Counting
        // before decoding cannot misplace an error, since both are valid characters themselves: in
        // "a\r\nb\xFF" the LF raises the line to 2, where 0xFF is then reported.
        if (bytes[at] == '\n' || (bytes[at] == '\r' && (at + 1 == size || bytes[at + 1] != '\n')))
            ++line;
        char32_t character = 0;
        const std::size_t length = Utf8::Decode(bytes + at, size - at, character);
        if (length == 0)
            return line;
        at += length;
    }
    return std::nullopt;
}

}  // namespace

NatalRecordsExchangeService::NatalRecordsExchangeService(std::shared_ptr<const ITimeZoneLookup> lookup)
    : lookup_(std::move(lookup))
{
}

std::string NatalRecordsExchangeService::DecodeText(const QByteArray& bytes)
{
    // Bytes without a mark give no encoding and go on to the UTF-8 check below.
    const auto marked = QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8) {
        // The decoder drops the byte-order mark it was chosen by.
        QStringDecoder decoder(*marked);
        const QString text = decoder.decode(bytes);
        return text.toStdString();
    }
    QByteArrayView view(bytes);
    // The mark goes before the check and the copy, or it would become part of the first field's
    // text.
    if (view.startsWith(Utf8ByteOrderMark))
        view = view.sliced(3);
    if (const auto line = FirstLineNotUtf8(view))
        throw FormatError("Error parsing CSV at line " + std::to_string(*line) +
                          ": The text is not UTF-8. Save the file as UTF-8 and import it again.");
    return std::string(view.data(), static_cast<std::size_t>(view.size()));
}

QCoro::Task<NatalRecordsImport> NatalRecordsExchangeService::ImportFromCsvAsync(QString filePath)
{
    const std::string shownPath = filePath.toStdString();
    // A folder fails this test too and gets the same error.
    if (!QFileInfo(filePath).isFile())
        throw FileNotFoundError("The file '" + shownPath + "' was not found.", shownPath);
    const std::optional<QByteArray> bytes = co_await FileStore::ReadAllAsync(filePath);
    if (!bytes)
        throw FileNotFoundError("The file '" + shownPath + "' was not found.", shownPath);
    // Reading the records looks up a time zone for each: off the UI thread.
    auto parse = [text = DecodeText(*bytes), lookup = lookup_] { return NatalRecordsCsv::ParseCsvText(text, *lookup); };
    // The text was decoded in the lambda's capture, so a FormatError about the encoding is raised
    // before any work is queued. The lambda owns that text and a share of the lookup, and so needs
    // nothing of this object while it runs.
    QCoro::Task<NatalRecordsImport> parsing = HandedBack::Await(Background::Run(parse));
    NatalRecordsImport import = co_await std::move(parsing);
    co_return import;
}

QCoro::Task<> NatalRecordsExchangeService::ExportToCsvAsync(QString filePath, std::vector<NatalRecord> records)
{
    // With this mark in front, an exported file that is imported again takes the UTF-8 path of
    // DecodeText, which strips it.
    QByteArray content(Utf8ByteOrderMark);
    content += QByteArray::fromStdString(NatalRecordsCsv::FormatCsvText(records));
    co_await FileStore::WriteAllAsync(filePath, content);
}

}  // namespace orbalt
