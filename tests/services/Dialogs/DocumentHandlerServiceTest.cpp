/*
 * Tests that DocumentHandlerService passes its address to an opener only when it is an http or
 * https address with a host. The opener is a lambda in each test, so no browser starts, and its
 * return value tells the service whether opening worked.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "services/Dialogs/DocumentHandlerService.h"

namespace orbalt {
namespace {

TEST(DocumentHandlerServiceTest, OpensTheWebAddressWithTheSystemHandler)
{
    QUrl opened;
    DocumentHandlerService documents(QStringLiteral("https://orbalt.example/documentation/orbalt/"), [&](const QUrl& address) {
        opened = address;
        return true;
    });

    documents.OpenDocumentation();

    EXPECT_EQ(opened.scheme(), "https");
    EXPECT_EQ(opened.path(), "/documentation/orbalt/");
}

TEST(DocumentHandlerServiceTest, AnAddressThatIsNoWebPageIsNeverHandedOn)
{
    int opened = 0;
    // Counts its calls and reports success, so the errors expected below cannot come from a failed
    // opening.
    auto opener = [&](const QUrl&) { return ++opened > 0; };

    for (const char* address : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)",
                                "ftp://orbalt.example/doc", "https:///no-host", ""})
        EXPECT_THROW(DocumentHandlerService(address, opener).OpenDocumentation(), InvalidOperationError) << address;
    EXPECT_EQ(opened, 0);
}

TEST(DocumentHandlerServiceTest, PlainHttpIsAWebAddressToo)
{
    QUrl opened;
    DocumentHandlerService("http://orbalt.example/documentation/orbalt/", [&](const QUrl& address) {
        opened = address;
        return true;
    }).OpenDocumentation();

    EXPECT_EQ(opened.host(), "orbalt.example");
}

TEST(DocumentHandlerServiceTest, AFailureToOpenIsThrownToTheCaller)
{
    // The address itself is acceptable, so the error comes from the opener returning false.
    DocumentHandlerService documents("https://example.org/documentation/orbalt/", [](const QUrl&) { return false; });

    EXPECT_THROW(documents.OpenDocumentation(), std::runtime_error);
}

}  // namespace
}  // namespace orbalt
