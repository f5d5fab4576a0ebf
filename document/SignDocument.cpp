/*
 * Defines the single shared document and ResetDocument, which empties its paths and folder, frees
 * the background bitmap and resets each slot.
 */
#include "document/SignDocument.h"

namespace rolva {

SignDocument gDocument;

void ResetDocument()
{
    gDocument.backgroundPath.clear();
    gDocument.backgroundBitmap.Reset();
    gDocument.sceneFolder.clear();
    for (SignSlot& slot : gDocument.signs) {
        slot.kind = static_cast<std::uint8_t>(SignKind::Roll);
        slot.speed = 0;
        slot.interval = 0;
        slot.cornerRadius = 0;
        slot.picturePath.clear();
        slot.liveLook = SignLiveLook{};
    }
}

}  // namespace rolva
