#pragma once

#include <QLocale>

#include "base/Culture.h"
#include "services/Localization/SystemCulture.h"

namespace orbalt::test {

// The cultures the input tests type in: no LANG (the C locale), English (United States) and
// German, whose decimal comma and day-first dates are where typed input goes wrong first.
inline constexpr const char* InputLocales[] = {"C", "en_US", "de_DE"};

// Runs a test in a Qt locale as the program would under that LANG: the engine's culture
// (this thread) and Qt's default locale, both given back at the end.
class LocaleScope {
public:
    explicit LocaleScope(const char* name)
        : previous_(QLocale()), culture_(SystemCulture::FromLocale(QLocale(QString::fromLatin1(name))))
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~LocaleScope() { QLocale::setDefault(previous_); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale previous_;
    CultureScope culture_;
};

}  // namespace orbalt::test
