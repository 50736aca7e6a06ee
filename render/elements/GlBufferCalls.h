#pragma once
// The buffer-object calls of OpenGL 1.5, asked of the context they are used
// in. Windows' OpenGL library exports only OpenGL 1.1, so a program that
// linked these calls directly would not even start there.

#include <functional>

namespace tv::render {

// A GL function's address as a context's lookup gives it (null when it has none).
using GlFunction = void (*)();
using GlLookup = std::function<GlFunction(const char* name)>;

struct GlBufferCalls {
    using GenBuffers = void (*)(int count, unsigned* buffers);
    using BindBuffer = void (*)(unsigned target, unsigned buffer);
    using BufferData = void (*)(unsigned target, std::ptrdiff_t size, const void* data, unsigned usage);

    GenBuffers genBuffers = nullptr;
    BindBuffer bindBuffer = nullptr;
    BufferData bufferData = nullptr;

    // Whether every call was found: without them the batches are drawn from
    // the program's own arrays.
    bool Complete() const { return genBuffers && bindBuffer && bufferData; }
    // The calls of the current context, through its lookup (none with an empty lookup).
    static GlBufferCalls Find(const GlLookup& lookup);
};

} // namespace tv::render
