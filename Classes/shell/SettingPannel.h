#pragma once

#include <array>

#include "Globals.h"

namespace game {

/// The fan of buttons in every level's top-left corner: level map, sound, music and share.
class SettingPannel : public Layer {
public:
    SettingPannel();

    /// For a level's end: fans the buttons out and makes the level-map button pulse.
    void OpenSettingPanel();

private:
    struct Leaf {
        Button* button = nullptr;
        double delay = 0;
        double stride = 0;  ///< Of each of its four jumps.
    };

    Button* addButton(const std::string& picture, int tag);
    std::array<Leaf, 4> fan() const;
    void applySound();
    void applyMusic(double volume);

    void menuItemFunction(Button& sender);
    void toggleFan();
    void fanOut();
    void foldIn();
    void leaveForMap();
    void shareScreenshot();

    Menu* menu = nullptr;
    Button* setting = nullptr;
    Button* level = nullptr;
    Button* sound = nullptr;
    Button* music = nullptr;
    Button* share = nullptr;
    bool open = false;
};

}  // namespace game
