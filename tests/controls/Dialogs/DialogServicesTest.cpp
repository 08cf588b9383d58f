#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPainterPath>
#include <QWidget>

#include "base/Errors.h"
#include "controls/Dialogs/ClipboardService.h"
#include "controls/Dialogs/DocumentHandlerService.h"
#include "controls/Dialogs/FileDialogService.h"
#include "controls/Dialogs/IconHelper.h"

namespace orbalt {
namespace {

TEST(DocumentHandlerService, OpensOnlyWebAddresses)
{
    QList<QUrl> opened;
    auto opener = [&opened](const QUrl& url) {
        opened << url;
        return true;
    };
    DocumentHandlerService("https://orbalt.example/documentation/orbalt/", opener).OpenDocumentation();
    DocumentHandlerService("http://orbalt.example/documentation/orbalt/", opener).OpenDocumentation();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].path().toStdString(), "/documentation/orbalt/");
    for (const char* refused : {"file:///usr/bin/xterm", "/usr/bin/xterm", "javascript:alert(1)",
                                "ftp://orbalt.example/doc", "https:///no-host", ""}) {
        EXPECT_THROW(DocumentHandlerService(QString::fromLatin1(refused), opener).OpenDocumentation(), ArgumentError)
            << refused;
    }
    EXPECT_EQ(opened.size(), 2);
    EXPECT_THROW(DocumentHandlerService("https://orbalt.example/", [](const QUrl&) { return false; }).OpenDocumentation(),
                 std::runtime_error);
}

TEST(ClipboardService, WritesTextOrNothingWithoutAClipboard)
{
    QApplication::clipboard()->setText(QStringLiteral("before"));
    ClipboardService({}).SetText(QStringLiteral("lost"));
    ClipboardService([] { return static_cast<QClipboard*>(nullptr); }).SetText(QStringLiteral("lost"));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "before");
    ClipboardService([] { return QApplication::clipboard(); }).SetText(QStringLiteral("03/15/1980"));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "03/15/1980");
}

TEST(FileDialogService, NoMainWindowIsACancelAndTheFilterNamesTheType)
{
    int shown = 0;
    FileDialogService::PickerRequest seen;
    auto runner = [&](QWidget*, const FileDialogService::PickerRequest& request) {
        ++shown;
        seen = request;
        return QStringLiteral("/tmp/w.orbalt");
    };
    EXPECT_EQ(FileDialogService([] { return static_cast<QWidget*>(nullptr); }, runner)
                  .ShowOpenFileDialog("Open Workspace", "Orbalt Workspace Files", {"*.orbalt"}),
              QString());
    EXPECT_EQ(shown, 0);
    QWidget window;
    FileDialogService service([&window] { return &window; }, runner);
    EXPECT_EQ(service.ShowSaveFileDialog("Export Events", "Mars.csv", ".csv", "CSV Files", {"*.csv"}).toStdString(),
              "/tmp/w.orbalt");
    EXPECT_TRUE(seen.Save);
    EXPECT_EQ(seen.Filter.toStdString(), "CSV Files (*.csv)");
    EXPECT_EQ(seen.SuggestedFileName.toStdString(), "Mars.csv");
    EXPECT_EQ(FileDialogService::FilterOf(QString(), {"*.csv"}).toStdString(), "(*.csv)");
}

TEST(IconHelper, ScalesTheGeometryIntoTheIconCentred)
{
    QPainterPath tall;
    tall.addRect(QRectF(0, 0, 10, 20));
    const QImage image = IconHelper::Render(tall, 0.1, Qt::black).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // 14.4 x 28.8 pixels centred: 8.8 free at each side, 1.6 above and below.
    EXPECT_EQ(qAlpha(image.pixel(16, 16)), 255);
    EXPECT_EQ(qAlpha(image.pixel(7, 16)), 0);
    EXPECT_EQ(qAlpha(image.pixel(24, 16)), 0);
    EXPECT_EQ(qAlpha(image.pixel(10, 16)), 255);
    EXPECT_EQ(qAlpha(image.pixel(16, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(16, 2)), 255);
    const QImage full = IconHelper::Render(tall, 0.0, Qt::black).toImage();
    EXPECT_EQ(qAlpha(full.pixel(16, 0)), 255);
    EXPECT_TRUE(IconHelper::Render(QPainterPath(), 0.1, Qt::black).isNull());
    EXPECT_TRUE(IconHelper::CreateWindowIconFromStreamGeometry(QStringLiteral("NoSuchGeometry"), 0.1).isNull());
    EXPECT_FALSE(IconHelper::CreateWindowIconFromStreamGeometry(QStringLiteral("QuestionDialogGeometry"), 0.1).isNull());
}

}  // namespace
}  // namespace orbalt
