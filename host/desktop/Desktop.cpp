/*
 * Hosts the game in an SDL window. Each pass of `run` either plays a frame or, while the window is
 * out of sight, rests, and then drains SDL's event queue into the pointer, the runtime or the
 * window. Requests travel the other way: the runtime's observer hands host events to `answer`,
 * which puts dialogs on the stage's overlay. A quit event and the leave dialog both end the loop
 * by setting `leaving_`.
 */
#include "Desktop.h"

#include <SDL_image.h>

#include <cstdlib>
#include <random>
#include <thread>

#include "AssetFolders.h"
#include "Dialog.h"
#include "HostHelper.h"
#include "Letterbox.h"

namespace host {

using namespace engine;

namespace {

constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;
/// A signal does not always wake SDL, so even a minimised game looks up this often.
constexpr int kRestMilliseconds = 1000;

// Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
Video videoOnDisplay() {
    // A driver chosen by the user, for instance through the environment, is respected; an empty
    // choice counts as none.
    if (const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER); !chosen || *chosen == '\0') {
        const bool waylandCanLook = std::getenv("XDG_RUNTIME_DIR") != nullptr;  // Otherwise it complains aloud.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, waylandCanLook ? "x11,wayland,kmsdrm" : "x11,kmsdrm",
                                SDL_HINT_OVERRIDE);
    }
    // The click that gives the window the focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return {};
}

// Hidden, so that a start that fails flashes no window.
GlWindow fittingWindow(const Video& video, bool fullscreen) {
    // Preset to the intended size, in case SDL cannot tell the usable area.
    SDL_Rect room{0, 0, kWindowWidth, kWindowHeight};
    SDL_GetDisplayUsableBounds(0, &room);
    // Takes the smaller of screen and design size: a usable area of 1280 by 720 is taken as it is,
    // while 1920 by 1080 is cut to 1366 by 768.
    const Viewport size = letterbox(std::min(room.w, kWindowWidth), std::min(room.h, kWindowHeight));
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return {video, size.width, size.height, fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags};
}

// An icon that is missing or cannot be decoded is no error; the window keeps its default one.
void setIcon(SDL_Window* window, const std::filesystem::path& file) {
    const Owned<SDL_Surface, SDL_FreeSurface> icon(IMG_Load(file.c_str()));
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

FrameClock::Time now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

}  // namespace

// The order of the members matters. The window needs the video system, and the runtime is built
// once the window's context is current. Destruction runs backwards, so the runtime goes while its
// context still exists.
Desktop::Desktop(const Options& options)
    : video_(videoOnDisplay()),
      window_(fittingWindow(video_, options.fullscreen)),
      runtime_({assetFolders(options.assets), options.data, std::random_device()(),
                [this](const Event& event) {
                    if (event.kind == Event::Kind::Host) answer(event.name);
                }},
               std::make_unique<game::GameApp>()),
      pointer_(window_.handle(), runtime_) {
    runtime_.surfaceCreated(kWindowWidth, kWindowHeight);  // The game always sees 16:9, whatever the window's shape.
    setIcon(window_.handle(), runtime_.assets().find("icon.png"));
    SDL_SetWindowMinimumSize(window_.handle(), kLeastWidth, kLeastHeight);
    SDL_ShowWindow(window_.handle());
    SDL_GL_SetSwapInterval(1);
}

void Desktop::run() {
    while (!leaving_) {
        windowIs(SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN) ? rest() : playFrame();
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
    }
}

void Desktop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: leaving_ = true; break;
        case SDL_MOUSEBUTTONDOWN: pointer_.press(event.button); break;
        case SDL_MOUSEMOTION: pointer_.move(event.motion); break;
        case SDL_MOUSEBUTTONUP: pointer_.release(event.button); break;
        case SDL_KEYDOWN:
            // A held key repeats, and without this check holding F11 would flip the window to and
            // fro.
            if (!event.key.repeat) pressKey(event.key.keysym.sym);
            break;
        case SDL_WINDOWEVENT:
            // The button may be released over another window, and this one would then never hear
            // of it.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointer_.lift();
            break;
        default: break;
    }
}

void Desktop::pressKey(SDL_Keycode key) {
    if (key == SDLK_ESCAPE) {
        runtime_.backKey();
    } else if (key == SDLK_F11) {
        // SDL's desktop fullscreen flag includes the plain fullscreen bit, so this test recognises
        // the mode that is set here.
        SDL_SetWindowFullscreen(window_.handle(), windowIs(SDL_WINDOW_FULLSCREEN) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void Desktop::playFrame() {
    runtime_.resume();
    // On a fast display this can be no step at all, and the same state is drawn again.
    for (int steps = clock_.takeSteps(now()); steps > 0; --steps) runtime_.step();

    int width = 0;
    int height = 0;
    // Asked in pixels, which can outnumber the window's units on a high-density display. Asking
    // every frame also means that a resize needs no handling of its own.
    SDL_GL_GetDrawableSize(window_.handle(), &width, &height);
    runtime_.setViewport(letterbox(width, height));
    runtime_.draw();
    SDL_GL_SwapWindow(window_.handle());
    // Keeps the loop from spinning where the swap does not wait for the display. If the next step
    // is already due, the time is negative and the call returns at once.
    std::this_thread::sleep_for(clock_.nextStep() - now());
}

void Desktop::rest() {
    pointer_.lift();
    runtime_.pause();
    // A fresh clock gives a single step at first, so the game does not try to catch up on the time
    // it was out of sight.
    clock_ = {};
    // Given no event to fill, SDL leaves the one that woke it in the queue, where `run` then finds
    // it.
    SDL_WaitEventTimeout(nullptr, kRestMilliseconds);
}

// There is no advertisement service, so showFullAd is one of the methods that this host does not have.
void Desktop::answer(const std::string& request) {
    Node& overlay = runtime_.stage().overlay();
    // Requests are compared letter for letter, so the odd spellings below must stay as the game
    // sends them.
    if (request == "showExitDialog") {
        overlay.add(Dialog::askToLeave([this] { leaving_ = true; }));
    } else if (request == "ShowShareDailog") {
        overlay.add(Dialog::showSaved(runtime_.dataDirectory() / game::HostHelper::kSharedImage));
    } else if (request == "moreApps") {
        overlay.add(Dialog::sayThanks());
    }
}

}  // namespace host
