#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace orbalt {

// A time-zone boundary file that is missing, cut short or otherwise unreadable. The
// message names the file and the command that fetches it again, so that the user (or the
// developer) knows what to do; the lookup never answers from a file in such a state.
class TimeZoneDataError : public std::runtime_error {
public:
    TimeZoneDataError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error("The time-zone boundary file \"" + file.string() + "\" " + problem +
                             ". Run scripts/setup to fetch the time-zone data again."),
          file_(file),
          problem_(problem)
    {
    }

    const std::filesystem::path& File() const noexcept { return file_; }
    // What is wrong with the file ("is missing", "cannot be read"...).
    const std::string& Problem() const noexcept { return problem_; }

private:
    std::filesystem::path file_;
    std::string problem_;
};

}  // namespace orbalt
