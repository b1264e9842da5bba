// Gift codes and their redemptions in SQLite: one connection, every query prepared, WAL journal.
// A redemption is read first without a write lock; only a new one is inserted, in a transaction
// (possibly shared with others) whose UNIQUE(open_id, code) key rejects a second redemption.
// Commits are synchronous: once one returns, its rows are on disk.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

struct GiftCode {
    std::string code;
    std::string type;  // "Coin", "Item", "GoldenIngot" or "Ruby"
    int64_t id = 0;
    std::string value;               // decimal text: the amount, or the item id for "Item"
    std::optional<int64_t> expires;  // Unix seconds; redeemable while now < expires
    int64_t redemptions = 0;         // filled by ListCodes
};

enum class RedeemResult { OK, NoSuchCode, AlreadyRedeemed, Expired, Failed };

// One redemption to insert; result is filled by InsertRedemptions.
struct PendingRedemption {
    std::string openId;
    std::string code;
    int64_t now = 0;
    RedeemResult result = RedeemResult::Failed;
};

class CodeStore {
public:
    static constexpr int kSchemaVersion = 1;

    CodeStore() = default;
    ~CodeStore();
    CodeStore(const CodeStore&) = delete;
    CodeStore& operator=(const CodeStore&) = delete;

    // Opens or creates the database and brings its schema up to date.
    bool Open(const std::string& path, std::string* error);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Valid UTF-8 without control characters.
    static bool IsPlainText(std::string_view s);
    // Checks a code's fields; an empty string when they can be stored, else what is wrong.
    static std::string Validate(const GiftCode& code);

    bool AddCode(const GiftCode& code, int64_t now, std::string* error);
    std::optional<std::vector<GiftCode>> ListCodes(std::string* error);
    // On OK, reward holds the code's row.
    RedeemResult Redeem(const std::string& openId, const std::string& code, int64_t now, GiftCode* reward);
    // The read half of Redeem, without a write lock: OK means the player may redeem the code
    // and nothing has been stored yet. found holds the code's row whenever the code exists. A
    // player's repeat is AlreadyRedeemed even after expiry.
    RedeemResult Lookup(const std::string& openId, const std::string& code, int64_t now, GiftCode* found);
    // Inserts every redemption in one transaction: OK, AlreadyRedeemed or Failed each. An OK is
    // only set once the transaction is committed.
    void InsertRedemptions(std::vector<PendingRedemption>& batch);
    // Leaves copying the journal into the database to Checkpoint (0), or to every commit of more
    // than that many pages (SQLite's default is 1000).
    void SetAutoCheckpoint(int pages);
    // Copies what it can of the journal into the database without waiting for, or blocking, anyone.
    void Checkpoint();
    // Number of redemptions stored (tests and benchmarks).
    int64_t CountRedemptions(const std::string& code);

private:
    bool Exec(const char* sql, std::string* error);
    sqlite3_stmt* Prepare(const char* sql, std::string* error);
    bool Migrate(std::string* error);
    void Rollback();
    RedeemResult LookupLocked(const std::string& openId, const std::string& code, int64_t now,
                              GiftCode* found);
    void InsertLocked(std::vector<PendingRedemption>& batch);

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* findCode_ = nullptr;  // the code's row and whether the player has redeemed it
    sqlite3_stmt* insertRedemption_ = nullptr;
};
