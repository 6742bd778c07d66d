package org.tidytown;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/** One visit to the game, since a process launches it only once. Takes the asset and the data directory. */
final class JavaHostTest {
    private static final long FRAME = 1_000_000_000L / 30;
    private static long now = 0;

    public static void main(String[] arguments) throws IOException {
        Path data = Files.createDirectories(Path.of(arguments[1]));
        Files.writeString(data.resolve("progress.txt"), "LevelScreenAd=true\n");
        Files.deleteIfExists(data.resolve("Image_Save.png"));

        Surface.renew();
        refusesToLaunchWithoutAssets(data);
        NativeGame.setDirectories(new String[] {arguments[0] + "/Resources", arguments[0] + "/fonts"}, data.toString());
        NativeGame.surfaceCreated(Surface.WIDTH, Surface.HEIGHT);

        standsStillInTheBackground();
        carriesOnOnANewSurface();
        outlivesTheHostsFaults();
        dragsTheMap();
        sharesAPicture(data);
    }

    private static void refusesToLaunchWithoutAssets(Path data) {
        NativeGame.setDirectories(new String[] {"/no/such/folder"}, data.toString());
        try {
            NativeGame.surfaceCreated(Surface.WIDTH, Surface.HEIGHT);
            check(false, "a launch without assets throws");
        } catch (IllegalStateException refusal) {
            check(refusal.getMessage().contains("/no/such/folder"), "the refusal names the folder");
        }
        tap(10, 10);
        NativeGame.backKey();
    }

    private static void standsStillInTheBackground() {
        play(1);
        NativeGame.pause();
        play(2);
        NativeGame.resume();
        play(0.3);
        NativeGame.backKey();
        expectRequests("the splash is still there");
        play(0.4);
        NativeGame.backKey();
        expectRequests("the title follows after 1.5 s in the foreground", "exit");
    }

    private static void carriesOnOnANewSurface() {
        long before = Surface.fingerprint();
        Surface.renew();
        NativeGame.surfaceCreated(Surface.WIDTH, Surface.HEIGHT);
        NativeGame.drawFrame(now);
        check(Surface.fingerprint() == before, "the new surface shows what the old one did");
        play(0.2);
        check(Surface.fingerprint() != before, "the title moves on");
    }

    private static void outlivesTheHostsFaults() {
        tap(1327, 37); // More
        play(0.6);
        expectRequests("a missing method is passed over");
        tap(828, 379); // Play
        play(4.9);
        expectRequests("the map asks for an advertisement", "ad");
    }

    private static void dragsTheMap() {
        long before = Surface.fingerprint();
        drag(1200, 300);
        NativeGame.drawFrame(now);
        check(Surface.fingerprint() != before, "the map follows the finger, though no time has passed");
        drag(300, 1300);
    }

    private static void sharesAPicture(Path data) {
        tap(450, 480); // The road
        play(1.2);
        tap(83, 74); // The cog
        play(1.1);
        tap(431, 74); // The camera
        expectRequests("the level's panel shares", "share");
        check(Files.exists(data.resolve("Image_Save.png")), "the picture is in the data directory");
    }

    /** At half the game's rate, which must not slow it. */
    private static void play(double seconds) {
        for (long end = now + (long) (seconds * 1e9); now < end; ) NativeGame.drawFrame(now += FRAME);
    }

    private static void tap(float x, float y) {
        NativeGame.touchDown(x, y);
        NativeGame.touchUp(x, y);
    }

    private static void drag(float fromX, float toX) {
        NativeGame.touchDown(fromX, 400);
        NativeGame.touchMove(toX, 400);
        NativeGame.touchUp(toX, 400);
    }

    private static void expectRequests(String what, String... expected) {
        check(GameActivity.requests.equals(List.of(expected)), what + ", but the host got " + GameActivity.requests);
        GameActivity.requests.clear();
    }

    private static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError("Expected: " + what);
    }
}
