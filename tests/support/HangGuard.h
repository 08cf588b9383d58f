#pragma once

// Bounded waits for tests that run the event loop until something happens. A wait that never
// ends would only show as the whole test program's timeout, without the test's name; these
// end the program at once with the test and what it waited for, so the failure points at it.
//
//     test::WaitOrAbort([&] { return app.IsInitialized(); }, "the start-up loads");

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <gtest/gtest.h>

namespace orbalt::test {

// Far above any wait of a passing test, also under the sanitizers on a busy two-core machine.
inline constexpr std::chrono::seconds HangLimit{180};

[[noreturn]] inline void AbortHungTest(const char* waitedFor)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr, "\n%s.%s waited %lld s for %s, which never came: the test hangs.\n",
                 test != nullptr ? test->test_suite_name() : "?", test != nullptr ? test->name() : "?",
                 static_cast<long long>(HangLimit.count()), waitedFor);
    std::fflush(stderr);
    std::abort();
}

// Runs the event loop until the condition holds; ends the program if it never does.
template <typename Condition>
void WaitOrAbort(Condition condition, const char* waitedFor, int sliceMs = 20)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > std::chrono::milliseconds(HangLimit).count())
            AbortHungTest(waitedFor);
        QCoreApplication::processEvents(QEventLoop::AllEvents, sliceMs);
    }
}

}  // namespace orbalt::test
