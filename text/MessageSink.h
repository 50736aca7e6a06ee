#pragma once
// How the core shows a message: the viewer puts it in a message box, the batch
// tool prints it. The core never opens a window itself.

#include <string>

namespace tv {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showMessage(const std::string& text, const std::string& caption) = 0;
    // A failure or something the user must know is missing: the viewer shows
    // it with a warning sign. Plain messages by default.
    virtual void showWarning(const std::string& text, const std::string& caption) { showMessage(text, caption); }
};

} // namespace tv
