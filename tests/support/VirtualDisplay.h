#pragma once

#include "Process.h"
#include "graphics/Image.h"

namespace play {

/// An X server of its own, with a real pointer and keyboard and without a window manager.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);

    /// "DISPLAY=:N", for a process that is to show here.
    const std::string& variable() const { return variable_; }
    /// Runs xdotool with these words. Throws std::runtime_error if it fails.
    void xdotool(const std::string& words) const;
    engine::Image screenshot() const;

private:
    int width_;
    int height_;
    TemporaryFolder folder_;
    Process server_;
    std::string variable_;
};

}  // namespace play
