#pragma once
// Writes JSON text laid out as nlohmann's dump(1) lays out a whole document,
// one value at a time, so that a large document never stands in memory as one
// tree: containers are opened and closed here, and each value between them is
// a small tree of its own.

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace tv {

class JsonStream {
public:
    explicit JsonStream(std::ostream& out) : out_(out) {}

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    // The name of the next member of the open object; its value follows.
    void key(const std::string& name);
    void value(const nlohmann::ordered_json& v);

private:
    void open(char bracket);
    void close(char bracket);
    // Starts the next member or element of the open container on a line of its own.
    void next();

    std::ostream& out_;
    std::vector<bool> empty_;   // per open container: nothing written in it yet
    bool afterKey_ = false;
};

} // namespace tv
