#pragma once

#include "Globals.h"

namespace game {

/// The arm that hangs from the ceiling pipe and pinches a bag shut, and the lever that works it.
class Sealer : public Node {
public:
    static Sealer* addTo(Node& parent, int z = 0);

    Sealer();

    Sprite& handle() const { return *sealerHandle; }
    /// The jaws meet 0.8 s from now.
    void pinch();

private:
    Sprite* sealerJaw1 = nullptr;
    Sprite* sealerJaw2 = nullptr;
    Sprite* sealerHandle = nullptr;
};

}  // namespace game
