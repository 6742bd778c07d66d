#pragma once

#include "Globals.h"

namespace game {

class GameApp : public Application {
public:
    void onLaunch(Size window) override;
    void onBackground() override;
    void onForeground() override;

    // Requests to the host, which answers at once or not at all.
    static void MoreApps() { callHost("moreApps"); }
    static void ExitPopUp() { callHost("showExitDialog"); }
    static void ShowShareDailog() { callHost("ShowShareDailog"); }
    static void ShowFullAd() { callHost("showFullAd"); }
};

}  // namespace game
