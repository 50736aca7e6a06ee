/*
 * Keeps settings keys in a map indexed by the ASCII-lowercased full path, so every lookup folds
 * the path it is given the same way and finds a key however it is spelled, while Key::path keeps
 * the first spelling for output. The relative-path SettingsStore methods put the user root in
 * front and pass on to the full-path ones. Values live in a vector per key and are matched by
 * folded name with a linear scan.
 */
#include "settings/RegTree.h"

namespace tv {

// Only 'A' to 'Z' are lowered; bytes of UTF-8 sequences and all other characters pass unchanged,
// so "Ä" and "ä" still name different keys.
std::string RegTree::fold(const std::string& s)
{
    std::string f = s;
    for (char& c : f)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return f;
}

std::string RegTree::full(const std::string& key)
{
    // An empty key means the root itself: "" gives "HKEY_CURRENT_USER", and "Software\BRL" gives
    // "HKEY_CURRENT_USER\Software\BRL".
    return key.empty() ? std::string(kUserRoot) : std::string(kUserRoot) + "\\" + key;
}

RegTree::Key* RegTree::find(const std::string& path)
{
    auto it = keys_.find(fold(path));
    return it == keys_.end() ? nullptr : &it->second;
}

const RegTree::Key* RegTree::find(const std::string& path) const
{
    auto it = keys_.find(fold(path));
    return it == keys_.end() ? nullptr : &it->second;
}

bool RegTree::createFullKey(const std::string& rawPath)
{
    std::string path = rawPath;
    // Trailing separators are dropped so "A\B\" names the same key as "A\B"; a path of nothing but
    // backslashes is refused.
    while (!path.empty() && path.back() == '\\')
        path.pop_back();
    if (path.empty())
        return false;
    // Every parent on the way exists too, as in the registry.
    for (std::size_t pos = 0;; ++pos) {
        // Each pass stops at the next separator, so "A\B\C" yields the parts "A", "A\B" and
        // "A\B\C". The last find returns npos, substr takes the whole path, and the loop ends. An
        // empty part, as from a leading backslash, is never made a key.
        pos = path.find('\\', pos);
        std::string part = path.substr(0, pos);
        if (!part.empty() && !find(part))
            keys_.emplace(fold(part), Key{part, {}});
        if (pos == std::string::npos)
            break;
    }
    return true;
}

bool RegTree::setFullValue(const std::string& path, const std::string& name, const RegValue& value)
{
    Key* key = find(path);
    if (!key)
        return false;
    std::string folded = fold(name);
    // A name already present keeps its first spelling and place and only its value changes; a new
    // name goes to the end, which keeps the first-set order.
    for (auto& v : key->values)
        if (fold(v.first) == folded) {
            v.second = value;
            return true;
        }
    key->values.emplace_back(name, value);
    return true;
}

bool RegTree::deleteFullValue(const std::string& path, const std::string& name)
{
    Key* key = find(path);
    if (!key)
        return false;
    std::string folded = fold(name);
    for (auto it = key->values.begin(); it != key->values.end(); ++it)
        if (fold(it->first) == folded) {
            key->values.erase(it);
            return true;
        }
    return false;
}

bool RegTree::deleteFullTree(const std::string& path)
{
    std::string folded = fold(path);
    auto it = keys_.find(folded);
    if (it == keys_.end())
        return false;
    keys_.erase(it);
    // The trailing backslash keeps "A\BC" when "A\B" is deleted. The whole map is scanned because
    // a subkey need not directly follow its parent in the map's order.
    std::string prefix = folded + "\\";
    for (auto j = keys_.begin(); j != keys_.end();)
        j = j->first.compare(0, prefix.size(), prefix) == 0 ? keys_.erase(j) : std::next(j);
    return true;
}

bool RegTree::keyExists(const std::string& key) const { return find(full(key)) != nullptr; }

bool RegTree::createKey(const std::string& key) { return createFullKey(full(key)); }

std::optional<RegValue> RegTree::read(const std::string& key, const std::string& name) const
{
    // Returns a copy of the first value whose folded name matches.
    const Key* k = find(full(key));
    if (!k)
        return std::nullopt;
    std::string folded = fold(name);
    for (const auto& v : k->values)
        if (fold(v.first) == folded)
            return v.second;
    return std::nullopt;
}

bool RegTree::write(const std::string& key, const std::string& name, const RegValue& value)
{
    // The key is never created here: setFullValue returns false when it is missing.
    return setFullValue(full(key), name, value);
}

bool RegTree::deleteTree(const std::string& key) { return deleteFullTree(full(key)); }

} // namespace tv
