package org.tidytown;

import java.util.ArrayList;
import java.util.List;

/** A careless host: it lacks moreApps, and its showFullAd fails. */
final class GameActivity {
    static final List<String> requests = new ArrayList<>();

    static void showExitDialog() {
        requests.add("exit");
    }

    static void ShowShareDailog() {
        requests.add("share");
    }

    static void showFullAd() {
        requests.add("ad");
        throw new UnsupportedOperationException("This is meant to be logged, and no more");
    }
}
