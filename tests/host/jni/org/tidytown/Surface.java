package org.tidytown;

/** The OpenGL ES surface that a phone would give its Java host. */
final class Surface {
    static final int WIDTH = 1366;
    static final int HEIGHT = 768;

    static {
        System.loadLibrary("test_surface");
    }

    /** Makes a new context current, and destroys the old one. */
    static native void renew();

    /** A hash of all pixels. */
    static native long fingerprint();
}
