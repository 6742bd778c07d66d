package org.tidytown;

/**
 * The game, for a Java host. Make every call on the thread that has the OpenGL ES 2 context. Until the first surface
 * is there, frames, touches, the back key, pause and resume are ignored.
 *
 * <p>The game asks for services through the static methods {@code moreApps}, {@code showExitDialog},
 * {@code ShowShareDailog} and {@code showFullAd} of the host's class {@code org.tidytown.GameActivity}. They take no
 * arguments, return nothing, return promptly and do not call back; any may be left out. The picture to share is JPEG
 * data in the file Image_Save.png of the data directory.
 */
public final class NativeGame {
    static {
        System.loadLibrary("tidytown");
    }

    private NativeGame() {}

    /** Before the first surface: where the pictures, sounds and fonts are, and where progress is kept. */
    public static native void setDirectories(String[] assets, String data);

    /**
     * The first surface launches the game; on a later one it carries on.
     *
     * @throws IllegalStateException if the assets are not there or the context is of no use
     */
    public static native void surfaceCreated(int width, int height);

    public static native void surfaceChanged(int width, int height);

    /** Brings the game up to a time such as {@link System#nanoTime} gives, and draws it. */
    public static native void drawFrame(long nanoseconds);

    // The first finger, in pixels from the surface's top left.
    public static native void touchDown(float x, float y);
    public static native void touchMove(float x, float y);
    public static native void touchUp(float x, float y);

    public static native void backKey();

    public static native void pause();
    public static native void resume();
}
