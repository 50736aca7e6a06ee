#include "render/elements/GlBufferCalls.h"

namespace tv::render {

GlBufferCalls GlBufferCalls::Find(const GlLookup& lookup)
{
    GlBufferCalls calls;
    if (!lookup)
        return calls;
    // The GL types these take are int, unsigned, a pointer-sized signed size
    // and a pointer, and 64-bit systems have one calling convention, so the
    // program's own function types match the library's.
    calls.genBuffers = reinterpret_cast<GenBuffers>(lookup("glGenBuffers"));
    calls.bindBuffer = reinterpret_cast<BindBuffer>(lookup("glBindBuffer"));
    calls.bufferData = reinterpret_cast<BufferData>(lookup("glBufferData"));
    return calls;
}

} // namespace tv::render
