/*
 * Runs actions and timers on a node frame by frame and checks on which frame each effect falls, at
 * 60 frames a second. A mark notes the frame it is reached on, and a Witness logs its start as
 * plus and its stop as minus, so a whole run can be compared as a short list or string. The tests
 * cover exact timing, stopping and removal from within a callback, pausing, and timers that live
 * apart from actions.
 */
#include "Bench.h"

namespace play {
namespace {

/// Writes down its starts and stops.
class Witness : public TimedStep {
public:
    Witness(std::string& log, char name, double seconds) : TimedStep(seconds), log_(&log), name_(name) {}

    void onActionStart(Node& target) override {
        TimedStep::onActionStart(target);
        *log_ += {'+', name_};
    }

    // Called on a natural end as well as on an early stop, so every start that was logged should
    // get its minus.
    void stop() override { *log_ += {'-', name_}; }

private:
    // A pointer, so that copies of the step, such as those made by repeat, write to the same log.
    std::string* log_;
    char name_;
};

class Actions : public RunningBench {
protected:
    Action mark() {
        return call([this] { marks.push_back(std::lround(game->time() * 60)); });
    }

    Node* node = layer->add(std::make_unique<Node>());
    std::vector<long> marks;  ///< Frame numbers.
    std::string log;

    // The game must go first: actions still running may write to log when they are stopped, and
    // log is destroyed before the base class's members.
    void TearDown() override { game.reset(); }
};

TEST_F(Actions, LongSequencesDoNotDrift) {
    // One round takes 0.035 seconds, or 2.1 frames, so 10,000 rounds end at frame 21,000. Rounding
    // each step to whole frames would miss that by far.
    node->run(repeat(10'000, wait(0.01), appear(), moveBy({1, 0}, 0.025)), mark(), vanish(), mark());
    runFrames(21'010);
    EXPECT_THAT(marks, ElementsAre(21'000, 21'000));
    EXPECT_THAT(node->position(), IsAt(10'000, 0));
}

TEST_F(Actions, EndlessRepeatStandsBehindADelayAndCountsAsOneAction) {
    node->run(wait(1), forever(mark(), wait(0.5)));
    node->run(forever(appear()));
    EXPECT_EQ(node->actionCount(), 2);
    runFrames(125);
    EXPECT_THAT(marks, ElementsAre(60, 90, 120));
    EXPECT_EQ(node->actionCount(), 2);
}

TEST_F(Actions, FadeReachesItsValueExactlyAndNoSooner) {
    node->setOpacity(250);
    node->run(fadeTo(255, 1), fadeTo(252, 1));
    // After 59 of 60 frames the value is about 254.92 and shows as 254. On the way down 252.05
    // shows as 253, so the target is not shown early either way.
    runFrames(59);
    EXPECT_EQ(node->opacity(), 254);
    runFrames(1);
    EXPECT_EQ(node->opacity(), 255);
    runFrames(59);
    EXPECT_EQ(node->opacity(), 253);
    runFrames(1);
    EXPECT_EQ(node->opacity(), 252);
    EXPECT_TRUE(node->isIdle());
}

TEST_F(Actions, HopsRideOnMovesOnEachOtherAndOnAFinger) {
    node->run(jumpTo({100, 0}, 20, 1));
    runFrames(30);
    EXPECT_THAT(node->position(), IsAt(50, 20));
    runFrames(30);

    node->run(hop(40, 1));
    // Starts while the first hop is in the air. Both must take back just their own height, so the
    // node lands where it stood.
    node->run(wait(0.2), hop(10, 0.5));
    runFrames(60);
    EXPECT_THAT(node->position(), IsAt(100, 0));

    node->run(hop(40, 1));
    runFrames(20);
    // Moves the node in mid-hop, as a finger would; the rest of the hop must not pull it off the
    // new place.
    node->place({300, 300});
    runFrames(40);
    EXPECT_THAT(node->position(), IsAt(300, 300));
}

TEST(Easings, RunFromZeroToOneWithoutAJump) {
    for (const Easing easing : {backOut, backInOut, bounceInOut}) {
        EXPECT_NEAR(easing(0), 0, 1e-9);
        EXPECT_NEAR(easing(1), 1, 1e-9);
        // Steps of a thousandth may change the result by less than a hundredth, which a jump
        // between two pieces of the curve would exceed.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(easing(i / 1000.0), easing((i + 1) / 1000.0), 0.01) << i;
    }
    EXPECT_GT(backOut(0.6), 1.05);
    EXPECT_LT(backInOut(0.2), -0.05);
}

TEST_F(Actions, StoppingStopsOnlyThePartsThatHaveStarted) {
    node->run(Witness(log, 'a', 0.1), together(Witness(log, 'b', 0.1), repeat(9, Witness(log, 'c', 0.2))),
              Witness(log, 'd', 1));
    // At frame 20 the second c is running, from 0.3 to 0.5 seconds. Only it gets a minus from the
    // stop; d and the later repeats never began.
    runFrames(20);
    node->stopActions();
    runFrames(200);
    EXPECT_EQ(log, "+a-a+b+c-b-c+c-c");
}

TEST_F(Actions, CallbackMayStopItsOwnNodeAndStartAnew) {
    const auto restart = [&] {
        node->stopActions();
        node->run(wait(0.5), mark());
    };
    // The restart comes at frame 30, so its own mark falls on 60. The marks after the call and in
    // the sibling sequence were due at 30 and must be dropped.
    node->run(together(Witness(log, 'a', 9), sequence(wait(0.5), call(restart), mark()), sequence(wait(0.5), mark())));
    runFrames(100);
    EXPECT_EQ(log, "+a-a");
    EXPECT_THAT(marks, ElementsAre(60));
}

TEST_F(Actions, CallbackMayRemoveItsOwnNode) {
    Node* child = node->add(std::make_unique<Node>());
    // The parent removes itself at 0.1 seconds, just when the child's mark is due. The child's
    // running step is stopped and neither mark is made.
    node->run(forever(wait(0.1), together(removeSelf(), moveBy({1, 1}, 1)), mark()));
    child->run(Witness(log, 'a', 9));
    child->run(wait(0.1), mark());
    runFrames(30);
    EXPECT_EQ(log, "+a-a");
    EXPECT_THAT(marks, IsEmpty());
}

TEST_F(Actions, PauseHoldsWhatIsRunningButNotWhatComesLater) {
    node->run(wait(1), mark());
    runFrames(30);
    node->pause();
    // Started during the pause, so it runs at once and marks frame 60. The first action has 30
    // frames left when resumed at 130, and marks 160.
    node->run(wait(0.5), mark());
    runFrames(100);
    node->resume();
    runFrames(100);
    EXPECT_THAT(marks, ElementsAre(60, 160));
}

TEST_F(Actions, PendingTimerKeepsItsTimeAndOutlastsStoppedActions) {
    layer->once(1, &Probe::tick);
    runFrames(30);
    // Asking again for a pending timer neither restarts it nor adds a second one: the single tick
    // still comes at frame 60.
    layer->once(1, &Probe::tick);
    layer->stopActions();
    EXPECT_TRUE(layer->isIdle());
    runFrames(30);
    EXPECT_EQ(layer->ticks, 1);

    layer->once(1, &Probe::tick);
    layer->cancel(&Probe::tick);
    runFrames(200);
    EXPECT_EQ(layer->ticks, 1);
}

TEST_F(Actions, RepeatingTimerKeepsToItsSchedule) {
    layer->every(0.3, &Probe::tick, {.first = 1, .times = 20});
    // Ticks come at frame 60 and then every 18 frames, which puts the 19th at 384 and the 20th,
    // the last, at 402.
    runFrames(401);
    EXPECT_EQ(layer->ticks, 19);
    runFrames(600);
    EXPECT_EQ(layer->ticks, 20);

    layer->every(kFrameSeconds, &Probe::tick);
    runFrames(1000);
    EXPECT_EQ(layer->ticks, 1020);
}

}  // namespace
}  // namespace play
