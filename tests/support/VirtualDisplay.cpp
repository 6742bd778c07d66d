/*
 * Runs an Xvfb server, sends it input through xdotool and reads its screen from a file in a
 * temporary folder.
 */
#include "VirtualDisplay.h"

#include <iterator>
#include <sstream>

#include "storage/Files.h"

namespace play {

// Member order matters: the folder must exist before the server starts, and readLine then waits
// for the display number that -displayfd 1 puts on stdout.
VirtualDisplay::VirtualDisplay(int width, int height)
    : width_(width),
      height_(height),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", folder_.path(), "-screen", "0",
               std::to_string(width) + 'x' + std::to_string(height) + "x24"}),
      variable_("DISPLAY=:" + server_.readLine()) {}

void VirtualDisplay::xdotool(const std::string& words) const {
    Words command{variable_, "xdotool"};
    std::istringstream stream(words);
    // Splits at white space only, so quotes do not keep words together.
    command.insert(command.end(), std::istream_iterator<std::string>(stream), {});
    Process tool(command);
    if (tool.finish() != 0) throw std::runtime_error("xdotool " + words + " failed: " + tool.errors());
}

// The server keeps its screen in a file, which ends with the pixels as blue, green, red and a spare byte.
engine::Image VirtualDisplay::screenshot() const {
    const std::string file = engine::readFile(folder_.path() / "Xvfb_screen0").value();
    engine::Image image(width_, height_);
    // Counting back from the end skips whatever precedes the pixels; 800 by 600 take the last
    // 1,920,000 bytes.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data()) + file.size() - 4 * image.pixels.size();
    for (engine::Colour& pixel : image.pixels) {
        pixel = {bytes[2], bytes[1], bytes[0]};
        bytes += 4;
    }
    return image;
}

}  // namespace play
