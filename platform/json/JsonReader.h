// A pull reader over JSON text for the record reader: tokens, comments, numbers, strings,
// objects (duplicate member names fail) and arrays, with a nesting limit. Never reads past
// the given length; the first failure sticks and every later call returns false.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace platform::json {

class JsonReader {
public:
    static constexpr int kMaxDepth = 64;

    enum class Token { Object, Array, String, Number, True, False, Null, End, Invalid };

    struct Number {
        bool isDouble = false;  // the text had ".", "e", "E", or was Infinity / NaN
        int64_t i = 0;
        double d = 0;
    };

    explicit JsonReader(std::string_view text) : text_(text) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    size_t offset() const { return pos_; }
    // Records the first failure (with the text offset); always returns false.
    bool Fail(std::string_view what);

    void SkipBom();
    // Skips white space, "//" line comments and "/* */" block comments.
    bool SkipSpace();
    // The kind of the next value (after SkipSpace).
    Token Peek();

    bool ReadNull();
    bool ReadBool(bool& out);
    bool ReadNumber(Number& out);
    bool ReadString(std::string& out);
    // Reads and checks any value, keeping nothing.
    bool SkipValue();

    // Reads an object; member(name) must read exactly the member's value.
    template <class F>
    bool ReadObject(F&& member);
    // Reads an array; element(index) must read exactly one value.
    template <class F>
    bool ReadArray(F&& element);

private:
    bool Enter();
    bool Expect(char c);
    bool Match(std::string_view word);
    bool NoteName(const std::string& name);
    bool ReadHex4(unsigned& unit);

    // Member names seen per open object, reused across objects of the same depth.
    struct Names {
        std::vector<std::string> list;
        std::unordered_set<std::string> set;
    };

    std::string_view text_;
    size_t pos_ = 0;
    int depth_ = 0;
    std::string error_;
    std::vector<Names> names_;
    std::string scratch_;
};

template <class F>
bool JsonReader::ReadObject(F&& member) {
    if (!SkipSpace() || !Expect('{') || !Enter()) return false;
    if (names_.size() < static_cast<size_t>(depth_)) names_.resize(depth_);
    names_[depth_ - 1].list.clear();
    names_[depth_ - 1].set.clear();
    if (!SkipSpace()) return false;
    if (pos_ < text_.size() && text_[pos_] == '}') {
        ++pos_;
        --depth_;
        return true;
    }
    std::string name;
    for (;;) {
        if (!SkipSpace()) return false;
        if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("member name expected");
        if (!ReadString(name) || !NoteName(name)) return false;
        if (!SkipSpace() || !Expect(':')) return false;
        if (!member(std::as_const(name)) || !ok()) return Fail("bad member value");
        if (!SkipSpace()) return false;
        if (pos_ < text_.size() && text_[pos_] == ',') {
            ++pos_;
            continue;
        }
        if (!Expect('}')) return false;
        --depth_;
        return true;
    }
}

template <class F>
bool JsonReader::ReadArray(F&& element) {
    if (!SkipSpace() || !Expect('[') || !Enter()) return false;
    if (!SkipSpace()) return false;
    if (pos_ < text_.size() && text_[pos_] == ']') {
        ++pos_;
        --depth_;
        return true;
    }
    for (size_t index = 0;; ++index) {
        if (!SkipSpace()) return false;
        if (!element(index) || !ok()) return Fail("bad element");
        if (!SkipSpace()) return false;
        if (pos_ < text_.size() && text_[pos_] == ',') {
            ++pos_;
            continue;
        }
        if (!Expect(']')) return false;
        --depth_;
        return true;
    }
}

}  // namespace platform::json
