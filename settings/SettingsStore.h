#pragma once
// A small typed store of named values under a tree of keys, in the manner of the
// current user's part of the Windows registry: every key path is relative to
// that root, parts separated by '\', and key and value names are compared
// without regard to ASCII case.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tv {

// Registry type codes; other codes are kept as they come, with their raw bytes.
enum RegType : std::uint32_t {
    RegNone = 0,
    RegString = 1,
    RegExpandString = 2,
    RegBinary = 3,
    RegDword = 4,
};

struct RegValue {
    std::uint32_t type = RegString;
    std::string text;                 // RegString: UTF-8
    std::uint32_t dword = 0;          // RegDword
    std::vector<std::uint8_t> bytes;  // every other type

    static RegValue String(std::string s)
    {
        RegValue v;
        v.type = RegString;
        v.text = std::move(s);
        return v;
    }
    static RegValue Dword(std::uint32_t d)
    {
        RegValue v;
        v.type = RegDword;
        v.dword = d;
        return v;
    }
    static RegValue Binary(std::vector<std::uint8_t> b, std::uint32_t type = RegBinary)
    {
        RegValue v;
        v.type = type;
        v.bytes = std::move(b);
        return v;
    }
    bool operator==(const RegValue& o) const
    {
        return type == o.type && text == o.text && dword == o.dword && bytes == o.bytes;
    }
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual bool keyExists(const std::string& key) const = 0;
    // Creates the key and any missing parents; true when it exists afterwards.
    virtual bool createKey(const std::string& key) = 0;
    // The value, or nothing when the key or the value is missing.
    virtual std::optional<RegValue> read(const std::string& key, const std::string& name) const = 0;
    // Sets a value in an existing key; false (and nothing written) when the key is missing.
    virtual bool write(const std::string& key, const std::string& name, const RegValue& value) = 0;
    // Deletes the key with all its subkeys; false when it did not exist.
    virtual bool deleteTree(const std::string& key) = 0;
    // Makes the changes so far permanent; false when that failed.
    virtual bool commit() = 0;
};

// Typed reads: nothing when the value is missing or of another type.
inline std::optional<std::string> readString(const SettingsStore& s, const std::string& key, const std::string& name)
{
    auto v = s.read(key, name);
    if (!v || v->type != RegString)
        return std::nullopt;
    return v->text;
}

inline std::optional<std::uint32_t> readDword(const SettingsStore& s, const std::string& key, const std::string& name)
{
    auto v = s.read(key, name);
    if (!v || v->type != RegDword)
        return std::nullopt;
    return v->dword;
}

inline std::optional<std::vector<std::uint8_t>> readBinary(const SettingsStore& s, const std::string& key,
                                                           const std::string& name)
{
    auto v = s.read(key, name);
    if (!v || v->type != RegBinary)
        return std::nullopt;
    return v->bytes;
}

} // namespace tv
