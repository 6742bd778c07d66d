/*
 * Runs another program as a child process and talks to it by lines of text. Its input is a socket
 * held by this side, while its output and errors go to files in a temporary folder, which are read
 * again from disk whenever they are wanted. hasEnded() is the one place that collects the exit
 * status without blocking, and the waits poll it through eventually().
 */
#include "Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "storage/Files.h"

namespace play {

using namespace std::chrono_literals;

std::filesystem::path program(const std::string& name) {
    // The program must lie in the same folder as the one now running.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

Process::Process(Words command) {
    // env searches PATH for the program and accepts NAME=value words before it.
    command.insert(command.begin(), "/usr/bin/env");
    std::vector<char*> words;
    // These pointers reach into the strings of `command`, which must not change from here until
    // execv().
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    const std::string output = folder_.path() / "stdout";
    const std::string errors = folder_.path() / "stderr";

    // Unlike a pipe, a socket can be written to without a signal when the reader has gone.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (id_ = fork()) < 0) {
        throw std::runtime_error("Cannot start a process");
    }
    if (id_ == 0) {
        // Has the kernel kill the child if the parent dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The socket ends close on exec, but the copy made by dup2() stays open as standard input.
        dup2(ends[0], STDIN_FILENO);
        dup2(creat(output.c_str(), 0600), STDOUT_FILENO);
        dup2(creat(errors.c_str(), 0600), STDERR_FILENO);
        execv(words[0], words.data());
        // Reached only if execv() failed. _exit() leaves alone the exit handlers and buffers
        // copied from the parent.
        _exit(127);
    }
    close(ends[0]);
    input_ = ends[1];
}

Process::~Process() {
    // Closed first, so a program that reads to the end of its input can leave by itself.
    close(input_);
    if (hasEnded()) return;
    kill(id_, SIGTERM);
    if (eventually([this] { return hasEnded(); })) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

void Process::writeLine(const std::string& line) const {
    const std::string bytes = line + '\n';
    send(input_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Process::readLine() {
    std::string unread;
    const auto hasLine = [&] { return unread.find('\n') != std::string::npos; };
    const bool settled = eventually([&] {
        const bool ended = hasEnded();  // Asked first, so that its last words are not missed.
        // The whole file is read each time, and what earlier calls returned is cut off the front.
        unread = engine::readFile(folder_.path() / "stdout").value_or("").substr(outputRead_);
        return ended || hasLine();
    });
    if (!settled || !hasLine()) throw std::runtime_error("No line came. On stderr: " + errors());
    unread.resize(unread.find('\n'));
    // The extra 1 steps over the newline, which is not returned.
    outputRead_ += unread.size() + 1;
    return unread;
}

std::string Process::errors() const {
    return engine::readFile(folder_.path() / "stderr").value_or("");
}

bool Process::hasEnded() {
    // Once a status is stored, waitpid() is not called again, as the id may by then belong to
    // another process. Death by a signal gives 128 plus its number: 143 for SIGTERM, which is 15.
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_.has_value();
}

int Process::finish() {
    // Ends the program's input but keeps the descriptor open for the destructor to close.
    shutdown(input_, SHUT_WR);
    if (!eventually([this] { return hasEnded(); })) throw std::runtime_error("The program does not end");
    return *status_;
}

int Process::terminate() {
    if (!hasEnded()) kill(id_, SIGTERM);
    return finish();
}

}  // namespace play
