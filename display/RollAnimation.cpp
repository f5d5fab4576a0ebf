#include "display/RollAnimation.h"

#include <windows.h>
#include <mmsystem.h>

#include <memory>

#include "base/Handles.h"
#include "display/FormIds.h"
#include "display/LedPlayer.h"
#include "display/LedSign.h"
#include "display/SignStrip.h"
#include "display/SignView.h"
#include "display/SignWindows.h"
#include "display/ThreadJoin.h"
#include "display/core/RollPacer.h"
#include "display/core/RollPlan.h"
#include "document/SignDocument.h"
#include "sound/SignSounds.h"

namespace rolva {

namespace {

// One sign's roll thread, as the UI thread starts, stops and watches it. UI thread only.
struct SignRoller {
    // Set to ask the roll thread to stop; the thread waits on it in place of sleeping, so a
    // stop never waits out a long interval. Made at the first roll, kept for the whole run.
    KernelHandle stop;
    KernelHandle thread;    // the roll thread, finished or running
    DWORD threadId = 0;
    DWORD exitCode = 0;     // STILL_ACTIVE while a roll runs
    LONG latestRoll = 0;    // counted up as each roll starts
};

SignRoller gRollers[kSignCount];

// The window that gets kRollEndedMessage of the rolls started from now on.
HWND gRollListener = nullptr;

// One roll, fixed as it starts and handed to its thread, which owns it from then on.
struct RollJob {
    int sign = 0;
    RollPlan plan;
    std::int32_t speed = 0;        // ms of pause after every one-pixel step
    std::int32_t interval = 0;     // ms of extra pause at every whole frame
    std::int32_t viewHeight = 0;   // rows of the frame window the strip is seen through
    HWND frame = nullptr;          // the sign's frame window
    HANDLE stop = nullptr;         // borrowed: the sign's stop event, which outlives every roll
    LONG roll = 0;                 // the roll's number, posted with kRollEndedMessage
    HWND listener = nullptr;       // gets kRollEndedMessage; NULL posts nothing
    SignView* view = nullptr;      // the sign's view: the thread moves its strip and sets its frame
};

HANDLE StopEvent(int sign)
{
    KernelHandle& stop = gRollers[sign].stop;
    if (!stop)
        stop.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    return stop.Get();
}

DWORD ExitCodeOf(int sign) { return static_cast<DWORD>(sign + 1); }

// Pauses for the given time, less what drawing took, unless a stop comes first; true when stopped.
bool PauseOrStop(HANDLE stop, RollPacer& pacer, std::int32_t milliseconds)
{
    const std::int64_t wait = pacer.WaitFor(timeGetTime(), milliseconds);
    return WaitForSingleObject(stop, static_cast<DWORD>(wait)) == WAIT_OBJECT_0;
}

bool StopRequested(HANDLE stop) { return WaitForSingleObject(stop, 0) == WAIT_OBJECT_0; }

// The roll to the requested frame from the frame the sign stands on, as its thread will run it.
std::unique_ptr<RollJob> MakeRollJob(int sign, const SignRequest& request, LONG roll)
{
    auto job = std::make_unique<RollJob>();
    job->sign = sign;
    job->frame = SignFrameHandle(sign);
    RECT client{};
    GetClientRect(job->frame, &client);
    job->viewHeight = client.bottom;
    job->view = &gSignViews[sign];
    job->plan = PlanRoll(job->view->currentFrame, request.targetFrame, job->viewHeight);
    job->speed = request.speed;
    job->interval = request.interval;
    job->stop = StopEvent(sign);
    job->roll = roll;
    job->listener = gRollListener;
    return job;
}

DWORD WINAPI RollThread(LPVOID parameter)
{
    const std::unique_ptr<const RollJob> job(static_cast<const RollJob*>(parameter));
    const int sign = job->sign;
    const RollPlan& plan = job->plan;
    SignView& view = *job->view;
    HWND form = GetParent(job->frame);

    RollPacer pacer(timeGetTime());
    bool stopped = false;
    // The speed the motor was last told, -1 while it stands: the sound hears of changes only.
    std::int32_t motorSpeed = -1;
    for (std::int64_t step = 1; step <= plan.stepCount && !stopped; ++step) {
        if (StopRequested(job->stop)) {
            stopped = true;
            break;
        }
        if (job->speed != motorSpeed) {
            ReportRollMoving(sign, job->speed);
            motorSpeed = job->speed;
        }
        view.scrollOffset += plan.direction;
        PlaceSignStrip(sign, view.scrollOffset, job->viewHeight);
        stopped = PauseOrStop(job->stop, pacer, job->speed);
        if (!stopped && plan.EndsFrame(step)) {
            // The strip stands on the frame as the interval pause begins.
            ReportFrameStop(sign);
            motorSpeed = -1;
            stopped = PauseOrStop(job->stop, pacer, job->interval);
        }
        if (!stopped)
            UpdateWindow(form);
    }
    if (stopped)
        ReportRollCut(sign);
    else
        ReportRollEnded(sign);
    if (!stopped) {
        view.currentFrame = plan.finalFrame;
        // Posted, never sent: the UI thread may be waiting for this thread to end.
        if (job->listener)
            PostMessageW(job->listener, kRollEndedMessage, sign, job->roll);
    }
    // Gives back the fine timer asked for when this roll started.
    timeEndPeriod(1);
    return ExitCodeOf(sign);
}

}  // namespace

bool IsRolling(int sign)
{
    SignRoller& roller = gRollers[sign];
    if (!roller.thread)
        return false;
    GetExitCodeThread(roller.thread.Get(), &roller.exitCode);
    return roller.exitCode == STILL_ACTIVE;
}

HANDLE RollThreadHandle(int sign) { return gRollers[sign].thread.Get(); }

DWORD RollThreadExitCode(int sign) { return gRollers[sign].exitCode; }

void SetRollListener(HWND window) { gRollListener = window; }

bool IsLatestRoll(int sign, LPARAM roll) { return gRollers[sign].latestRoll == static_cast<LONG>(roll); }

bool MoveSign(int sign, const SignRequest& request)
{
    SignSlot& slot = gDocument.signs[sign];
    SignView& view = gSignViews[sign];
    if (slot.kind == static_cast<std::uint8_t>(SignKind::Led)) {
        const std::int32_t before = view.targetFrame;
        SwitchLedFrame(sign, request.targetFrame);
        if (request.targetFrame != before)
            ReportLedFrameChange(sign);
        return false;
    }
    if (sign == 1 && slot.kind == static_cast<std::uint8_t>(SignKind::Hidden))
        return false;
    if (IsRolling(sign))
        return false;

    view.targetFrame = request.targetFrame;
    // A saved scene keeps what the sign's last roll used.
    slot.speed = request.speed;
    slot.interval = request.interval;
    SignRoller& roller = gRollers[sign];
    ++roller.latestRoll;

    std::unique_ptr<RollJob> job = MakeRollJob(sign, request, roller.latestRoll);
    ResetEvent(job->stop);
    // Sleeps shorter than the default timer tick (about 15.6 ms on Windows) would all last a
    // whole tick: ask for 1 ms while the roll runs. The thread gives it back when it ends.
    timeBeginPeriod(1);
    HANDLE thread = CreateThread(nullptr, 0, RollThread, job.get(), 0, &roller.threadId);
    if (thread)
        job.release();  // the thread's now
    else
        timeEndPeriod(1);
    roller.thread.Reset(thread);
    return thread != nullptr;
}

void JoinEndedRoll(int sign)
{
    // Bounded all the same: the UI thread must never hang on a thread that misbehaves.
    constexpr DWORD kLongestJoinMs = 1000;
    if (HANDLE thread = gRollers[sign].thread.Get())
        WaitForSingleObject(thread, kLongestJoinMs);
}

void StopRoll(int sign)
{
    StopLedPlayer(sign);
    SignRoller& roller = gRollers[sign];
    if (!roller.thread)
        return;
    SetEvent(StopEvent(sign));
    ReportRollCut(sign);
    HANDLE thread = roller.thread.Get();
    JoinCarryingSentMessages(thread);
    GetExitCodeThread(thread, &roller.exitCode);
}

void PutSignHome(int sign)
{
    StopRoll(sign);
    PlaceSignStrip(sign, 0, SignHeight(sign));

    ResetRollState(sign);
    if (gDocument.signs[sign].kind == static_cast<std::uint8_t>(SignKind::Led))
        SwitchLedFrame(sign, 0);
}

bool RollThreadsIdle()
{
    for (int sign = 0; sign < kSignCount; ++sign) {
        if (IsRolling(sign))
            return false;
    }
    return true;
}

}  // namespace rolva
