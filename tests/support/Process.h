#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TemporaryFolder.h"

namespace play {

using Words = std::vector<std::string>;

/// One of our programs, from the build that this one belongs to.
std::filesystem::path program(const std::string& name);

/// Waits in real time, for as long as even a busy machine could need, and says whether the condition came true.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Another program. It does not outlive this object, nor this process.
class Process {
public:
    /// The words are as for env(1): changes to the environment, the program, its arguments.
    explicit Process(Words command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return id_; }
    void writeLine(const std::string& line) const;
    /// Waits for the next line on stdout. Throws std::runtime_error if none comes.
    std::string readLine();
    /// All of stderr so far.
    std::string errors() const;

    bool hasEnded();
    /// Closes stdin and waits for the exit status, which is 128 + N after signal N. Throws if the program stays.
    int finish();
    /// The same after a SIGTERM.
    int terminate();

private:
    TemporaryFolder folder_;
    pid_t id_ = -1;
    int input_ = -1;
    std::size_t outputRead_ = 0;
    std::optional<int> status_;
};

}  // namespace play
