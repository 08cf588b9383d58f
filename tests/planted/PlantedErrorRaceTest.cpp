// Planted fault, built only with ORBALT_PLANT_FAULTS=ON: under ThreadSanitizer the test must
// fail with the sanitizer's report of a race in an error type's own destructor, run by the
// worker that let go of the failed task's error last. A silent run means such a race in one
// of the project's error types would go unseen too. While .ci/tsan.supp still hides the
// release of an exception's last reference, the run is silent: this shows what those lines
// hide, and fails once they go.

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include <QFuture>

#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"

namespace orbalt {
namespace {

int plantedErrorMark = 0;

// An error whose destructor writes shared state without a lock.
class PlantedError : public std::runtime_error {
public:
    PlantedError() : std::runtime_error("planted") {}
    ~PlantedError() override { plantedErrorMark = 2; }
};

// Keeps the worker from letting go of the task until the waiter has done with the error, so
// that the worker frees it: the task's captures go before its promise.
struct Lingering {
    ~Lingering() { std::this_thread::sleep_for(std::chrono::milliseconds(200)); }
};

// The waiter writes the mark after it has dropped every reference to the error; the worker's
// last release then runs the destructor, which writes the mark too: nothing orders the two.
TEST(PlantedErrorRaceTest, AnErrorsDestructorRacesWithTheWaitersLaterWrite)
{
    auto lingering = std::make_shared<Lingering>();
    QFuture<void> failed = Background::Run([lingering] { throw PlantedError(); });
    lingering.reset();
    EXPECT_THROW(HandedBack::Wait(failed), PlantedError);
    failed = QFuture<void>();
    plantedErrorMark = 1;
    Background::WaitForDone();
    EXPECT_EQ(plantedErrorMark, 2);
}

}  // namespace
}  // namespace orbalt
