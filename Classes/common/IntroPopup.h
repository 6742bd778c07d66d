#pragma once

#include <span>

#include "Globals.h"

namespace game {

struct InfoText {
    struct Setting {
        int size;
        int width;
        Point offset;  ///< From the centre of the speech panel.
        double start;
        double hold;
    };

    const char* words;
    Setting setting;
};

/// The guide who opens each level with a few words, over the dimmed scene, and the button that skips them.
class IntroPopup : public Layer {
public:
    static constexpr int kZ = 50;

    /// `SetTouch` is called once, as the popup starts to leave.
    static IntroPopup* addTo(Layer& scene, std::span<const InfoText> texts, std::function<void()> SetTouch);

    IntroPopup(std::span<const InfoText> texts, std::function<void()> SetTouch);

    /// For the scene to call at the end of every touch.
    void trySkip(Point touch);

    /// The dimming has lifted, 1.1 s after `SetTouch`.
    bool isGone() const { return DimOverlay->opacity() == 0; }
    Sprite* dimOverlay() const { return DimOverlay; }

private:
    void buildCharacter();
    void buildSpeech(std::span<const InfoText> texts);
    void flySkipButton(double toX);
    void leave();

    std::function<void()> onLeaving;
    Sprite* DimOverlay = nullptr;
    Sprite* character = nullptr;
    Sprite* mouth = nullptr;
    Sprite* speechPanel = nullptr;
    Sprite* SkipButton = nullptr;
    std::vector<Label*> lines;
};

}  // namespace game
