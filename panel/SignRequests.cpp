/*
 * Turns the panel's fields into sign requests and keeps each sign's keys in step with its roll.
 * StartSign reads the number display and the speed and interval edits, and it greys the keys only
 * when MoveSign accepts the request. ResetSign re-enables the keys at once, while OnRollEnded does
 * so only when the latest roll has ended.
 */
#include "panel/SignRequests.h"

#include "display/core/NumericText.h"
#include "panel/ControlPanelIds.h"
#include "panel/PanelControls.h"

namespace rolva {

namespace {

// The control's text is parsed by ReadNumericText.
std::int32_t PanelNumber(int id) { return ReadNumericText(PanelText(id)); }

}  // namespace

SignRequest PanelRequest(int sign)
{
    SignRequest request;
    request.targetFrame = PanelNumber(kNumberDisplayIds[sign]);
    request.speed = PanelNumber(kSpeedEditIds[sign]);
    request.interval = PanelNumber(kIntervalEditIds[sign]);
    return request;
}

void StartSign(int sign)
{
    if (MoveSign(sign, PanelRequest(sign)))
        EnableSignKeys(sign, false);
}

void ResetSign(int sign)
{
    PutSignHome(sign);
    EnableSignKeys(sign, true);
    // The display is emptied, so the next request reads whatever ReadNumericText makes of "".
    SetPanelText(kNumberDisplayIds[sign], "");
}

void EnableSignKeys(int sign, bool enable)
{
    // The up-downs are listed as well as the edits, so their arrows cannot change a rolling sign's
    // values.
    const int ids[] = {
        kDigitKeyFirstIds[sign] + 0, kDigitKeyFirstIds[sign] + 1, kDigitKeyFirstIds[sign] + 2,
        kDigitKeyFirstIds[sign] + 3, kDigitKeyFirstIds[sign] + 4, kDigitKeyFirstIds[sign] + 5,
        kDigitKeyFirstIds[sign] + 6, kDigitKeyFirstIds[sign] + 7, kDigitKeyFirstIds[sign] + 8,
        kDigitKeyFirstIds[sign] + 9, kOnKeyIds[sign],           kClearKeyIds[sign],
        kForwardKeyIds[sign],        kBackKeyIds[sign],         kSpeedEditIds[sign],
        kIntervalEditIds[sign],      kSpeedUpDownIds[sign],     kIntervalUpDownIds[sign],
    };
    for (int id : ids)
        EnableWindow(PanelControl(id), enable ? TRUE : FALSE);
}

void OnRollEnded(int sign, LPARAM roll)
{
    // An out-of-range sign or the end of an older roll is ignored, so a stale end never re-enables
    // keys while a newer roll runs.
    if ((sign != 0 && sign != 1) || !IsLatestRoll(sign, roll))
        return;
    JoinEndedRoll(sign);  // an ON pressed at once must find the sign idle
    EnableSignKeys(sign, true);
}

}  // namespace rolva
