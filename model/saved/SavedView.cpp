#include "model/saved/SavedView.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace tv {

namespace {

// --- writing -------------------------------------------------------------------

class Writer {
public:
    // "%d", or "% d" (a blank in place of a plus sign) with `spaceSign`.
    Writer& Int(long long v, bool spaceSign = false)
    {
        Separate();
        if (spaceSign && v >= 0)
            out += ' ';
        char buffer[24];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
        out.append(buffer, r.ptr);
        return *this;
    }
    // "%f": six decimals, in the C locale whatever the process's locale.
    Writer& Fixed(double v)
    {
        Separate();
        if (std::isnan(v)) {
            out += std::signbit(v) ? "-nan" : "nan";
            return *this;
        }
        char buffer[400];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 6);
        out.append(buffer, r.ptr);
        return *this;
    }
    // The shortest text that reads back as the same float.
    Writer& Exact(float v)
    {
        Separate();
        char buffer[64];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
        out.append(buffer, r.ptr);
        return *this;
    }
    // "%f" when its six decimals give `v` back; otherwise the shortest text that
    // does. A caption finds its owner again only at the very point it was saved
    // at, and six decimals miss the float of a coordinate between about 1 and
    // 16 by an ulp.
    Writer& Coordinate(float v)
    {
        char buffer[400];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 6);
        float back = 0.0f;
        const auto b = std::from_chars(buffer, r.ptr, back);
        if (b.ec == std::errc() && back == v) {
            Separate();
            out.append(buffer, r.ptr);
            return *this;
        }
        return std::isnan(v) ? Fixed(v) : Exact(v);
    }
    // A text between double quotes, followed by a blank: the reader ends a text
    // at a quote followed by a blank, so a quote followed by a blank inside the
    // text is written as a closing typographic quote, which looks the same.
    Writer& Quoted(const std::string& text)
    {
        Separate();
        out += '"';
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == ' ')
                out += "\u201D";
            else
                out += text[i];
        }
        out += "\" ";
        afterQuote = true;
        return *this;
    }
    void EndLine()
    {
        out += '\n';
        first = true;
        afterQuote = false;
    }
    std::string out;

private:
    void Separate()
    {
        if (!first && !afterQuote)
            out += ' ';
        first = false;
        afterQuote = false;
    }
    bool first = true;
    bool afterQuote = false;
};

void WriteCaption(Writer& w, const SavedCaption& c)
{
    w.Int(c.anchorX).Int(c.anchorY).Int(c.left).Int(c.top).Int(c.bottom).Int(c.right);
    for (const std::string& line : c.lines)
        w.Quoted(line.empty() ? std::string("r") : line);
    w.Int(0).Int(c.kind).Int(c.visible);
    w.EndLine();
    w.Coordinate(c.point[0]).Coordinate(c.point[1]).Coordinate(c.point[2]);
    w.Int(c.anchorOffsetX).Int(c.anchorOffsetY).Int(c.ownerIndex).Int(c.type).Int(c.subKind);
    w.EndLine();
}

void WriteDimension(Writer& w, const Dimension& d)
{
    for (const Vec3& v : {d.a, d.b, d.direction})
        w.Exact(v.x).Exact(v.y).Exact(v.z);
    w.Exact(d.leader[0]).Exact(d.leader[1]).Exact(d.leader[2]).Exact(d.value);
    w.Int(d.type).Int(d.colour[0]).Int(d.colour[1]).Int(d.colour[2]).Int(d.fontSize).Int(d.visible ? 1 : 0);
    w.Int(d.shiftX).Int(d.shiftY).Int(d.mirror ? 1 : 0).Int(d.rotatedText ? 1 : 0);
    w.Quoted(d.prefix).Quoted(d.postfix).Quoted(d.comment);
    w.EndLine();
}

// --- reading -------------------------------------------------------------------

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A cursor over the text with scanf's rules for numbers: blanks before a number
// are skipped, a sign may lead. Every read fails at the end of the text.
class Reader {
public:
    explicit Reader(std::string_view t) : text(t) {}

    template <typename T>
    bool Int(T& value)
    {
        long long v = 0;
        if (!Number(v) || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
            return false;
        value = static_cast<T>(v);
        return true;
    }
    template <typename T>
    bool Real(T& value)
    {
        if (!Number(value))
            return false;
        return std::isfinite(value);
    }
    // The next character, whatever it is.
    bool Skip()
    {
        if (pos >= text.size())
            return false;
        ++pos;
        return true;
    }
    // A quoted text: a quote at its start is skipped, and it ends where a
    // blank follows a quote (the quote and the blank are not kept).
    bool Quoted(std::string& value)
    {
        if (pos < text.size() && text[pos] == '"')
            ++pos;
        const std::size_t start = pos;
        for (; pos + 1 < text.size(); ++pos) {
            if (text[pos] == '"' && text[pos + 1] == ' ') {
                value.assign(text.substr(start, pos - start));
                pos += 2;
                return true;
            }
        }
        pos = text.size();
        return false;
    }
    // Only blanks are left.
    bool AtEnd()
    {
        while (pos < text.size() && IsBlank(text[pos]))
            ++pos;
        return pos >= text.size();
    }

private:
    template <typename T>
    bool Number(T& value)
    {
        while (pos < text.size() && IsBlank(text[pos]))
            ++pos;
        std::size_t at = pos;
        bool negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negative = text[at] == '-';
            ++at;
        }
        // A second sign after the first is not a number.
        if (at >= text.size() || text[at] == '+' || text[at] == '-')
            return false;
        const char* begin = text.data() + at;
        const char* end = text.data() + text.size();
        std::from_chars_result r;
        if constexpr (std::is_integral_v<T>)
            r = std::from_chars(begin, end, value);
        else
            r = std::from_chars(begin, end, value, std::chars_format::general);
        if (r.ec != std::errc() || r.ptr == begin)
            return false;
        if (negative)
            value = -value;
        pos = static_cast<std::size_t>(r.ptr - text.data());
        return true;
    }

    std::string_view text;
    std::size_t pos = 0;
};

// 100 pixels before `edge`, without running below the smallest int.
int SideBefore(int edge)
{
    const long long side = static_cast<long long>(edge) - 100;
    return static_cast<int>(std::max<long long>(side, std::numeric_limits<int>::min()));
}

bool ReadCaption(Reader& r, SavedCaption& c)
{
    if (!(r.Int(c.anchorX) && r.Int(c.anchorY) && r.Int(c.left) && r.Int(c.top) && r.Int(c.bottom) && r.Int(c.right)))
        return false;
    // A window rectangle turned inside out gets a width or height of 100.
    if (c.left > c.right)
        c.left = SideBefore(c.right);
    if (c.top > c.bottom)
        c.top = SideBefore(c.bottom);
    if (!r.Skip())
        return false;
    for (std::string& line : c.lines) {
        if (!r.Quoted(line))
            return false;
        if (line == "r")
            line.clear();
    }
    int zero = 0;
    if (!(r.Int(zero) && r.Int(c.kind) && r.Int(c.visible)))
        return false;
    return r.Real(c.point[0]) && r.Real(c.point[1]) && r.Real(c.point[2]) && r.Int(c.anchorOffsetX) &&
           r.Int(c.anchorOffsetY) && r.Int(c.ownerIndex) && r.Int(c.type) && r.Int(c.subKind);
}

bool ReadDimension(Reader& r, Dimension& d)
{
    for (Vec3* v : {&d.a, &d.b, &d.direction})
        if (!(r.Real(v->x) && r.Real(v->y) && r.Real(v->z)))
            return false;
    int visible = 0, mirror = 0, rotated = 0;
    std::array<int, 3> colour{};
    // The value may be the no-value mark; every number must be finite.
    if (!(r.Real(d.leader[0]) && r.Real(d.leader[1]) && r.Real(d.leader[2]) && r.Real(d.value) && r.Int(d.type) &&
          r.Int(colour[0]) && r.Int(colour[1]) && r.Int(colour[2]) && r.Int(d.fontSize) && r.Int(visible) &&
          r.Int(d.shiftX) && r.Int(d.shiftY) && r.Int(mirror) && r.Int(rotated)))
        return false;
    for (int k = 0; k < 3; ++k) {
        if (colour[k] < 0 || colour[k] > 255)
            return false;
        d.colour[k] = static_cast<std::uint8_t>(colour[k]);
    }
    d.visible = visible != 0;
    d.mirror = mirror != 0;
    d.rotatedText = rotated != 0;
    if (!(r.Skip() && r.Quoted(d.prefix) && r.Quoted(d.postfix) && r.Quoted(d.comment)))
        return false;
    d.prefix = ClipDimensionText(d.prefix);
    d.postfix = ClipDimensionText(d.postfix);
    d.comment = ClipDimensionText(d.comment);
    return true;
}

bool Positive(double v) { return v > 0.0; }

}  // namespace

std::string WriteSavedView(const SavedView& view)
{
    Writer w;
    const SavedCamera& c = view.camera;
    w.Int(static_cast<long long>(view.captions.size()));
    w.Int(view.window.left).Int(view.window.top).Int(view.window.bottom).Int(view.window.right);
    w.Fixed(c.panUnitsX).Fixed(c.panUnitsY).Fixed(c.panX).Fixed(c.panY);
    w.Fixed(c.translation[0]).Fixed(c.translation[1]).Fixed(c.translation[2]);
    w.Fixed(c.extent).Fixed(c.extentX).Fixed(c.extentY).Fixed(c.depthExtent).Fixed(c.halfSize);
    w.Fixed(static_cast<float>(c.scale)).Fixed(c.pixelsPerUnit);
    w.Fixed(c.aspectWidthHeight).Fixed(c.aspectHeightWidth);
    w.Int(c.phi).Int(c.theta).Int(c.width).Int(c.height);
    w.EndLine();
    for (const SavedCaption& caption : view.captions)
        WriteCaption(w, caption);
    const SavedDisplay& d = view.display;
    w.Int(d.shown);
    w.EndLine();
    const int symbols = (d.symbolLabels ? 1 : 0) | (d.symbolNodes ? 2 : 0);
    w.Int(d.intersectionPoints ? 1 : 0).Int(d.nodePoints ? 1 : 0).Int(d.nodeLabels ? 1 : 0).Int(d.internalNodes ? 1 : 0);
    w.Int(symbols, true);
    w.EndLine();
    w.Int(static_cast<long long>(view.dimensions.size()));
    w.EndLine();
    for (const Dimension& dimension : view.dimensions)
        WriteDimension(w, dimension);
    return std::move(w.out);
}

SavedViewRead ReadSavedView(std::string_view text)
{
    SavedViewRead result;
    Reader r(text);
    SavedView& v = result.view;
    long long captionCount = 0;
    if (!(r.Int(captionCount) && r.Int(v.window.left) && r.Int(v.window.top) && r.Int(v.window.bottom) &&
          r.Int(v.window.right)))
        return result;
    result.windowRead = true;
    result.captionCount = captionCount > 0 ? static_cast<std::size_t>(captionCount) : 0;
    if (v.window.right < 30 || v.window.bottom < 15) {
        result.stop = SavedViewRead::Stop::WindowTooSmall;
        return result;
    }
    SavedCamera& c = v.camera;
    if (!(r.Real(c.panUnitsX) && r.Real(c.panUnitsY) && r.Real(c.panX) && r.Real(c.panY) && r.Real(c.translation[0]) &&
          r.Real(c.translation[1]) && r.Real(c.translation[2]) && r.Real(c.extent) && r.Real(c.extentX) &&
          r.Real(c.extentY) && r.Real(c.depthExtent) && r.Real(c.halfSize) && r.Real(c.scale) &&
          r.Real(c.pixelsPerUnit) && r.Real(c.aspectWidthHeight) && r.Real(c.aspectHeightWidth) && r.Int(c.phi) &&
          r.Int(c.theta) && r.Int(c.width) && r.Int(c.height)))
        return result;
    if (!(Positive(c.halfSize) && Positive(c.scale) && Positive(c.pixelsPerUnit) && Positive(c.aspectWidthHeight) &&
          Positive(c.aspectHeightWidth) && c.width > 0 && c.height > 0)) {
        result.stop = SavedViewRead::Stop::CameraNotPositive;
        return result;
    }
    result.cameraRead = true;
    // Each caption takes at least a dozen characters, so a count the text
    // cannot hold ends at the text's end.
    for (std::size_t i = 0; i < result.captionCount; ++i) {
        SavedCaption caption;
        if (!ReadCaption(r, caption))
            return result;
        v.captions.push_back(std::move(caption));
    }
    SavedDisplay& d = v.display;
    int flags[5] = {};
    if (!(r.Int(d.shown) && r.Int(flags[0]) && r.Int(flags[1]) && r.Int(flags[2]) && r.Int(flags[3]) &&
          r.Int(flags[4])))
        return result;
    d.intersectionPoints = flags[0] != 0;
    d.nodePoints = flags[1] != 0;
    d.nodeLabels = flags[2] != 0;
    d.internalNodes = flags[3] != 0;
    d.symbolLabels = flags[4] == 1 || flags[4] == 3;
    d.symbolNodes = flags[4] == 2 || flags[4] == 3;
    result.displayRead = true;
    // A text written before dimensions were saved ends here.
    if (r.AtEnd()) {
        result.stop = SavedViewRead::Stop::Complete;
        return result;
    }
    long long dimensionCount = 0;
    if (!r.Int(dimensionCount) || dimensionCount < 0)
        return result;
    result.dimensionsRead = true;
    for (long long i = 0; i < dimensionCount; ++i) {
        Dimension dimension;
        if (!ReadDimension(r, dimension))
            return result;
        v.dimensions.push_back(std::move(dimension));
    }
    result.stop = SavedViewRead::Stop::Complete;
    return result;
}

int RestoredPhi(int phi) { return phi % 360; }
int RestoredTheta(int theta) { return theta % 95; }

}  // namespace tv
