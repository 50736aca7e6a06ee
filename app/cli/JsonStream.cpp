#include "app/cli/JsonStream.h"

namespace tv {

namespace {

// A byte sequence that is not UTF-8 (a failure names the file, and a file name
// may hold any bytes) is written as U+FFFD; the library would stop the dump.
std::string layout(const nlohmann::ordered_json& v, int indent)
{
    return v.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

void JsonStream::next()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (empty_.empty())
        return;
    if (!empty_.back())
        out_ << ',';
    empty_.back() = false;
    out_ << '\n' << std::string(empty_.size(), ' ');
}

void JsonStream::key(const std::string& name)
{
    next();
    out_ << layout(nlohmann::ordered_json(name), -1) << ": ";
    afterKey_ = true;
}

void JsonStream::value(const nlohmann::ordered_json& v)
{
    next();
    // The value's own lines are laid out from the left margin; each moves in
    // by the depth it stands at. A string holds no raw line break, so every
    // break is one of the layout's.
    const std::string text = layout(v, 1);
    const std::string indent(empty_.size(), ' ');
    std::size_t from = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
        out_.write(text.data() + from, static_cast<std::streamsize>(at + 1 - from));
        out_ << indent;
        from = at + 1;
    }
    out_.write(text.data() + from, static_cast<std::streamsize>(text.size() - from));
}

void JsonStream::open(char bracket)
{
    next();
    out_ << bracket;
    empty_.push_back(true);
}

void JsonStream::close(char bracket)
{
    const bool wasEmpty = empty_.back();
    empty_.pop_back();
    if (!wasEmpty)
        out_ << '\n' << std::string(empty_.size(), ' ');
    out_ << bracket;
}

} // namespace tv
