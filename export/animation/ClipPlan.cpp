/*
 * Turns the clip dialog's settings into frame counts, rates and file names, and keeps the export
 * region's edges. Forms and displacement clips repeat at the chosen rate; time-history clips take
 * their length from the range and their rate from n / seconds.
 */
#include "export/animation/ClipPlan.h"

#include "fileio/SaveExtension.h"

namespace tv {

namespace {

constexpr int kDisplacementMode = 1;

// Forms, and displacements from any source, run for rate × seconds instead of over the time
// history.
bool Repeating(ClipSource source, int displayMode)
{
    return source == ClipSource::Forms || displayMode == kDisplacementMode;
}

} // namespace

ClipSettings DefaultClipSettings(ClipFormat format, ClipSource source, int displayMode)
{
    ClipSettings s;
    if (format == ClipFormat::Gif) {
        s.framesPerSecond = 25;
        s.seconds = displayMode == kDisplacementMode ? 5 : 1;
    } else {
        s.framesPerSecond = 20;
        s.seconds = 25;
    }
    // Only a forms clip lets the user set the rate; a GIF's seconds are fixed.
    s.framesPerSecondReadOnly = source != ClipSource::Forms;
    s.secondsReadOnly = format == ClipFormat::Gif;
    return s;
}

int ClipFrameCount(ClipSource source, int displayMode, const ClipSettings& clip, const TimeHistoryRange& range)
{
    if (Repeating(source, displayMode))
        return clip.framesPerSecond * clip.seconds;
    if (range.step <= 0)
        return 0;
    // Integer division: first 0, last 100, step 10 gives n = 10.
    return (range.last - range.first) / range.step;
}

int ClipFramesWritten(int n) { return n > 0 ? 2 * n - 1 : 0; }

// For example, n 10 over 25 seconds gives 10 / 25 = 0, so the clip is too short.
bool ClipTooShort(int n, const ClipSettings& clip) { return clip.seconds > 0 && n / clip.seconds == 0; }

int ClipFrameRate(ClipSource source, int displayMode, int n, const ClipSettings& clip)
{
    if (Repeating(source, displayMode) || clip.seconds <= 0)
        return clip.framesPerSecond;
    // For example, n 100 over 25 seconds plays at 4 frames per second.
    return n / clip.seconds;
}

std::string GifClipName(const std::string& name) { return NameWithExtension(name, {".gif"}, ".gif"); }

std::string AviClipName(const std::string& name) { return NameWithExtension(name, {".avi"}, ".avi"); }

std::string ClipFileName(const std::string& name, ClipFormat format)
{
    return format == ClipFormat::Gif ? GifClipName(name) : AviClipName(name);
}

void ExportRegion::SetIndent(int edge, int value, int width, int height)
{
    switch (edge) {
    case Left: left = value; break;
    // Right and bottom are stored as positions from the left and top: width 800 and indent 50
    // store 750, which Indent turns back into 50 and InUse compares with left.
    case Right: right = width - value; break;
    case Top: top = value; break;
    case Bottom: bottom = height - value; break;
    default: break;
    }
}

int ExportRegion::Indent(int edge, int width, int height) const
{
    switch (edge) {
    case Left: return left;
    case Right: return width - right;
    case Top: return top;
    case Bottom: return height - bottom;
    default: return 0;
    }
}

} // namespace tv
