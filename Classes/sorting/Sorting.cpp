/*
 * Runs a sorting game in which pieces slide from a truck to a moving belt and are dragged from
 * there into three bins. The constructor builds the scene and gives the intro SetTouch as its
 * callback, which starts truck, belt, hint and voice side by side, each with its own waits. After
 * that the touches drive the play through draggedPiece, which is null while nothing is held. Each
 * drop lowers the count of one bin, and once all three counts are zero PhaseComplet stops the belt
 * and passes control to the frame.
 */
#include "Sorting.h"

#include <utility>

#include "Cues.h"

namespace game {
namespace {

constexpr InfoText kIntro[] = {
    {"Waste sorting is the process by which you have to separate waste in the term of wood and related products, "
     "metals and glass, plastics etc. and send it for Recycle.",
     {.size = 27, .width = 550, .offset = {30, 10}, .start = 0.5, .hold = 11.3}},
};

/// Where the pieces lie in the closed truck.
constexpr Point kLoad[] = {
    {94.2, 514.19},   {147.05, 523.19}, {176.07, 515.16}, {60.64, 546.13},  {85.6, 538.67},  {130.03, 552.61},
    {43.77, 574.09},  {62.74, 546.13},  {115.6, 598.01},  {46.69, 593.06},  {74.58, 591.52}, {141.54, 584.07},
    {30.16, 610.01},  {103.6, 566.07},  {156.45, 561.61}, {172.02, 536.16}, {196.01, 531.7}, {98.57, 543.61},
    {83.66, 605.55},  {41.18, 592.09},  {158.07, 559.1},  {121.6, 589.58},  {62.09, 615.03}, {88.68, 553.59},
    {177.53, 541.67}, {150.62, 537.13}, {197.47, 530.16}, {100.68, 591.52}, {31.78, 610.49}, {121.11, 620.54},
};

/// Where they start their slide when it tips.
constexpr Point PilePoints[] = {
    {209.96, 528.13}, {114.14, 539.16}, {149, 521.65},    {197.47, 557.15}, {70.69, 565.1},   {143.97, 567.12},
    {184.02, 580.58}, {117.54, 602.06}, {194.88, 619.49}, {56.74, 631.49},  {147.54, 641.95}, {57.72, 682.88},
    {99.06, 646.97},  {154.02, 675.42}, {159.05, 742.79}, {176.4, 716.85},  {155.97, 709.39}, {129.54, 694.88},
    {119.97, 739.3},  {90.14, 747.33},  {53.66, 752.27},  {76.04, 732.82},  {104.09, 716.36}, {56.1, 748.3},
    {65.18, 704.36},  {94.03, 659.46},  {105.55, 679.88}, {130.51, 710.85}, {156.94, 656.94}, {175.42, 720.33},
};

constexpr Point kBeltEntry{285.35, 419.83};
// In units per second. The first pile point lies about 132 from kBeltEntry, so its piece slides
// for about 1 second; the farthest needs about 3.1.
constexpr double kSlideSpeed = 131;
constexpr Point kHandStart{428.18, 381.89};

}  // namespace

Sorting::Sorting() {
    addSprite("sorting_Bg.png", kCentre, {.scale = kWide});
    buildTruck();
    conveyor.build(*this);
    // Must follow conveyor.build, because each piece hangs one of its sprites on a belt segment.
    buildPieces();
    hand = HintHand::addTo(*this, /*z*/ 6);
    buildBins();
    SetSortTag();
    intro = IntroPopup::addTo(*this, kIntro, [this] { SetTouch(); });
}

void Sorting::buildTruck() {
    truck = addSprite("Sorting_TruckClose.png", {92.09, 604.58});
    // At z 3 the front covers the pile pieces at z 2, so that they seem to lie inside the truck.
    truckFront = addSprite("Sorting_Truck_Front.png", {92.09, 605.55}, {.z = 3});
}

void Sorting::buildPieces() {
    for (int i = 0; i < kPieceCount; ++i) {
        const std::string picture = numbered("Sorting_Wast%d.png", i + 1);
        pieces[i].beltPiece = conveyor.addPiece(picture, /*slot*/ i);
        pieces[i].pilePiece = addSprite(picture, kLoad[i], {.z = 2, .scale = 0.8});
        // Needs no place yet, as pickPiece sets it under the finger before showing it.
        pieces[i].dragPiece = addSprite(picture, {}, {.z = 5, .shown = false});
    }
}

void Sorting::buildBins() {
    greenBin.body = addBin("sorting_Green_waste.png", "sorting_Green_waste_Front.png", {819.56, 110.41});
    plasticBin.body = addBin("sorting_Plastic_waste.png", "sorting_Plastic_wasteFront.png", {492.54, 110.41});
    organicBin.body = addBin("sorting_Organic_waste.png", "sorting_Organic_waste_Front.png", {175.58, 110.41});
}

Sprite* Sorting::addBin(const char* body, const char* front, Point position) {
    constexpr Point kAnchor{0.5, 0.3};
    addSprite(front, position, {.z = 3, .anchor = kAnchor});
    // The body is what touchMoved tests a dragged piece against; the front is only drawn.
    return addSprite(body, position, {.anchor = kAnchor});
}

void Sorting::SetSortTag() {
    // The numbers are those in the picture names, which start at 1, hence the index of number - 1.
    // The length of a list becomes the count of its bin, so the three lists must name each of the
    // thirty pieces exactly once (13 + 7 + 10). A number missing or given twice would leave a
    // count that does not match the pieces.
    const auto assign = [this](SortTag tag, std::initializer_list<int> numbers) {
        for (const int number : numbers) pieces[number - 1].sortTag = tag;
        binFor(tag).missing = static_cast<int>(numbers.size());
    };
    assign(SortTag::Green, {1, 3, 5, 6, 7, 8, 10, 12, 22, 23, 24, 27, 28});
    assign(SortTag::Plastic, {2, 9, 14, 20, 21, 29, 30});
    assign(SortTag::Organic, {4, 11, 13, 15, 16, 17, 18, 19, 25, 26});
}

Sorting::Bin& Sorting::binFor(SortTag tag) {
    switch (tag) {
        case SortTag::Green: return greenBin;
        case SortTag::Plastic: return plasticBin;
        default: return organicBin;
    }
}

// The delivery.

void Sorting::SetTouch() {
    tipTruck();
    conveyor.start(/*after*/ 1.1);
    demonstrate();
    // Timed to begin together with the hand in demonstrate, 2.9 seconds in.
    truck->run(wait(2.9), VoiceOver("Step_5_1.mp3", 6.35));
}

void Sorting::tipTruck() {
    truck->run(wait(1.1), showPicture("Sorting_TruckOpen.png"), wait(2.7), showPicture("Sorting_TruckClose.png"));
    truckFront->run(wait(1.1), showPicture("Sorting_TruckOpenFront.png"), wait(2.7), vanish());
    for (int i = 0; i < kPieceCount; ++i) {
        // The time follows from the distance, so all pieces slide at the same speed. Both copies
        // use it: the pile copy shrinks to nothing at the belt just as the belt copy takes its
        // shape, after 1 + slide seconds.
        const double slide = distance(PilePoints[i], kBeltEntry) / kSlideSpeed;
        pieces[i].pilePiece->run(wait(1), moveTo(PilePoints[i]), moveTo(kBeltEntry, slide), scaleTo(0));
        pieces[i].beltPiece->run(wait(1 + slide), scaleTo(Conveyor::kPieceScale));
    }
}

// The level's only hint: once from the belt to each bin.
void Sorting::demonstrate() {
    // The first moveTo takes no time, so the hand jumps back to the belt before each stroke.
    const auto strokeTo = [](Point bin, double seconds) { return sequence(moveTo(kHandStart), moveTo(bin, seconds)); };
    hand->run(wait(2.9), appear(), strokeTo({175.58, 210.2}, 1), strokeTo({489.14, 198.77}, 0.8),
              strokeTo({818.58, 201.77}, 1), vanish());
}

// Touches.

void Sorting::touchBegan(Point touch) {
    // A second finger must not replace the piece that is already held, or the first would stay
    // hidden on the belt.
    if (!intro->isGone() || draggedPiece) return;
    for (Piece& piece : pieces) {
        if (hits(*piece.beltPiece, touch)) return pickPiece(piece, touch);
    }
}

void Sorting::touchMoved(Point touch) {
    if (!draggedPiece) return;
    draggedPiece->dragPiece->place(touch);
    Bin& bin = binFor(draggedPiece->sortTag);
    // Only the bin of the piece's own kind is tested, so other bins can be crossed freely. The
    // piece drops on contact, without waiting for the finger to lift.
    if (draggedPiece->dragPiece->meets(*bin.body)) dropPiece(bin);
}

void Sorting::touchEnded(Point touch) {
    intro->trySkip(touch);
    // A piece still held at this point has not met its bin, since dropPiece would have cleared
    // draggedPiece.
    if (draggedPiece) releasePiece();
}

void Sorting::pickPiece(Piece& piece, Point touch) {
    hand->dismiss();
    playEffect("putdust.mp3");
    draggedPiece = &piece;
    piece.dragPiece->place(touch);
    piece.dragPiece->show();
    piece.beltPiece->hide();
}

void Sorting::dropPiece(Bin& bin) {
    playEffect("tap.mp3");
    // Cleared at once, so that further moves and the end of the same touch leave the falling piece
    // alone.
    const Piece* piece = std::exchange(draggedPiece, nullptr);
    piece->beltPiece->setScale(0);
    // Going from z 5 to z 1 puts the piece behind the bin's front at z 3, so that it seems to fall
    // in.
    piece->dragPiece->place(bin.dropPoint, /*z*/ 1);
    piece->dragPiece->run(hop(30, 0.2), together(scaleTo(0, 0.2), moveTo(bin.fallEnd, 0.2)));
    if (--bin.missing == 0) ToolComplet(bin);
}

void Sorting::releasePiece() {
    const Piece* piece = std::exchange(draggedPiece, nullptr);
    // The belt copy has travelled on with its segment while hidden, so the piece reappears further
    // along than where it was picked up.
    piece->dragPiece->hide();
    piece->beltPiece->show();
}

// The end.

void Sorting::ToolComplet(const Bin& bin) {
    StepSparkle(*this, bin.sparklePoint);
    // The last piece hops and falls for 0.4 seconds, so a delay of 0.8 lets it land before the
    // level ends.
    if (greenBin.missing + plasticBin.missing + organicBin.missing == 0) once(0.8, &Sorting::PhaseComplet);
}

void Sorting::PhaseComplet() {
    stopAllEffects();
    // Needed besides stopAllEffects, as the belt's endless SoundAction would otherwise start its
    // clip again.
    conveyor.stop();
    frame.LevelComplet(*this);
}

}  // namespace game
