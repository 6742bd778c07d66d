#include "MaskNode.h"

namespace game {

MaskNode::MaskNode(const Node& maskedObject, std::unique_ptr<Sprite> mask) : object(&maskedObject) {
    setMask(std::move(mask));
    masked = add(std::make_unique<Canvas>(kScreen), kCentre);
    // The holes keep their colour and lose only their alpha, so the snapshot is not premultiplied.
    masked->setBlend({Blend::Factor::SourceAlpha, Blend::Factor::OneMinusSourceAlpha});
}

void MaskNode::setMask(std::unique_ptr<Sprite> mask) {
    shape = std::move(mask);
    shape->setBlend(kBlendErase);
}

void MaskNode::maskWithoutClear() {
    masked->paint(*object);
    reDrawMask();
}

void MaskNode::maskWithClear(Colour colour) {
    masked->clear(colour);
    maskWithoutClear();
}

void MaskNode::reDrawMask() {
    masked->paint(*shape, Channels::AlphaOnly);
}

}  // namespace game
