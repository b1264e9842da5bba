// Preferences as a JSON object of strings in "prefs.json"; values of other kinds are ignored.
#include "platform/services/Preferences.h"

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"

namespace platform {

// Keeps string pairs in memory and mirrors them to one JSON file. The constructor reads the file
// through Load; lookups then use only the map, while SetString, and DeleteKey when it removed
// something, rewrite the whole file through Save. Get asks for the data path on each call and
// builds a new store when it differs. That destroys the old store, so a returned reference must
// not be held across a change of data folder.
Preferences& Preferences::Get() {
    static std::unique_ptr<Preferences> store;
    std::string file = Files::DataPath(kFileName);
    if (!store || store->file_ != file) store = std::make_unique<Preferences>(file);
    return *store;
}

Preferences::Preferences(std::string file) : file_(std::move(file)) { Load(); }

void Preferences::Load() {
    values_.clear();
    std::string error;
    Files::ReadError why = Files::ReadError::None;
    auto text = Files::ReadAll(file_, &error, &why);
    if (!text) {
        // A missing file passes silently; other read failures are logged. Both leave the store
        // empty.
        if (why != Files::ReadError::Missing) std::fprintf(stderr, "preferences: %s\n", error.c_str());
        return;
    }
    // With exceptions off, bad JSON yields a discarded value, which is_object also refuses.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        // Consent and settings are forgotten, but the file is kept for whoever looks into it.
        std::string aside = Files::SetAside(file_);
        std::fprintf(stderr, "preferences: %s is damaged; %s\n", file_.c_str(),
                     aside.empty() ? "it could not be moved aside" : ("it is kept as " + aside).c_str());
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.value().is_string()) values_[it.key()] = it.value().get<std::string>();
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Save();
}

bool Preferences::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) Save();
}

void Preferences::DeleteAll() {
    values_.clear();
    Files::Delete(file_);
    status_ = {};
}

FileStatus Preferences::Save() {
    // A plain json object sorts its keys, so the file does not follow the map's insertion order.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : values_) j[k] = v;
    // Invalid UTF-8 is replaced rather than thrown on.
    status_ = Files::WriteAtomic(file_, j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
    return status_;
}

}  // namespace platform
