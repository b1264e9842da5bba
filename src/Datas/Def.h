// Shortcut to the text table: every text looked up by key is read as Def::lc->GetText(...).
#pragma once

class TextConfig;

class Def {
public:
    Def() = delete;

    // Reads through to the running GameConfig's text table, which exists from its construction on.
    struct TextTable {
        TextConfig* operator->() const;
        TextConfig& operator*() const { return *operator->(); }
    };
    static constexpr TextTable lc{};
};
