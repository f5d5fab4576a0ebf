/*
 * Greys the panel record when built and, unless told otherwise, enables it again and focuses it
 * when destroyed.
 */
#include "panel/PanelGreyed.h"

#include "base/WindowRegistry.h"

namespace rolva {

PanelGreyedMeanwhile::PanelGreyedMeanwhile() { gApp.panelRecord.Enable(0); }

PanelGreyedMeanwhile::~PanelGreyedMeanwhile()
{
    if (leaveGreyed_)
        return;
    gApp.panelRecord.Enable(1);
    gApp.panelRecord.Focus();
}

}  // namespace rolva
