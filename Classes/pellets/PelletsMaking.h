/*
 * Declares a scene that keeps no step of its own: it passes touches to the intro, the next button
 * and the shredder, and acts on their callbacks.
 */
#pragma once

#include "IntroPopup.h"
#include "LevelFrame.h"
#include "NextButton.h"
#include "Shredder.h"

namespace game {

/// Level 7, first scene: shred the green waste into chips.
class PelletsMaking : public Layer {
public:
    static std::unique_ptr<Scene> scene() { return Scene::of<PelletsMaking>("PelletsMaking"); }

    PelletsMaking();

private:
    void SetTouch();
    void MoveToNext();

    void touchBegan(Point touch) override;
    void touchMoved(Point touch) override;
    void touchEnded(Point touch) override;

    LevelFrame frame{*this, 7};
    IntroPopup* intro = nullptr;
    NextButton* nextButton = nullptr;
    Shredder* shredder = nullptr;
};

}  // namespace game
