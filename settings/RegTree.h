#pragma once
// The settings store held in memory: keys by their full path (root included,
// "HKEY_CURRENT_USER\Software\..."), each with its values in the order they
// were first set. The text form of the tree is in RegText.h.

#include "settings/SettingsStore.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tv {

class RegTree : public SettingsStore {
public:
    static constexpr const char* kUserRoot = "HKEY_CURRENT_USER";

    struct Key {
        std::string path;  // as first spelled
        std::vector<std::pair<std::string, RegValue>> values;
    };

    bool keyExists(const std::string& key) const override;
    bool createKey(const std::string& key) override;
    std::optional<RegValue> read(const std::string& key, const std::string& name) const override;
    bool write(const std::string& key, const std::string& name, const RegValue& value) override;
    bool deleteTree(const std::string& key) override;
    bool commit() override { return true; }

    // The same on full paths, as the text form names them.
    bool createFullKey(const std::string& path);
    bool setFullValue(const std::string& path, const std::string& name, const RegValue& value);
    bool deleteFullValue(const std::string& path, const std::string& name);
    bool deleteFullTree(const std::string& path);

    // Keys in path order (a key before its subkeys), indexed by the folded path.
    const std::map<std::string, Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

private:
    static std::string fold(const std::string& s);
    static std::string full(const std::string& key);
    Key* find(const std::string& path);
    const Key* find(const std::string& path) const;

    std::map<std::string, Key> keys_;
};

} // namespace tv
