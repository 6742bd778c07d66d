// The native side of org/tidytown/NativeGame.java.

#include <random>

#include "FrameClock.h"
#include "GameApp.h"
#include "JavaHost.h"
#include "org_tidytown_NativeGame.h"
#include "runtime/Runtime.h"

namespace {

using namespace engine;

// Filled in stages: JNI_OnLoad sets the observer, setDirectories the folders, and launch the seed
// just before the Runtime is built from it.
Settings settings;
host::FrameClock frameClock;
/// Null before the first surface. Never destroyed: when the process ends, its context and its thread are long gone.
Runtime* runtime = nullptr;

// The two lengths differ on purpose: the buffer is sized in bytes of modified UTF-8, while
// GetStringUTFRegion counts UTF-16 units. An "é" is one unit but two bytes.
std::filesystem::path pathOf(JNIEnv* java, jobject string) {
    if (!string) throw std::invalid_argument("A directory is null");
    auto* text = static_cast<jstring>(string);
    std::string bytes(java->GetStringUTFLength(text), '\0');
    java->GetStringUTFRegion(text, 0, java->GetStringLength(text), bytes.data());
    return bytes;
}

// Needs a launched runtime. Touches count y from the top and the design from the bottom, hence the
// subtraction: on a surface 800 high with a design 400 high, y = 200 becomes (800 - 200) * 400 /
// 800 = 300.
Point toDesign(float x, float y) {
    const Viewport& surface = runtime->viewport();
    const Size design = runtime->designSize();
    return {x * design.width / surface.width, (surface.height - y) * design.height / surface.height};
}

void launch(int width, int height) {
    if (settings.assetDirectories.empty()) throw std::logic_error("setDirectories must come before the first surface");
    settings.seed = std::random_device()();
    auto launched = std::make_unique<Runtime>(settings, std::make_unique<game::GameApp>());
    launched->surfaceCreated(width, height);
    // Set only after surfaceCreated has succeeded. If it throws, the unique_ptr destroys the new
    // game, `runtime` stays null, and the next surface starts again from the beginning.
    runtime = launched.release();
}

/// No C++ exception may unwind through the virtual machine.
void guarded(JNIEnv* java, const auto& work) {
    try {
        work();
    } catch (const std::exception& problem) {
        // The Java exception is only pending here; Java sees it when the native method returns.
        java->ThrowNew(java->FindClass("java/lang/IllegalStateException"), problem.what());
    }
}

// Calls before the first successful launch are dropped without an error. This check is what lets
// the work use `runtime` without testing it.
void onceLaunched(JNIEnv* java, const auto& work) {
    if (runtime) guarded(java, work);
}

}  // namespace

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    // Keeps the JavaVM and not a JNIEnv, because a JNIEnv belongs to a single thread. callJavaHost
    // asks for the one of the thread it runs on.
    settings.observer = [machine](const Event& event) {
        if (event.kind == Event::Kind::Host) host::callJavaHost(*machine, event.name);
    };
    return JNI_VERSION_1_4;
}

void Java_org_tidytown_NativeGame_setDirectories(JNIEnv* java, jclass, jobjectArray assets, jstring data) {
    guarded(java, [&] {
        settings.dataDirectory = pathOf(java, data);
        // A null array leaves the list empty, and launch then refuses to start.
        settings.assetDirectories.resize(assets ? java->GetArrayLength(assets) : 0);
        for (jsize i = 0; auto& folder : settings.assetDirectories) {
            folder = pathOf(java, java->GetObjectArrayElement(assets, i++));
        }
    });
}

void Java_org_tidytown_NativeGame_surfaceCreated(JNIEnv* java, jclass, jint width, jint height) {
    guarded(java, [&] { runtime ? runtime->surfaceCreated(width, height) : launch(width, height); });
}

void Java_org_tidytown_NativeGame_surfaceChanged(JNIEnv* java, jclass, jint width, jint height) {
    onceLaunched(java, [&] { runtime->setViewport({0, 0, width, height}); });
}

void Java_org_tidytown_NativeGame_drawFrame(JNIEnv* java, jclass, jlong nanoseconds) {
    onceLaunched(java, [&] {
        // However many steps the clock hands out, even none, the frame is drawn once.
        for (int steps = frameClock.takeSteps(std::chrono::nanoseconds(nanoseconds)); steps > 0; --steps) {
            runtime->step();
        }
        runtime->draw();
    });
}

void Java_org_tidytown_NativeGame_touchDown(JNIEnv* java, jclass, jfloat x, jfloat y) {
    onceLaunched(java, [&] { runtime->touchDown(toDesign(x, y)); });
}

void Java_org_tidytown_NativeGame_touchMove(JNIEnv* java, jclass, jfloat x, jfloat y) {
    onceLaunched(java, [&] { runtime->touchMove(toDesign(x, y)); });
}

void Java_org_tidytown_NativeGame_touchUp(JNIEnv* java, jclass, jfloat x, jfloat y) {
    onceLaunched(java, [&] { runtime->touchUp(toDesign(x, y)); });
}

void Java_org_tidytown_NativeGame_backKey(JNIEnv* java, jclass) {
    onceLaunched(java, [] { runtime->backKey(); });
}

void Java_org_tidytown_NativeGame_pause(JNIEnv* java, jclass) {
    onceLaunched(java, [] { runtime->pause(); });
}

void Java_org_tidytown_NativeGame_resume(JNIEnv* java, jclass) {
    onceLaunched(java, [] {
        // A new clock, so that no time measured before the pause goes into the next frame's steps.
        frameClock = {};
        runtime->resume();
    });
}
