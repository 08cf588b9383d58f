// Planted fault, built only with ORBALT_PLANT_FAULTS=ON: under ThreadSanitizer the test must
// fail with the sanitizer's report of a race in an error type's own destructor. The failed
// task's error is freed where it is taken, on the waiting thread, when the exception pointer
// that holds it last lets it go; the worker writes what the destructor writes after it has
// handed the error over. A silent run means such a race in one of the project's error types
// would go unseen too: a suppression that matches the exception pointer's release hides it.

#include <chrono>
#include <exception>
#include <memory>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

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

// Goes with the task's captures on the worker, after the task's end is handed over, and
// writes the mark once the waiter has let the error go.
struct Lingering {
    ~Lingering()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        plantedErrorMark = 3;
    }
};

TEST(PlantedErrorRaceTest, AnErrorsDestructorRacesWithTheWorkersLaterWrite)
{
    auto lingering = std::make_shared<Lingering>();
    HandedFuture<void> failed = Background::Run([lingering] { throw PlantedError(); });
    lingering.reset();
    // The waiter keeps the error as the program's handlers do, then lets it go: the last
    // reference goes through the exception pointer's own release.
    std::exception_ptr error;
    try {
        HandedBack::Wait(failed);
    } catch (const PlantedError&) {
        error = std::current_exception();
    }
    ASSERT_TRUE(error);
    error = nullptr;
    Background::WaitForDone();
    EXPECT_NE(plantedErrorMark, 0);
}

}  // namespace
}  // namespace orbalt
