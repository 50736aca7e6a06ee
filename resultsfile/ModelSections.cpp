#include "resultsfile/ModelSections.h"

#include "resultsfile/SectionReaders.h"

#include <cstring>
#include <new>
#include "resultsfile/SectionTags.h"

namespace tv {
namespace {

struct DispatchEntry {
    const char* tag;
    SectionReader reader;
    bool skipsToLength;  // false: the reader's own structure decides where it stops
};

// Compared in this order; "SUP_RES" must come before the catch-all "SUP_" test.
const DispatchEntry kDispatch[] = {
    {"TOUT", readTOUT, true}, {"HEAD", readHEAD, true}, {"CSPR", readCSPR, true},
    {"STRT", readSTRT, true}, {"WLDS", readWLDS, true}, {"TEES", readTEES, true},
    {"TEE$", readTEE2, true}, {"FLEX", readFLEX, true}, {"OPER", readOPER, true},
    {"BSEC", readBSEC, true}, {"STRU", readSTRU, true}, {"RIGD", readRIGD, true},
    {"EXPJ", readEXPJ, true}, {"NLAB", readNLAB, true}, {"BRCH", readBRCH, true},
    {"PIPE", readPIPE, true}, {"BEND", readBEND, true}, {"REDU", readREDU, true},
    {"DIRV", readDIRV, true}, {"COOR", readCOOR, true}, {"PSEC", readPSEC, true},
    {"VALV", readVALV, true}, {"WGHT", readWGHT, true}, {"FORC", readFORC, true},
    {"ANCH", readANCH, true}, {"RSTR", readRSTR, true}, {"SPRH", readSPRH, true},
    {"RODH", readRODH, true}, {"MATE", readMATE, true}, {"DAMP", readDAMP, true},
    {"SNUB", readSNUB, true}, {"DGAP", readDGAP, true}, {"DFRC", readDFRC, true},
    {kSeismicGroupsTag, readSeismicGroups, true}, {"SBPS", readSBPS, true}, {"SUP_RES", readSUPRES, false},
    {"SCTG", readSCTG, true},
};

const DispatchEntry* findReader(const std::string& tag)
{
    for (const auto& e : kDispatch)
        if (tag == e.tag)
            return &e;
    return nullptr;
}

// Skips an unknown section. Returns false when the pass should stop (with success).
bool skipUnknown(BinFile& file, const std::string& tag, std::int32_t length)
{
    // A negative length would move back to a tag already read and loop forever;
    // such a section is damaged, and nothing after it can be trusted.
    if (length < 0) {
        file.seek(0, BinFile::Origin::End);
        return false;
    }
    std::int64_t p = file.seek(length, BinFile::Origin::Current);
    if (p >= file.length())
        return true;  // the next tag read finds the end
    if (tag != "SUP_")
        return true;
    std::int32_t extra = 0;
    if (file.read(&extra, 4) != 4)
        return true;
    if (extra < 0 || extra > file.length() || file.position() + extra > file.length()) {
        file.seek(0, BinFile::Origin::End);
        return false;
    }
    file.seek(extra, BinFile::Origin::Current);
    return true;
}

} // namespace

std::string cutModelTag(const char tag[8])
{
    std::size_t n = std::memcmp(tag, "SUP_RES", 7) == 0 ? 7 : 4;
    std::size_t len = 0;
    while (len < n && tag[len] != '\0')
        ++len;
    return std::string(tag, len);
}

namespace {

std::string printableTag(const char* bytes, std::size_t n)
{
    std::string tag;
    for (std::size_t i = 0; i < n && bytes[i] != '\0'; ++i)
        tag += (bytes[i] >= 0x20 && bytes[i] < 0x7f) ? bytes[i] : '?';
    while (!tag.empty() && tag.back() == ' ')
        tag.pop_back();
    return tag;
}

} // namespace

ModelPassResult ReadModelSections(BinFileTables& tables, BinFile& file)
{
    ModelPassResult result;
    for (;;) {
        const std::int64_t start = file.position();
        char tagBytes[8] = {};
        const std::size_t tagRead = file.read(tagBytes, 8);
        if (tagRead == 0)
            return result;
        std::string tag = cutModelTag(tagBytes);
        std::int32_t length = 0;
        if (tagRead < 8 || file.read(&length, 4) < 4) {
            result.cut = SectionCut{tagRead < 8 ? std::string() : printableTag(tagBytes, 8), start, -1, 0};
            return result;
        }
        const std::int64_t present = file.remaining();
        const DispatchEntry* e = findReader(tag);
        // A section that declares more than the file holds is read as far as it
        // goes; the sections that followed it are gone. (SUP_RES is read by its
        // own structure; its reads tell.)
        if (length > present && !result.cut && (!e || e->skipsToLength))
            result.cut = SectionCut{printableTag(tagBytes, 8), start, length, present};

        if (e) {
            try {
                SectionBody body(file, length);
                e->reader(tables, body);
                if (body.metEnd() && !result.cut)
                    result.cut = SectionCut{printableTag(tagBytes, 8), start, length, present};
                if (e->skipsToLength)
                    body.finish();
            } catch (const FileError& ex) {
                result.ok = false;
                result.section = tag;
                result.reason = ex.what();
                return result;
            } catch (const std::bad_alloc&) {
                result.ok = false;
                result.section = tag;
                result.reason = "out of memory";
                return result;
            }
            continue;
        }

        try {
            if (!skipUnknown(file, tag, length)) {
                if (!result.cut)
                    result.cut = SectionCut{printableTag(tagBytes, 8), start, length, present};
                return result;
            }
        } catch (const FileError&) {
            file.seek(0, BinFile::Origin::End);
            if (!result.cut)
                result.cut = SectionCut{printableTag(tagBytes, 8), start, length, present};
            return result;
        }
    }
}

} // namespace tv
