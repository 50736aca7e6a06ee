#include "export/animation/AviAnimationWriter.h"

#include "process/InstallLayout.h"
#include "process/LoadableModule.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tv {

namespace {

const std::string kModuleName = moduleFileName("tarvexv-avi");
constexpr const char* kFactoryName = "tarvexv_avi_writer_new";
using Factory = AnimationWriter* (*)();

// The module lies in the program's helpers' folders (beside it in a build
// tree, PREFIX/lib/tarvexv when installed), or a folder above it for the tests
// and benchmarks, which are built in folders below the program. Only these
// places are tried: the module runs as part of the program.
std::vector<std::string> ModulePlaces()
{
    std::vector<std::string> places;
    std::string error;
    const std::string self = OwnExecutable(error);
    if (self.empty())
        return places;
    const std::filesystem::path own = std::filesystem::u8path(self).parent_path();
    for (const std::filesystem::path& folder : HelperFolders(own))
        places.push_back((folder / kModuleName).u8string());
    places.push_back((own.parent_path() / kModuleName).u8string());
    return places;
}

} // namespace

struct AviAnimationWriter::Impl {
    std::vector<std::string> places;
    std::unique_ptr<AnimationWriter> encoder;  // its code lives in the module, which stays loaded

    // Loads the module and makes the encoder; the reason of a failure otherwise.
    std::string Load()
    {
        std::string reasons;
        for (const std::string& place : places) {
            std::error_code ec;
            if (!std::filesystem::exists(std::filesystem::u8path(place), ec))
                continue;
            const LoadableModule module(place);
            if (!module.loaded()) {
                reasons += module.error() + "\n";
                continue;
            }
            auto factory = reinterpret_cast<Factory>(module.symbol(kFactoryName));
            if (factory)
                encoder.reset(factory());
            if (encoder)
                return std::string();
            reasons += place + ": not the program's video module\n";
        }
        return "the video module " + kModuleName + " cannot be loaded" +
               (reasons.empty() ? std::string(": it is neither beside the program nor in its helpers' folder")
                                : ":\n" + reasons);
    }
};

std::string FindAviModule()
{
    for (const std::string& place : ModulePlaces()) {
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::u8path(place), ec))
            return place;
    }
    return {};
}

AviAnimationWriter::AviAnimationWriter() : AviAnimationWriter(ModulePlaces()) {}

AviAnimationWriter::AviAnimationWriter(std::vector<std::string> modulePlaces) : impl(std::make_unique<Impl>())
{
    impl->places = std::move(modulePlaces);
}

AviAnimationWriter::~AviAnimationWriter() = default;

void AviAnimationWriter::Mirror()
{
    width = impl->encoder->Width();
    height = impl->encoder->Height();
    frames = impl->encoder->FramesWritten();
    error = impl->encoder->Error();
}

bool AviAnimationWriter::Open(const std::string& path, int w, int h, int framesPerSecond)
{
    if (!impl->encoder) {
        const std::string failure = impl->Load();
        if (!impl->encoder) {
            error = failure;
            return false;
        }
    }
    const bool opened = impl->encoder->Open(path, w, h, framesPerSecond);
    Mirror();
    return opened;
}

bool AviAnimationWriter::AddFrame(const FrameView& frame)
{
    if (!impl->encoder) {
        error = "the clip is not open";
        return false;
    }
    const bool added = impl->encoder->AddFrame(frame);
    Mirror();
    return added;
}

bool AviAnimationWriter::Finish()
{
    if (!impl->encoder) {
        error = "the clip is not open";
        return false;
    }
    const bool finished = impl->encoder->Finish();
    Mirror();
    return finished;
}

void AviAnimationWriter::Abort()
{
    if (!impl->encoder)
        return;
    impl->encoder->Abort();
    Mirror();
}

} // namespace tv
