#pragma once
// The numbers of an animation clip before any frame is drawn: the clip
// dialog's starting values, the frame count and rate, the file-name extension
// rules, and the export region with its indents.

#include <string>

namespace tv {

enum class ClipFormat { Avi, Gif };

// Where "Save in file..." came from: the shown forms or the time history.
enum class ClipSource { None = 0, Forms = 1, TimeHistory = 2 };

struct ClipSettings {
    int framesPerSecond = 20;   // 1..85
    int seconds = 25;           // 1..10000
    bool framesPerSecondReadOnly = false;
    bool secondsReadOnly = false;
};

constexpr int kMinFramesPerSecond = 1;
constexpr int kMaxFramesPerSecond = 85;
constexpr int kMinClipSeconds = 1;
constexpr int kMaxClipSeconds = 10000;

// The clip dialog's starting values for the format, source and result display mode.
ClipSettings DefaultClipSettings(ClipFormat format, ClipSource source, int displayMode);

// The time-history frames of the model for a clip.
struct TimeHistoryRange {
    int first = 0;
    int last = 0;
    int step = 1;
};

// n, the clip's frame count: frames per second x seconds for the forms (and for
// displacements), otherwise the time-history steps from first to last. A
// negative or zero result means nothing can be recorded.
int ClipFrameCount(ClipSource source, int displayMode, const ClipSettings& clip, const TimeHistoryRange& range);

// The frames actually drawn and written for n: 2n - 1 (a swing there and back);
// 0 when n is 0 or less.
int ClipFramesWritten(int n);

// True when the clip is shorter than its time (n / seconds is 0): the time then
// becomes n and the dialog is shown again.
bool ClipTooShort(int n, const ClipSettings& clip);

// The clip's frames per second (AVI and GIF): the clip's own, or for a time history n / seconds.
int ClipFrameRate(ClipSource source, int displayMode, int n, const ClipSettings& clip);

// ".gif" or ".avi" is appended unless the file name holds it in any letter
// case (NameWithExtension, the rule of every save dialog).
std::string GifClipName(const std::string& name);
std::string AviClipName(const std::string& name);
// The name the clip of `format` is written under.
std::string ClipFileName(const std::string& name, ClipFormat format);

// The part of the view recorded: indents from the four edges of the client
// area. It counts only when switched on and not empty.
class ExportRegion {
public:
    enum Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    void SetActive(bool on) { active = on; }
    bool Active() const { return active; }
    // The indent of an edge in pixels, for a client area of width x height.
    void SetIndent(int edge, int value, int width, int height);
    int Indent(int edge, int width, int height) const;
    // In use: active, left < right and top < bottom.
    bool InUse() const { return active && left < right && top < bottom; }
    int left = 0, top = 0, right = 0, bottom = 0;

private:
    bool active = false;
};

} // namespace tv
