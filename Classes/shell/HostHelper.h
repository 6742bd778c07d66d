#pragma once

#include "GameApp.h"

namespace game {

/// What the scenes ask of the host.
class HostHelper {
public:
    /// Where in the data directory the host finds the picture to share. It holds JPEG data, whatever its name says.
    static constexpr const char* kSharedImage = "Image_Save.png";

    static void MoreApps() { GameApp::MoreApps(); }
    static void shareImage() { GameApp::ShowShareDailog(); }
    static void showFullScreenAd() { GameApp::ShowFullAd(); }
};

}  // namespace game
