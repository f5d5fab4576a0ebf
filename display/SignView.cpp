/*
 * Holds the run's view record for each sign and puts a sign back on frame zero.
 */
#include "display/SignView.h"

namespace rolva {

SignView gSignViews[kSignCount];

void ResetRollState(int sign)
{
    SignView& view = gSignViews[sign];
    view.scrollOffset = 0;
    view.targetFrame = 0;
    view.currentFrame = 0;
}

}  // namespace rolva
