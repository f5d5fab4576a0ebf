// The panel greyed while a command, a chooser or a box runs over it, so none of its keys starts
// a roll meanwhile. However the holder's scope ends, the panel comes back enabled and takes the
// focus, unless the holder was told to leave it greyed.
#pragma once

namespace rolva {

class PanelGreyedMeanwhile {
public:
    PanelGreyedMeanwhile();
    ~PanelGreyedMeanwhile();
    PanelGreyedMeanwhile(const PanelGreyedMeanwhile&) = delete;
    PanelGreyedMeanwhile& operator=(const PanelGreyedMeanwhile&) = delete;

    // The panel stays greyed when the holder goes: the program ends, or a modal window under
    // the box keeps it so.
    void LeaveGreyed() { leaveGreyed_ = true; }

private:
    bool leaveGreyed_ = false;
};

}  // namespace rolva
