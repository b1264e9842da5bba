// SQLite storage of gift codes and redemptions (see the header).
#include "CodeStore.h"

#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <string_view>

namespace {

// How long SQLite keeps retrying a lock held by another connection before a statement fails as
// busy.
constexpr int kBusyTimeoutMs = 5000;
constexpr size_t kMaxCodeBytes = 64;
constexpr size_t kMaxValueChars = 32;
// 2^31 - 1, the largest signed 32-bit integer.
constexpr int64_t kMaxGameInt = 2147483647;

// sqlite3_errmsg describes the connection's latest failure, so build the message before starting
// another statement. A null db gets a fixed text.
std::string DbError(sqlite3* db, const char* what) {
    return std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database");
}

// Decodes one UTF-8 sequence at s[i]; false on a malformed one.
bool NextCodePoint(std::string_view s, size_t& i, char32_t& cp) {
    auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the length: 110 means 2 bytes, 1110 means 3, 11110 means
    // 4. A stray continuation byte fits none of them and gives 0.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 2) return false;
        cp = (cp << 6) | (cc & 0x3f);
    }
    // Smallest code point allowed per length, indexed by len. It rejects overlong forms: C0 80
    // decodes to 0, which is below 0x80. Surrogates and values above 0x10ffff are refused as well.
    static constexpr std::array<char32_t, 5> kMin{0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    i += len;
    return true;
}

// Tabs and line breaks are not listed, because Validate has already refused control characters
// through IsPlainText when it calls this.
bool IsSpace(char32_t cp) {
    return cp == U' ' || cp == 0xa0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200a) || cp == 0x2028 ||
           cp == 0x2029 || cp == 0x202f || cp == 0x205f || cp == 0x3000 || cp == 0xfeff;
}

// Accepts digits with an optional fraction and at least one non-zero digit: "100", "2.5" and "007"
// pass, while "0.00", ".5", "5.", "-1" and "1e3" fail. With integerOnly a point is refused too.
bool IsDecimal(std::string_view s, bool integerOnly) {
    if (s.empty() || s.size() > kMaxValueChars) return false;
    size_t i = 0, digits = 0, nonZero = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) nonZero += s[i] != '0';
    if (digits == 0) return false;
    if (i < s.size()) {
        if (integerOnly || s[i] != '.') return false;
        size_t frac = 0;
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++frac) nonZero += s[i] != '0';
        if (frac == 0 || i != s.size()) return false;
    }
    return nonZero > 0;
}

// Resets a statement after use, whatever happened.
struct StmtGuard {
    sqlite3_stmt* s;
    // A SELECT left on a row would keep its read transaction open, and a statement must be reset
    // before new values can be bound.
    ~StmtGuard() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

void BindText(sqlite3_stmt* s, int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so v may go away before the statement runs.
    sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* s, int i) {
    // The text is fetched before its byte count, since the fetch may convert the value and change
    // its length. NULL becomes an empty string.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, i))) : std::string();
}

}  // namespace

CodeStore::~CodeStore() { Close(); }

// Each step runs only if the one before it worked, and insertRedemption_ is prepared last. A
// non-null insertRedemption_ therefore proves that the whole chain succeeded; otherwise everything
// is closed again. An already open store is closed first.
bool CodeStore::Open(const std::string& path, std::string* error) {
    Close();
    std::string err;
    // SQLite usually sets db_ even when opening fails, so the message can be read from it and
    // Close still has to release it.
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        err = DbError(db_, "open");
    } else {
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_stmt* wal = Prepare("PRAGMA journal_mode=WAL", &err);
        if (wal) {
            std::string mode = sqlite3_step(wal) == SQLITE_ROW ? ColumnText(wal, 0) : "";
            sqlite3_finalize(wal);
            if (mode != "wal") err = "could not switch the database to WAL mode";
        }
        // Foreign keys are a setting of the connection and can't be switched inside a transaction,
        // so this comes before Migrate begins one. In WAL mode, FULL syncs the log at each commit.
        if (err.empty() && Exec("PRAGMA synchronous=FULL", &err) && Exec("PRAGMA foreign_keys=ON", &err) &&
            Migrate(&err)) {
            // IMMEDIATE takes the write lock at the start, so waiting for another writer happens
            // here and not at the first insert.
            begin_ = Prepare("BEGIN IMMEDIATE", &err);
            commit_ = begin_ ? Prepare("COMMIT", &err) : nullptr;
            rollback_ = commit_ ? Prepare("ROLLBACK", &err) : nullptr;
            // One row answers both questions: the code's data in columns 0 to 3, and in column 4
            // whether this player has redeemed it.
            findCode_ = rollback_
                            ? Prepare(
                                  "SELECT c.type, c.reward_id, c.value, c.expires, EXISTS (SELECT 1 FROM "
                                  "redemptions r"
                                  " WHERE r.open_id = ?2 AND r.code = c.code) FROM codes c WHERE c.code = ?1",
                                  &err)
                            : nullptr;
            insertRedemption_ =
                findCode_
                    ? Prepare("INSERT INTO redemptions (open_id, code, redeemed_at) VALUES (?1, ?2, ?3)",
                              &err)
                    : nullptr;
        }
    }
    if (!insertRedemption_) {
        if (error) *error = err.empty() ? "could not open the database" : err;
        Close();
        return false;
    }
    return true;
}

// Statements are finalized before their connection. Finalizing null does nothing and every pointer
// is cleared, so Close can be called again or after a half-finished Open.
void CodeStore::Close() {
    for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &findCode_, &insertRedemption_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// The caller owns the result and must finalize it. Only the first statement of sql is compiled, so
// a script has to be passed one statement at a time.
sqlite3_stmt* CodeStore::Prepare(const char* sql, std::string* error) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) {
        if (error) *error = DbError(db_, sql);
        sqlite3_finalize(s);
        return nullptr;
    }
    return s;
}

bool CodeStore::Exec(const char* sql, std::string* error) {
    sqlite3_stmt* s = Prepare(sql, error);
    if (!s) return false;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) {
        if (error) *error = DbError(db_, sql);
        return false;
    }
    return true;
}

void CodeStore::Rollback() {
    // Some errors make SQLite end the transaction by itself. Autocommit is then on again, and a
    // ROLLBACK would only fail.
    if (sqlite3_get_autocommit(db_)) return;
    sqlite3_step(rollback_);
    sqlite3_reset(rollback_);
}

bool CodeStore::Migrate(std::string* error) {
    sqlite3_stmt* s = Prepare("PRAGMA user_version", error);
    if (!s) return false;
    // SQLite reports 0 for a database that never had a version set, so -1 can stand for a failed
    // read.
    int version = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    if (version < 0) {
        if (error) *error = DbError(db_, "PRAGMA user_version");
        return false;
    }
    if (version > kSchemaVersion) {
        if (error)
            *error = "the database was made by a newer server (schema " + std::to_string(version) + ")";
        return false;
    }
    if (version == kSchemaVersion) return true;
    // Version 0: a new database.
    static const char* const kSchema[] = {
        "BEGIN IMMEDIATE",
        "CREATE TABLE codes ("
        " code TEXT PRIMARY KEY NOT NULL,"
        " type TEXT NOT NULL CHECK (type IN ('Coin', 'Item', 'GoldenIngot', 'Ruby')),"
        " reward_id INTEGER NOT NULL,"
        " value TEXT NOT NULL,"
        " expires INTEGER,"
        " created INTEGER NOT NULL)",
        "CREATE TABLE redemptions ("
        " open_id TEXT NOT NULL,"
        " code TEXT NOT NULL REFERENCES codes (code),"
        " redeemed_at INTEGER NOT NULL,"
        " UNIQUE (open_id, code))",
        "CREATE INDEX redemptions_by_code ON redemptions (code)",
        "PRAGMA user_version = 1",
        "COMMIT",
    };
    // The tables and user_version are committed together: after a failure part way the version is
    // still 0, and the next Open starts from the beginning.
    for (const char* sql : kSchema)
        if (!Exec(sql, error)) {
            // No error pointer here, so the message of the statement that failed is kept.
            Exec("ROLLBACK", nullptr);
            return false;
        }
    return true;
}

// Refuses malformed UTF-8 and the control ranges 0x00-0x1f and 0x7f-0x9f. Empty text passes, so
// Validate checks the length itself.
bool CodeStore::IsPlainText(std::string_view s) {
    size_t i = 0;
    char32_t cp = 0;
    while (i < s.size()) {
        if (!NextCodePoint(s, i, cp)) return false;
        if (cp < 0x20 || (cp >= 0x7f && cp < 0xa0)) return false;
    }
    return true;
}

// Returns an empty string for a valid code, otherwise the reason. The checks build on each other:
// the length test makes front() and back() valid, and IsPlainText makes the decoding below
// succeed.
std::string CodeStore::Validate(const GiftCode& c) {
    if (c.code.empty() || c.code.size() > kMaxCodeBytes)
        return "the code must be 1 to " + std::to_string(kMaxCodeBytes) + " bytes long";
    if (!IsPlainText(c.code)) return "the code must be UTF-8 text without control characters";
    std::vector<char32_t> cps;
    for (size_t i = 0; i < c.code.size();) {
        char32_t cp = 0;
        // The result can be ignored: IsPlainText has just decoded the same bytes. Without that
        // check a malformed byte would leave i in place and the loop would never end.
        NextCodePoint(c.code, i, cp);
        cps.push_back(cp);
    }
    // The game trims white space and removes zero-width spaces before sending a code.
    if (IsSpace(cps.front()) || IsSpace(cps.back())) return "the code must not begin or end with white space";
    for (char32_t cp : cps)
        if (cp == 0x200b) return "the code must not contain a zero-width space";
    // Keep this list equal to the CHECK constraint on codes.type, or the insert will refuse a type
    // accepted here.
    if (c.type != "Coin" && c.type != "Item" && c.type != "GoldenIngot" && c.type != "Ruby")
        return "the type must be Coin, Item, GoldenIngot or Ruby";
    // The game reads the id, and an item id, as a 32-bit integer.
    if (c.id < 0 || c.id > kMaxGameInt)
        return "the id must be an integer from 0 to " + std::to_string(kMaxGameInt);
    if (c.type == "Item") {
        // The order matters: std::stoll sees at most 10 digits, so it can't overflow. "9999999999"
        // gets that far and is refused by the limit; "0" already fails in IsDecimal.
        if (!IsDecimal(c.value, true) || c.value.size() > 10 || std::stoll(c.value) > kMaxGameInt)
            return "the value of an Item code must be an item id from 1 to " + std::to_string(kMaxGameInt);
    } else if (!IsDecimal(c.value, false)) {
        return "the value must be a positive decimal number such as 100 or 2.5";
    }
    if (c.expires && *c.expires <= 0) return "the expiry must be a Unix time in seconds";
    return "";
}

bool CodeStore::AddCode(const GiftCode& c, int64_t now, std::string* error) {
    // Validation needs no database, so it runs before the lock is taken.
    if (std::string bad = Validate(c); !bad.empty()) {
        if (error) *error = bad;
        return false;
    }
    std::lock_guard lock(mutex_);
    if (!db_) {
        if (error) *error = "the database is not open";
        return false;
    }
    sqlite3_stmt* s = Prepare(
        "INSERT INTO codes (code, type, reward_id, value, expires, created) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        error);
    if (!s) return false;
    BindText(s, 1, c.code);
    BindText(s, 2, c.type);
    sqlite3_bind_int64(s, 3, c.id);
    BindText(s, 4, c.value);
    if (c.expires)
        sqlite3_bind_int64(s, 5, *c.expires);
    else
        sqlite3_bind_null(s, 5);
    sqlite3_bind_int64(s, 6, now);
    int rc = sqlite3_step(s);
    sqlite3_finalize(s);
    if (rc == SQLITE_DONE) return true;
    // Extended codes are on, so a duplicate key gives 1555 (SQLITE_CONSTRAINT_PRIMARYKEY); its low
    // byte, 19, is the general SQLITE_CONSTRAINT.
    if (error)
        *error = (rc & 0xff) == SQLITE_CONSTRAINT ? "the code \"" + c.code + "\" exists already"
                                                  : DbError(db_, "add code");
    return false;
}

// An empty vector means there are no codes, nullopt means the read failed. A failure part way
// drops the rows read so far, so a short list is never taken for the full one.
std::optional<std::vector<GiftCode>> CodeStore::ListCodes(std::string* error) {
    std::lock_guard lock(mutex_);
    if (!db_) {
        if (error) *error = "the database is not open";
        return std::nullopt;
    }
    sqlite3_stmt* s = Prepare(
        "SELECT c.code, c.type, c.reward_id, c.value, c.expires,"
        " (SELECT COUNT(*) FROM redemptions r WHERE r.code = c.code)"
        " FROM codes c ORDER BY c.rowid",
        error);
    if (!s) return std::nullopt;
    std::vector<GiftCode> out;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        GiftCode g;
        g.code = ColumnText(s, 0);
        g.type = ColumnText(s, 1);
        g.id = sqlite3_column_int64(s, 2);
        g.value = ColumnText(s, 3);
        // An integer read of NULL gives 0, so the column type is checked first to keep "no expiry"
        // apart from a time.
        if (sqlite3_column_type(s, 4) != SQLITE_NULL) g.expires = sqlite3_column_int64(s, 4);
        g.redemptions = sqlite3_column_int64(s, 5);
        out.push_back(std::move(g));
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) {
        if (error) *error = DbError(db_, "list codes");
        return std::nullopt;
    }
    return out;
}

// The caller must hold mutex_, because findCode_ is one shared statement. found is filled for OK,
// AlreadyRedeemed and Expired, and left alone for NoSuchCode and Failed.
RedeemResult CodeStore::LookupLocked(const std::string& openId, const std::string& code, int64_t now,
                                     GiftCode* found) {
    if (!db_) return RedeemResult::Failed;
    StmtGuard g{findCode_};
    BindText(findCode_, 1, code);
    BindText(findCode_, 2, openId);
    int rc = sqlite3_step(findCode_);
    if (rc == SQLITE_DONE) return RedeemResult::NoSuchCode;
    if (rc != SQLITE_ROW) return RedeemResult::Failed;
    GiftCode row;
    row.code = code;
    row.type = ColumnText(findCode_, 0);
    row.id = sqlite3_column_int64(findCode_, 1);
    row.value = ColumnText(findCode_, 2);
    if (sqlite3_column_type(findCode_, 3) != SQLITE_NULL) row.expires = sqlite3_column_int64(findCode_, 3);
    bool redeemed = sqlite3_column_int(findCode_, 4) != 0;
    // The expiry second itself is too late: with expires = 100, now = 99 is in time and now = 100
    // is expired. Without an expiry the code doesn't run out.
    bool expired = row.expires && now >= *row.expires;
    if (found) *found = std::move(row);
    // A player's own redemption stays answerable after the code expires.
    if (redeemed) return RedeemResult::AlreadyRedeemed;
    if (expired) return RedeemResult::Expired;
    return RedeemResult::OK;
}

// The caller must hold mutex_. Stores the batch in one transaction and writes an outcome into each
// entry. Expiry isn't checked here, so callers look the code up first.
void CodeStore::InsertLocked(std::vector<PendingRedemption>& batch) {
    // Set up front, so the early returns below leave every entry marked as failed.
    for (auto& p : batch) p.result = RedeemResult::Failed;
    if (!db_ || batch.empty()) return;
    auto logFailure = [this] {
        std::fprintf(stderr, "vellumgard-server: redemption failed: %s\n", sqlite3_errmsg(db_));
    };
    {
        StmtGuard g{begin_};
        if (sqlite3_step(begin_) != SQLITE_DONE) return logFailure();
    }
    bool logged = false;
    for (auto& p : batch) {
        StmtGuard g{insertRedemption_};
        BindText(insertRedemption_, 1, p.openId);
        BindText(insertRedemption_, 2, p.code);
        sqlite3_bind_int64(insertRedemption_, 3, p.now);
        // A failed insert undoes only itself; the others stay in the transaction.
        int rc = sqlite3_step(insertRedemption_);
        // This compares the full extended code, which Open switches on. UNIQUE (open_id, code)
        // reports a repeat by the same player; an unknown code breaks the foreign key instead and
        // counts as Failed.
        p.result = rc == SQLITE_DONE                ? RedeemResult::OK
                   : rc == SQLITE_CONSTRAINT_UNIQUE ? RedeemResult::AlreadyRedeemed
                                                    : RedeemResult::Failed;
        // Only the first failure of a batch is logged, so one broken disk doesn't fill the log
        // with a line per entry.
        if (p.result == RedeemResult::Failed && !logged) {
            logFailure();
            logged = true;
        }
    }
    StmtGuard g{commit_};
    if (sqlite3_step(commit_) != SQLITE_DONE) {
        logFailure();
        Rollback();
        // An insert counts only once it is committed, so each OK is taken back.
        for (auto& p : batch)
            if (p.result == RedeemResult::OK) p.result = RedeemResult::Failed;
    }
}

RedeemResult CodeStore::Lookup(const std::string& openId, const std::string& code, int64_t now,
                               GiftCode* found) {
    std::lock_guard lock(mutex_);
    RedeemResult r = LookupLocked(openId, code, now, found);
    // Logged while mutex_ is still held, so another thread's call can't replace the message.
    if (r == RedeemResult::Failed)
        std::fprintf(stderr, "vellumgard-server: redemption lookup failed: %s\n",
                     db_ ? sqlite3_errmsg(db_) : "no database");
    return r;
}

// The whole batch shares one commit, and with it one sync to disk.
void CodeStore::InsertRedemptions(std::vector<PendingRedemption>& batch) {
    std::lock_guard lock(mutex_);
    InsertLocked(batch);
}

RedeemResult CodeStore::Redeem(const std::string& openId, const std::string& code, int64_t now,
                               GiftCode* reward) {
    GiftCode found;
    // The lock is released between this lookup and the insert, so two requests for the same player
    // and code may both see OK here. The UNIQUE constraint settles it: one insert gets OK, the
    // other AlreadyRedeemed.
    RedeemResult r = Lookup(openId, code, now, &found);
    if (r == RedeemResult::AlreadyRedeemed && reward) *reward = found;
    if (r != RedeemResult::OK) return r;
    std::vector<PendingRedemption> one{{openId, code, now}};
    InsertRedemptions(one);
    // The reward is also given for AlreadyRedeemed, so a repeated request can be answered with the
    // same data. For the other results it stays untouched.
    if (one[0].result != RedeemResult::Failed && reward) *reward = std::move(found);
    return one[0].result;
}

void CodeStore::SetAutoCheckpoint(int pages) {
    std::lock_guard lock(mutex_);
    // Zero or a negative number turns automatic checkpoints off; the log then grows until
    // Checkpoint is called.
    if (db_) sqlite3_wal_autocheckpoint(db_, pages);
}

void CodeStore::Checkpoint() {
    std::lock_guard lock(mutex_);
    // PASSIVE copies as much of the log as it can without waiting for readers or writers. What
    // remains is left for a later checkpoint, so the result isn't checked.
    if (db_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

// Returns -1 when the store is closed or the query fails, which keeps a failure apart from a code
// with 0 redemptions.
int64_t CodeStore::CountRedemptions(const std::string& code) {
    std::lock_guard lock(mutex_);
    if (!db_) return -1;
    sqlite3_stmt* s = Prepare("SELECT COUNT(*) FROM redemptions WHERE code = ?1", nullptr);
    if (!s) return -1;
    BindText(s, 1, code);
    int64_t n = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
    sqlite3_finalize(s);
    return n;
}
