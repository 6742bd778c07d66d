/*
 * Runs the level as a chain of stages, with `step` as the state that the touch handlers,
 * ToolComplet() and SetHand() switch on. A handler that ends a stage sets `step` first and then
 * schedules one of those late calls, so the call acts for the new stage. Litter and toys share one
 * dragging mechanism, made up of the Item lists, `held` and `idleTicks`. Tools, board and puzzle
 * keep their own state and get the touches passed on to them.
 */
#include "ClassRoomClean.h"

#include <numeric>

namespace game {
namespace {

constexpr InfoText kIntro[] = {
    {"Daily school cleaning for students is a good lesson in social responsibility.",
     {.size = 35, .width = 400, .offset = {30, 20}, .start = 0.5, .hold = 4.9}},
    {"Being citizen of country, develop good cleaning habits for classrooms and the canteen every day, simply leave "
     "all unnecessary garbage in a dustbin, put all items on proper place and clean the mess.",
     {.size = 27, .width = 550, .offset = {30, 10}, .start = 5.8, .hold = 11.3}},
};

// Entry n - 1 is piece n: buildWaste() takes the picture number and the depth from the position
// here, and hintWaste() has cases for particular numbers, so moving an entry affects both.
constexpr Point kWaste[] = {
    {402.73, 422.34}, {434.66, 234.19}, {875.98, 493.76}, {218.06, 171.29}, {159.05, 107.41}, {23.35, 324.5},
    {589.5, 179.23},  {38.75, 288.59},  {204.93, 323.04}, {244.33, 523.19}, {118.68, 271.65}, {591.44, 226.65},
    {338.36, 237.68}, {660.83, 172.26}, {802.05, 319.07}, {542.48, 459.31}, {724.71, 269.62}, {483.14, 278.13},
};

constexpr struct {
    const char* picture;
    Point home;
    Point slot;  ///< In the toy box.
} kToys[] = {
    {"classroom_toy_Football.png", {131.16, 357.98}, {702.66, 405.4}},
    {"classroom_toy_Hanoi_tower.png", {497.57, 431.34}, {752.6, 415.37}},
    {"classroom_toy_Latoo.png", {676.24, 126.87}, {655.32, 424.37}},
};

constexpr Point kDustbin{73.12, 443.83};
constexpr Point kBinMouth{74, 465};
constexpr Point kBinBottom{74, 372.41};
constexpr Point kToyBox{712.71, 390.89};
constexpr Point kBelow{0, -30};  ///< Where the hand stands to have its fingertip on a thing.

// The tags of the chair and the clock once the hand points at them. A tap does nothing before.
constexpr int kChairArmed = 1;
constexpr int kClockArmed = 2;

}  // namespace

// Stains are built before the furniture and scribble and webs after it, because the order of
// adding decides what covers what. The Item lists are filled here and don't grow later, which
// keeps `held` valid, since it points into them.
ClassRoomClean::ClassRoomClean() {
    buildRoom();
    tools.buildStains();
    buildFurniture();
    tools.buildScribbleAndWebs();
    clock = addSprite("classroom_Broken.png", {723.09, 684.91});
    // scribbleBox() reads through a pointer that buildScribbleAndWebs() sets, so this has to stay
    // after that call.
    board.buildLedge(*this, tools.scribbleBox());
    buildDustbin();
    buildToys();
    buildWaste();
    hand = HintHand::addTo(*this, /*z*/ 800);
    tools.buildTray();
    puzzle = ClockPuzzle::addTo(*this, [this] { once(1, &ClassRoomClean::ToolComplet); });
    intro = IntroPopup::addTo(*this, kIntro, [this] { SetTouch(); });
}

// The wall is not widened like other levels' backgrounds, since the board's mask has to match it. Two more pictures
// fill the sides.
void ClassRoomClean::buildRoom() {
    const Sprite* wall = addSprite("classroom_Bg.png", kCentre);
    addSprite("class_iphone5bg.png", {470.06, 406.7}, {.z = -100, .scale = 1.28});
    addSprite("ClassRoom_part.png", {845.55, 383.92}, {.z = -100, .anchor = {1, 0.5}});
    board.buildSlate(*this, *wall);
}

void ClassRoomClean::buildFurniture() {
    addSprite("classroom_1stTables.png", {423.15, 180.29});
    chair = addSprite("classroom_Char.png", {418.13, 130}, {.rotation = 90});
    addSprite("classroom_2ndTables.png", {427.69, -35});
    addSprite("Board_bord.png", {406.62, 631.49});
    addSprite("classroom_StickyBoard.png", {60.64, 631});
    addSprite("classroom_Table.png", {402.73, 360.98});
    addSprite("classroom_Pen_Holder.png", {300.26, 452.34});
}

void ClassRoomClean::buildDustbin() {
    binShadow = addSprite("classroom_dustbinShadow.png", {71.66, 400.86});
    binBack = addSprite("classroom_dustbinBack.png", kDustbin);
    binFront = addSprite("classroom_dustbinFront.png", {72.15, 404.35}, {.z = 3});
}

void ClassRoomClean::buildToys() {
    constexpr int z = 4;
    addSprite("classroom_toy_Box_Back.png", kToyBox);
    for (int n = 1; n <= std::ssize(kToys); ++n) {
        const auto& toy = kToys[n - 1];
        toys.push_back({addSprite(toy.picture, toy.home, {.z = z}), n, toy.home, z});
    }
    turtle = addSprite("classroom_toy_Turtle.png", {726.66, 409.86}, {.z = z});
    addSprite("classroom_toy_monkey.png", {684.67, 409.86}, {.z = z});
    // A boxed toy goes to z 5, behind this front and before the turtle and the monkey at z 4.
    addSprite("classroom_toy_Box_Front.png", kToyBox, {.z = 6});
}

void ClassRoomClean::buildWaste() {
    for (int n = 1; n <= std::ssize(kWaste); ++n) {
        const Point home = kWaste[n - 1];
        waste.push_back({addSprite(numbered("classroom_waste%d.png", n), home, {.z = n}), n, home, /*z*/ n});
    }
}

void ClassRoomClean::SetTouch() {
    step = Step::Waste;
    for (const Item& piece : waste) piece.sprite->run(wait(1.1), HighlightPulse());
    waste.front().sprite->run(wait(1.1), VoiceOver("Step_2_1.mp3", 1.83));
    // `idleTicks` starts at 40, so this call counts to 41 and shows the hint at once. If a piece
    // has been lifted in the meantime, lift() has set the count to 0, and the call brings it no
    // further than 1.
    once(1.1, &ClassRoomClean::SetHand);
}

// Touches.

void ClassRoomClean::touchBegan(Point touch) {
    switch (step) {
        case Step::Waste: return pickWaste(touch);
        case Step::Toys: return pickToy(touch);
        case Step::Tools: return tools.pick(touch);
        case Step::Board: return pressBoard(touch);
        case Step::Puzzle: return pressPuzzle(touch);
        default: return;
    }
}

void ClassRoomClean::touchMoved(Point touch) {
    switch (step) {
        case Step::Waste: return carryWaste(touch);
        case Step::Toys: return carryToy(touch);
        case Step::Tools: return tools.drag(touch);
        case Step::Board: return board.drag(touch);
        case Step::Puzzle: return puzzle->drag(touch);
        default: return;
    }
}

void ClassRoomClean::touchEnded(Point touch) {
    switch (step) {
        case Step::Intro: return intro->trySkip(touch);
        case Step::Waste:
        case Step::Toys: return releaseItem();
        case Step::Chair: return tapChair(touch);
        case Step::Tools: return tools.release();
        case Step::Board: return board.release();
        case Step::Puzzle: return puzzle->release();
        default: return;
    }
}

// What litter and toys have in common.

const ClassRoomClean::Item* ClassRoomClean::looseAt(std::span<const Item> items, Point touch) {
    for (const Item& item : items) {
        if (item.isLoose() && item.sprite->contains(touch)) return &item;
    }
    return nullptr;
}

// Ends the pulsing. What has been put away may still be falling, and is left to land.
void ClassRoomClean::settle(std::span<const Item> items) {
    for (const Item& item : items) {
        if (!item.isLoose()) continue;
        item.sprite->stopActions();
        item.sprite->setScale(1);
    }
}

void ClassRoomClean::lift(const Item& item) {
    playEffect("tap.mp3");
    held = &item;
    item.sprite->setZ(50);
    item.sprite->run(dip());
    hand->dismiss();
    idleTicks = 0;
    cancel(&ClassRoomClean::CheckIdel);
}

// Ends a drag, whether by a drop or by a plain release. The count starts anew, and at 0.1 seconds
// a tick the next hint comes after 40 ticks, about 4 seconds. The returned reference outlives
// `held`, because the item stays in its list.
const ClassRoomClean::Item& ClassRoomClean::letGo() {
    hand->dismiss();
    idleTicks = 0;
    every(0.1, &ClassRoomClean::CheckIdel);
    return *std::exchange(held, nullptr);
}

void ClassRoomClean::releaseItem() {
    if (!held) return;
    const Item& item = letGo();
    item.sprite->place(item.home, item.z);
}

// The litter.

void ClassRoomClean::pickWaste(Point touch) {
    const Item* piece = looseAt(waste, touch);
    if (!piece || !intro->isGone()) return;
    // Has to come before lift(): the piece is still loose, and settle() would stop the dip that
    // lift() starts.
    Reset();
    lift(*piece);
}

void ClassRoomClean::carryWaste(Point touch) {
    if (!held) return;
    held->sprite->place(touch);
    // The bin takes the piece on contact, without waiting for the finger to lift. letGo() clears
    // `held`, so the rest of the same drag moves nothing.
    if (held->sprite->meets(*binBack)) binWaste(letGo());
}

void ClassRoomClean::binWaste(const Item& piece) {
    playEffect("putdust.mp3");
    piece.sprite->setTag(kDone);
    piece.sprite->place(kBinMouth, /*z*/ 1);
    piece.sprite->run(hop(20, 0.2), together(moveTo(kBinBottom, 0.2), scaleTo(0, 0.2)));
    for (Sprite* part : {binBack, binFront, binShadow}) part->run(dip({1.2, 1}));
    StepSparkle(*this, kDustbin);
    if (std::ranges::any_of(waste, &Item::isLoose)) return;

    chair->run(wait(1.1), VoiceOver("Step_2_2.mp3", 1.73));
    step = Step::Chair;
    // ToolComplet() adds 1.3 seconds before SetHand(), so the chair accepts a tap about 1.7
    // seconds after the last piece went in.
    once(0.4, &ClassRoomClean::ToolComplet);
}

// The chair.

void ClassRoomClean::tapChair(Point touch) {
    if (chair->tag() != kChairArmed || !chair->contains(touch)) return;
    stopAllEffects();
    playEffect("tap.mp3");
    hand->dismiss();
    chair->run(together(rotateTo(0, 0.2), moveTo({418.13, 175.75}, 0.2)));
    chair->run(wait(0.5), VoiceOver("Step_2_3.mp3", 1.83));
    step = Step::Toys;
    once(0.2, &ClassRoomClean::ToolComplet);
}

// The toys.

void ClassRoomClean::offerToys() {
    StepSparkle(*this, chair->position());
    for (const Item& toy : toys) {
        // tapChair() sets the Toys step 0.2 seconds before this runs, so a toy may already be in
        // hand and must not start pulsing.
        if (toy.isLoose() && &toy != held) toy.sprite->run(wait(1), HighlightPulse());
    }
    idleTicks = kPatience;
    once(1, &ClassRoomClean::SetHand);
}

void ClassRoomClean::pickToy(Point touch) {
    const Item* toy = looseAt(toys, touch);
    if (!toy) return;
    ToyActions();
    lift(*toy);
}

void ClassRoomClean::carryToy(Point touch) {
    if (!held) return;
    held->sprite->place(touch);
    if (held->sprite->meets(*turtle)) boxToy(letGo());
}

void ClassRoomClean::boxToy(const Item& toy) {
    toy.sprite->setTag(kDone);
    toy.sprite->place(kToys[toy.number - 1].slot, /*z*/ 5);
    toy.sprite->run(hop(30, 0.3));
    StepSparkle(*this, kToyBox);
    if (std::ranges::any_of(toys, &Item::isLoose)) return;

    step = Step::Tools;
    once(0.3, &ClassRoomClean::ToolComplet);
}

// The board and the clock.

void ClassRoomClean::offerBoard() {
    step = Step::Board;
    board.offerChalk();
}

// The board and the clock are both tried on the same touch. When press() returns true, the clock's
// hint is scheduled for 6 seconds later; hintClock() is also what arms the clock, so the second
// test fails until it has run.
void ClassRoomClean::pressBoard(Point touch) {
    if (board.press(touch)) once(6, &ClassRoomClean::SetHand);
    if (clock->tag() == kClockArmed && clock->contains(touch)) openPuzzle();
}

void ClassRoomClean::openPuzzle() {
    playEffect("tap.mp3");
    playEffect("Step_2_11.mp3");
    hand->dismiss();
    board.close();
    puzzle->open();
    step = Step::Puzzle;
    once(0.4, &ClassRoomClean::SetHand);
}

void ClassRoomClean::pressPuzzle(Point touch) {
    // False covers both a missed tap and glass that is already gone. pick() can follow in either
    // case, since no thumb is shown before the glass has left.
    if (!puzzle->tryRemoveGlass(touch)) return puzzle->pick(touch);
    cancel(&ClassRoomClean::SetHand);  // After a quick tap the hand would come late, and never leave.
    hand->dismiss();
}

void ClassRoomClean::closePuzzle() {
    // The touch handlers have no case for Closing, so input is ignored while the puzzle shrinks
    // for 0.3 seconds. The mended picture is set meanwhile, and the sparkle follows at 0.4.
    step = Step::Closing;
    puzzle->close();
    clock->setPicture("classroom_Clock.png");
    once(0.4, &ClassRoomClean::ProcessComplet);
}

// From step to step.

void ClassRoomClean::ToolComplet() {
    switch (step) {
        case Step::Chair: return once(1.3, &ClassRoomClean::SetHand);
        case Step::Toys: return offerToys();
        case Step::Tools: return tools.offerFirst();
        case Step::Puzzle: return closePuzzle();
        case Step::Finished: return frame.LevelComplet(*this);
        default: return;
    }
}

void ClassRoomClean::ProcessComplet() {
    step = Step::Finished;
    StepSparkle(*this, clock->position());
    once(0.5, &ClassRoomClean::ToolComplet);
}

// Hints.

void ClassRoomClean::SetHand() {
    switch (step) {
        case Step::Waste:
        // Goes through the counter and not straight to a hint, so a call that was scheduled before
        // the player lifted something comes to nothing.
        case Step::Toys: return CheckIdel();
        case Step::Chair: return hintChair();
        case Step::Board: return hintClock();
        case Step::Puzzle: return hand->pointAt(ClockPuzzle::kClock);
        default: return;
    }
}

void ClassRoomClean::CheckIdel() {
    if (++idleTicks < kPatience) return;
    idleTicks = 0;
    cancel(&ClassRoomClean::CheckIdel);
    // The timer can outlast its stage, because the last drop restarts it through letGo(). In other
    // steps it ends without a hint.
    if (step == Step::Waste) hintWaste(GetRandum(waste));
    if (step == Step::Toys) hintToy(GetRandum(toys));
}

// Any loose item, but the last one only when no other is left.
const ClassRoomClean::Item& ClassRoomClean::GetRandum(std::span<const Item> items) {
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // With three toys the order becomes 0, 1, 2 or 1, 0, 2. If the toy at index 0 is already
    // boxed, both lead to index 1.
    shuffle(std::span(order).first(order.size() - 1));
    // Needs at least one loose item, or the end of `order` would be read. CheckIdel() keeps to
    // that, as Waste and Toys are left the moment their last item is put away.
    return items[*std::ranges::find_if(order, [items](int index) { return items[index].isLoose(); })];
}

void ClassRoomClean::hintWaste(const Item& piece) {
    const auto show = [&](double seconds, double tilt) {
        hand->demonstrate({piece.home + kBelow, kDustbin + kBelow, seconds, 0, tilt});
    };
    // The time goes by the way across, which would be too short for the pieces near the bin.
    switch (piece.number) {
        // Pieces 6 and 8 lie left of the bin, at x 23.35 and 38.75, so the formula below would
        // give them a negative time.
        case 4:
        case 5:
        case 6:
        case 9:
        case 11: return show(1, 0);
        case 8: return show(0.6, 0);
        case 10: return show(0.6, -20);
        // Piece 3 is the farthest: 875.98 - 73.12 is 802.86, cut to 802, which gives 1.8 seconds.
        // Piece 12 has 518 and gets about 1.16.
        default: return show(std::trunc(piece.home.x - kDustbin.x) * 1.8 / 802, -30);
    }
}

void ClassRoomClean::hintToy(const Item& toy) {
    const Point from = toy.home + kBelow;
    const Point to = kToyBox + kBelow;
    if (toy.number == 1) return hand->demonstrate({from, to, 1.5, 0, 30});
    hand->demonstrate({.from = from, .to = to, .seconds = 1, .rest = 0});
}

// More than a hint: the tag set here is what lets tapChair() accept a tap.
void ClassRoomClean::hintChair() {
    chair->setTag(kChairArmed);
    hand->pointAt({450, 240}, 210);
}

void ClassRoomClean::hintClock() {
    clock->setTag(kClockArmed);
    hand->pointAt({718.06, 663.43});
    playEffect("Step_2_10.mp3");
}

}  // namespace game
