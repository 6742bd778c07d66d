/*
 * Reads commands from standard input until it ends and writes one line of JSON for each. A bad
 * command does not end the loop, but other exceptions reach the handler around main and end the
 * program with 1.
 */
#include <iostream>

#include "CommandLine.h"
#include "Protocol.h"

int main(int count, char** words) try {
    host::CommandLine line(count, words);
    const host::Playtest::Options options{.data = line.value("--data").value_or(""),
                                          .assets = line.value("--assets").value_or(""),
                                          .seed = line.number("--seed", 0),
                                          .draw = line.flag("--draw")};
    line.finish();
    if (options.data.empty()) throw std::runtime_error("Usage: playtest --data DIR [--assets DIR] [--seed N] [--draw]");

    host::Playtest playtest(options);
    for (std::string command; std::getline(std::cin, command);) {
        // std::endl flushes, so a program at the other end of a pipe can read this answer before
        // it sends its next command.
        std::cout << host::answer(playtest, command, options.draw) << std::endl;
    }
    return 0;
} catch (const std::exception& problem) {
    std::cerr << "playtest: " << problem.what() << '\n';
    return 1;
}
