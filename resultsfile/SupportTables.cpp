/*
 * Implements the lookups over the raw support tables: a name by byte offset in a section's name
 * text, a seismic group name by fixed-width slot, and a SUP_RES entry or result text, plus two
 * summaries across all tables. Every lookup checks its index against the stored data first.
 * Outside the data it returns an empty string or false, so callers can pass values exactly as read
 * from the file.
 */
#include "resultsfile/SupportTables.h"

#include <algorithm>

std::string SupportNameText::nameAt(std::int32_t pos) const
{
    // The offset must lie inside the text; an offset equal to text.size() already counts as
    // outside and gives an empty name.
    if (pos < 0 || static_cast<std::size_t>(pos) >= text.size())
        return {};
    const std::size_t maxLength = 80;
    std::size_t start = static_cast<std::size_t>(pos);
    // A name stops at the first NUL or after 80 bytes, whichever comes first. With a 200-byte
    // text, pos 150 and a NUL at 170, end is min(200, 230) = 200, then 170, so the name is 20
    // bytes. A NUL found beyond the 80-byte window leaves end at the cap.
    std::size_t end = std::min(text.size(), start + maxLength);
    std::size_t nul = text.find('\0', start);
    if (nul != std::string::npos && nul < end)
        end = nul;
    return text.substr(start, end - start);
}

std::string SeismicGroupTable::nameAt(std::int32_t k) const
{
    if (k < 0 || k >= groupCount || nameWidth <= 0)
        return {};
    // Group k occupies bytes k*nameWidth up to (k+1)*nameWidth and is cut at its first NUL; with
    // width 16, k = 2 reads bytes 32..47. A names vector shorter than groupCount*nameWidth gives
    // an empty or shortened name rather than reading past its end.
    std::size_t start = static_cast<std::size_t>(k) * static_cast<std::size_t>(nameWidth);
    if (start >= names.size())
        return {};
    std::size_t end = std::min(names.size(), start + static_cast<std::size_t>(nameWidth));
    auto nul = std::find(names.begin() + start, names.begin() + end, '\0');
    return std::string(names.begin() + start, nul);
}

bool SupportResultTable::entry(SupportResultKind kind, std::int32_t record, std::int32_t& status,
                               std::int32_t& textPos) const
{
    const SupportResultBlock& b = block(kind);
    // The record index is checked against status only, so status and textPos are expected to have
    // the same length; on false both output parameters are left untouched.
    if (!b.present || record < 0 || static_cast<std::size_t>(record) >= b.status.size())
        return false;
    status = b.status[static_cast<std::size_t>(record)];
    textPos = b.textPos[static_cast<std::size_t>(record)];
    return true;
}

std::string SupportResultTable::textAt(std::int32_t textPos) const
{
    if (textPos <= 0 || static_cast<std::size_t>(textPos) > texts.size())
        return {};
    // The result always begins with CR LF; textPos 1 over the texts "A\rB\0" gives "\r\nA\r\nB".
    std::string out = "\r\n";
    // textPos is 1-based, so reading starts at byte textPos-1 and stops at a NUL or at the end of
    // texts.
    for (std::size_t i = static_cast<std::size_t>(textPos) - 1; i < texts.size() && texts[i] != '\0'; ++i) {
        out += texts[i];
        if (texts[i] == '\r')
            out += '\n';
    }
    return out;
}

bool SupportTables::seismicGroups() const
{
    // Struts carry a seismic value too, but their records do not raise the category.
    return anchors.seismicMark || restraints.seismicMark || springs.seismicMark || rodHangers.seismicMark ||
           dampers.seismicMark || snubbers.seismicMark || gaps.seismicMark;
}

std::int64_t SupportTables::supportRecordCount() const
{
    // TOUT is left out of this list because only its type-one records count. The sum is 64-bit, so
    // twelve int32 counts added together cannot overflow.
    const NodeRecordTable* tables[] = {&weights, &forces,   &anchors,  &welds,   &springs,    &rodHangers,
                                       &struts,  &dampers,  &snubbers, &gaps,    &massForces, &restraints};
    std::int64_t n = tout.typeOneCount;
    for (const NodeRecordTable* t : tables)
        n += t->count;
    return n;
}
