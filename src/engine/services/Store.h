#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The saved values. Reads and writes work in memory; `flush` commits what changed in one transaction.
class Store {
public:
    using Value = std::variant<std::int64_t, double, std::string>;

    /// Reads `settings.db` in the folder. A damaged file is set aside under a new name. With no folder, nothing is
    /// kept.
    explicit Store(const std::string& folder);

    /// The fallback when the key is absent; nothing when what is stored is no number that an int can hold.
    std::optional<int> tryInt(std::string_view key, int fallback) const;

    int getInt(std::string_view key, int fallback) const { return tryInt(key, fallback).value_or(fallback); }
    bool getBool(std::string_view key, bool fallback) const { return getInt(key, fallback ? 1 : 0) != 0; }
    double getDouble(std::string_view key, double fallback) const;
    float getFloat(std::string_view key, float fallback) const;
    std::string getString(std::string_view key, std::string_view fallback) const;
    const Value* find(std::string_view key) const;

    void setInt(std::string_view key, int value) { set(key, std::int64_t{value}); }
    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, double{value}); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void set(std::string_view key, Value value);

    /// A failure is logged, and the changes are tried again by the next flush.
    bool flush();

private:
    void load();
    void setDamagedFileAside(const char* reason);
    void leaveUnreadFileAlone(const char* reason);

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;
};

} // namespace engine
