/*
 * Finds the sections of one load case in a results file, where each section is an 8-byte tag, a
 * 4-byte length and a body. scanForms walks the sections in order. An "LC" tag opens or closes the
 * requested block, and each other tag is either read, only located, or skipped by its length.
 * readDisplacementSections and readStressSections must run after scanForms. They seek back to the
 * places it recorded and read those bodies then.
 */
#include "resultsfile/FormsPass.h"

#include <cctype>
#include <cstring>

namespace tv {

FormsTag classifyFormsTag(const char tag[8])
{
    // These two are tested before the table, by shorter prefixes. Any tag beginning with "LC" is a
    // load case, and any beginning with "THA" is a time history.
    if (std::memcmp(tag, "LC", 2) == 0)
        return FormsTag::LoadCase;
    if (std::memcmp(tag, "THA", 3) == 0)
        return FormsTag::TimeHistory;
    struct Entry {
        const char* prefix;
        FormsTag tag;
    };
    static const Entry kTags[] = {
        {"BRCH", FormsTag::Branches},      {"DSPL", FormsTag::Displacements}, {"ACCE", FormsTag::Accelerations},
        {"STRS", FormsTag::Stresses},      {"FREQ", FormsTag::Eigen},         {"CFRE", FormsTag::Complex},
        {"HELB", FormsTag::Break},         {"NLAB", FormsTag::Labels},        {"RESL", FormsTag::LoadCaseList},
    };
    // Only the first four bytes are compared, so "DSPL0001" classifies as Displacements.
    for (const auto& e : kTags)
        if (std::memcmp(tag, e.prefix, 4) == 0)
            return e.tag;
    return FormsTag::Other;
}

std::int64_t loadCaseNumber(const char tag[8])
{
    // The tag buffer holds a NUL after its eight bytes, so the number ends there.
    char text[7] = {};
    // Copies tag bytes 2–7. text[6] stays NUL and ends the number. For "LC  12  ", the leading
    // spaces are skipped and 12 is read up to the next space. "LC-3" gives -3, and text with no
    // digits gives 0.
    std::memcpy(text, tag + 2, 6);
    const char* p = text;
    while (*p && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    std::int64_t v = 0;
    while (*p >= '0' && *p <= '9')
        v = v * 10 + (*p++ - '0');  // at most six digits: no overflow
    return negative ? -v : v;
}

FormsPassResult scanForms(BinFile& file, std::int32_t loadCase)
{
    FormsPassResult r;
    // Rewinds, so the scan does not depend on where the file was left. The 16-byte header is read
    // and ignored.
    file.seek(0, BinFile::Origin::Begin);
    char header[16];
    file.read(header, 16);

    bool inBlock = false;
    for (;;) {
        char tag[8] = {};
        // A read of zero bytes happens only at or past the end, which ends the scan.
        if (file.read(tag, 8) == 0)
            break;
        std::int32_t length = 0;
        file.read(&length, 4);
        FormsTag kind = classifyFormsTag(tag);

        if (kind == FormsTag::LoadCase) {
            // The body length of a load-case tag is not skipped.
            inBlock = loadCaseNumber(tag) == loadCase;
            if (inBlock)
                r.blockFound = true;
            continue;
        }

        SectionBody body(file, length);
        // Taken before any body is read, so offset is where this body starts.
        SectionPlace place{file.position(), length};
        // true means the reader consumed the body. false means the body is skipped below by its
        // length.
        bool read = true;
        switch (kind) {
        // BRCH, NLAB and RESL are read whether or not the pass is inside the block.
        case FormsTag::Branches:
            readFormsBRCH(body, r.branches);
            break;
        case FormsTag::Labels:
            readFormsNLAB(body, r.labels);
            body.finish();
            break;
        case FormsTag::LoadCaseList: {
            // A second list adds to the first: the list is emptied once per pass.
            auto cases = readRESL(body);
            r.loadCases.insert(r.loadCases.end(), cases.begin(), cases.end());
            break;
        }
        case FormsTag::Displacements:
        case FormsTag::Accelerations:
        case FormsTag::Stresses:
            if (inBlock) {
                auto& list = kind == FormsTag::Displacements   ? r.displacements
                             : kind == FormsTag::Accelerations ? r.accelerations
                                                               : r.stresses;
                // Only the place is stored, and the body is skipped.
                list.push_back(place);
            }
            read = false;
            break;
        case FormsTag::Eigen:
        case FormsTag::Complex:
        case FormsTag::TimeHistory:
            if (inBlock) {
                auto& slot = kind == FormsTag::Eigen ? r.eigen : kind == FormsTag::Complex ? r.complex : r.timeHistory;
                // CFRE items carry 6 values, FREQ and THA carry 3. A later section of the same
                // kind in the block replaces the earlier one.
                slot = readVectorForms(body, kind == FormsTag::Complex ? 6 : 3);
            } else {
                read = false;
            }
            break;
        case FormsTag::Break:
            if (inBlock)
                r.breaks.push_back(readHelbSection(body, r.labels));
            else
                read = false;
            break;
        default:
            read = false;
            break;
        }
        if (!read) {
            // A negative length would lead back to a tag already read, and the
            // scan would never end: nothing after such a section can be trusted.
            if (length < 0)
                break;
            file.seek(length, BinFile::Origin::Current);
        }
    }
    return r;
}

std::vector<DisplacementSection> readDisplacementSections(BinFile& file, const std::vector<SectionPlace>& places,
                                                          int valuesPerItem)
{
    std::vector<DisplacementSection> sections;
    sections.reserve(places.size());
    for (const SectionPlace& p : places) {
        // Each body is read from its recorded offset, so the order of places sets the order of the
        // result, not the file position.
        file.seek(p.offset, BinFile::Origin::Begin);
        SectionBody body(file, p.length);
        sections.push_back(readDisplacementForms(body, valuesPerItem));
    }
    return sections;
}

std::vector<StressSection> readStressSections(BinFile& file, const std::vector<SectionPlace>& places)
{
    std::vector<StressSection> sections;
    sections.reserve(places.size());
    for (const SectionPlace& p : places) {
        file.seek(p.offset, BinFile::Origin::Begin);
        SectionBody body(file, p.length);
        sections.push_back(readStressSection(body));
    }
    return sections;
}

} // namespace tv
