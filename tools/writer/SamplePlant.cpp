#include "tools/writer/SamplePlant.h"

#include "tools/writer/ResultsFileWriter.h"

namespace tvw {

std::vector<std::uint8_t> samplePlantBytes()
{
    ResultsFileWriter w;
    w.section("HEAD", headBody(2, {"PUMP-DISCH", "DRAIN"}));
    return w.bytes();
}

} // namespace tvw
